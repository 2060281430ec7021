#pragma once
// The sorted runs of one key pass, kept under a memory budget. Runs are held in memory, record
// after record in the layout of the key file, while they fit; when the next run would not, the
// runs gathered so far are merged into one longer run and written to the pass's spill file, and
// memory is free for the next ones. At the end every run, in memory or spilled, is merged at
// once into the key file. Memory stays within the budget at any file size (a budget smaller
// than one chunk holds one run at a time); the spill file holds each record once, and once more
// only for a file so large that its spilled runs are too many to read side by side within the
// budget.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sorting/key_table.h"
#include "sorting/run_merge.h"

namespace shop::sorting {

class SpillFile;

// How the budget is shared out for one record length.
struct MemoryPlan {
  MemoryPlan(std::size_t budget, std::size_t record_length);
  std::size_t runs_in_memory;   // bytes of runs held before they are spilled
  std::size_t write_buffer;     // for the spill file and the key file
  std::size_t read_buffers;     // shared by the spilled runs being merged
  std::size_t widest_merge;     // spilled runs read side by side at most
};

class SortedRuns {
 public:
  // Runs of records of record_length bytes; expected_records sizes the memory held (no more
  // than the plan's share is taken). A spill file, when needed, is made in directory under the
  // name prefix (run_prefix + "-" + random letters + ".TMP") and removed at once: it has no
  // name while it is used and vanishes with the pass, however the pass ends.
  SortedRuns(std::size_t record_length, std::size_t memory_budget, std::int64_t expected_records,
             std::string directory, std::string spill_name_prefix);
  ~SortedRuns();
  SortedRuns(const SortedRuns&) = delete;
  SortedRuns& operator=(const SortedRuns&) = delete;

  // Adds the next run: the chunk as sorted, in its order.
  void add(std::span<const KeyEntry> sorted_chunk);

  // Hands every record of every run to sink in merged order (run_merge.h).
  void merge_into(const RecordSink& sink);

  int runs() const { return runs_; }
  // How often runs held in memory were merged and spilled.
  int spills() const { return spills_; }
  std::uint64_t bytes_spilled() const { return bytes_spilled_; }
  // The most memory held at once for records and buffers.
  std::size_t peak_memory() const { return peak_memory_; }
  const MemoryPlan& plan() const { return plan_; }

 private:
  struct Spilled {
    std::uint64_t offset;
    std::uint64_t bytes;
  };
  class SpilledReader;
  using SpilledReaders = std::vector<std::unique_ptr<SpilledReader>>;

  void spill_held_runs();
  // Merges the runs into one, written after what the spill file holds; buffers is the memory
  // the runs' readers hold meanwhile.
  Spilled write_merged(std::vector<RunCursor> runs, std::size_t buffers);
  // Readers and cursors of the spilled runs [first, first + count), sharing the read buffers;
  // returns the bytes they hold.
  std::size_t read_back(std::size_t first, std::size_t count, SpilledReaders& readers,
                        std::vector<RunCursor>& cursors) const;
  std::vector<RunCursor> held_run_cursors() const;
  void note_memory(std::size_t extra);

  std::size_t record_length_;
  MemoryPlan plan_;
  std::string directory_;
  std::string spill_name_prefix_;
  std::vector<std::uint8_t> held_;        // the runs in memory, one after the other
  std::vector<std::size_t> held_starts_;  // where each of them begins in held_
  std::unique_ptr<SpillFile> spill_;
  std::vector<Spilled> spilled_;          // in the order of their runs
  int runs_ = 0;
  int spills_ = 0;
  std::uint64_t bytes_spilled_ = 0;
  std::size_t peak_memory_ = 0;
};

}  // namespace shop::sorting
