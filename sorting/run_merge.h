#pragma once
// The merge of a pass's sorted runs, all at once. Every run is a sequence of key records of one
// record length: the record number as a single in bytes 0-3, then the key. The runs are given
// in the order in which their chunks were read; on equal keys the record of the later run goes
// first, and the records of one run keep their order. That is exactly the order the shop's
// chain of two-way merges left, in which each new run was merged into the result so far with
// its own entry first on equal keys, but each record is read and written once, not once per run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace shop::sorting {

class RunCursor;

// Brings a run's next records into memory when those at hand are used up (a run read back from
// the spill file in stretches).
class RunRefill {
 public:
  virtual ~RunRefill() = default;
  // Points the cursor at the next records; false when the run has none left.
  virtual bool refill(RunCursor& cursor) = 0;
};

// Where one run stands: its next record and the end of the records at hand.
class RunCursor {
 public:
  RunCursor(const std::uint8_t* at, const std::uint8_t* end, RunRefill* refill = nullptr)
      : at(at), end(end), refill(refill) {}
  const std::uint8_t* at;
  const std::uint8_t* end;
  RunRefill* refill;  // null: every record of the run is at hand
};

using RecordSink = std::function<void(const std::uint8_t* record)>;

// Hands every record of the runs to sink in merged order (above).
void merge_runs(std::vector<RunCursor> runs, std::size_t record_length, const RecordSink& sink);

}  // namespace shop::sorting
