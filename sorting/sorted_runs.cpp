/*
 * Gathers the sorted chunks of a key pass as encoded records and merges them into one ordered
 * stream. Chunks go through add into the byte vector held_, and when the next would not fit,
 * write_merged turns those held into one run at the end of the spill file. merge_into then reads
 * the spilled runs back through SpilledReader and merges them with what is still held. Cursors are
 * handed to the merge oldest run first, and that position settles the order of equal keys, so
 * spilled_ and held_starts_ must keep the order of arrival.
 */
#include "sorting/sorted_runs.h"

#include <algorithm>

#include "sorting/run_files.h"
#include "sorting/sequential_io.h"
#include "sorting/spill_file.h"

namespace shop::sorting {

namespace {

constexpr std::size_t kLargestReadStretch = 64 * 1024;

// Rounds down to a multiple of record_length, which must not be 0. Fewer bytes than one record
// give 0, so the callers raise the result to at least one record.
std::size_t whole_records(std::size_t bytes, std::size_t record_length) {
  return bytes / record_length * record_length;
}

}  // namespace

// With a budget of 1048576 and records of 32 bytes, buffers is 262144, write_buffer 65536,
// read_buffers 196608 and runs_in_memory 786432. A stretch is then 12288 bytes and widest_merge
// 16.
MemoryPlan::MemoryPlan(std::size_t budget, std::size_t record_length) {
  // A quarter of the budget for the buffers of the spill and key files, the rest for runs.
  const std::size_t buffers = budget / 4;
  write_buffer = std::max(record_length, whole_records(buffers / 4, record_length));
  // The inner min keeps the unsigned subtraction from wrapping when a tiny budget has raised
  // write_buffer above buffers.
  read_buffers = std::max(2 * record_length, buffers - std::min(buffers, write_buffer));
  runs_in_memory = std::max(record_length, budget - std::min(budget, buffers));
  // Each spilled run read back gets at least a stretch of this size.
  const std::size_t stretch = std::max(
      record_length, whole_records(std::min(kLargestReadStretch, read_buffers / 16), record_length));
  // Never below 2: merge_into replaces this many runs by one, and with 1 its loop would make no
  // progress.
  widest_merge = std::max<std::size_t>(2, read_buffers / stretch);
}

// A spilled run read back in stretches of whole records.
class SortedRuns::SpilledReader : public RunRefill {
 public:
  SpilledReader(const SpillFile& file, Spilled run, std::size_t record_length, std::size_t buffer)
      : file_(file), next_(run.offset), end_(run.offset + run.bytes),
        buffer_(std::max(record_length, whole_records(buffer, record_length))) {}

  // Overwrites the previous stretch, so record pointers taken from this cursor before the call no
  // longer show the same records.
  bool refill(RunCursor& cursor) override {
    if (next_ == end_) return false;
    // Buffer and run are both whole records, so the shorter last stretch is too. The minimum is
    // taken in 64 bits, before narrowing, so a very long run is not cut short.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), end_ - next_));
    read_exactly(file_.fd(), file_.name(), next_, std::span<std::uint8_t>(buffer_).first(n));
    next_ += n;
    cursor.at = buffer_.data();
    cursor.end = buffer_.data() + n;
    return true;
  }
  // Starts empty, with nothing read yet. It carries a plain pointer to this reader, which must
  // stay alive and in place until the merge is done.
  RunCursor cursor() { return RunCursor(buffer_.data(), buffer_.data(), this); }
  std::size_t buffer_bytes() const { return buffer_.size(); }

 private:
  const SpillFile& file_;
  std::uint64_t next_;
  std::uint64_t end_;
  std::vector<std::uint8_t> buffer_;
};

SortedRuns::SortedRuns(std::size_t record_length, std::size_t memory_budget,
                       std::int64_t expected_records, std::string directory,
                       std::string spill_name_prefix)
    : record_length_(record_length),
      plan_(memory_budget, record_length),
      directory_(std::move(directory)),
      spill_name_prefix_(std::move(spill_name_prefix)) {
  // A negative count is taken as 0. The estimate only sizes the reservation: held_ still grows if
  // more records come.
  const std::uint64_t expected_bytes =
      static_cast<std::uint64_t>(std::max<std::int64_t>(0, expected_records)) * record_length;
  held_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(expected_bytes, plan_.runs_in_memory)));
  note_memory(0);
}

// Defined here because SpillFile and SpilledReader are incomplete types in the header.
SortedRuns::~SortedRuns() = default;

// Counts capacity rather than size, since held_ keeps its allocation when it is cleared after a
// spill.
void SortedRuns::note_memory(std::size_t extra) {
  peak_memory_ = std::max(peak_memory_, held_.capacity() + extra);
}

void SortedRuns::add(std::span<const KeyEntry> sorted_chunk) {
  const std::size_t bytes = sorted_chunk.size() * record_length_;
  // With 786432 bytes allowed and 700000 held, a chunk of 100000 spills first. The test for held
  // runs lets a chunk larger than the whole share in by itself, instead of spilling nothing.
  if (!held_starts_.empty() && held_.size() + bytes > plan_.runs_in_memory) spill_held_runs();
  held_starts_.push_back(held_.size());
  const std::size_t start = held_.size();
  held_.resize(start + bytes);
  for (std::size_t i = 0; i < sorted_chunk.size(); ++i) {
    encode_key_record(std::span<std::uint8_t>(held_).subspan(start + i * record_length_, record_length_),
                      sorted_chunk[i]);
  }
  ++runs_;
  note_memory(0);
}

// Each run ends where the next begins, the last at the end of held_. The cursors point into held_,
// so they are good only until it is next changed.
std::vector<RunCursor> SortedRuns::held_run_cursors() const {
  std::vector<RunCursor> cursors;
  for (std::size_t r = 0; r < held_starts_.size(); ++r) {
    const std::size_t end = r + 1 < held_starts_.size() ? held_starts_[r + 1] : held_.size();
    cursors.emplace_back(held_.data() + held_starts_[r], held_.data() + end);
  }
  return cursors;
}

void SortedRuns::spill_held_runs() {
  // Held runs need no read buffers, hence the 0. The merge must finish before held_ is cleared, as
  // its cursors point there.
  spilled_.push_back(write_merged(held_run_cursors(), 0));
  ++spills_;
  held_.clear();
  held_starts_.clear();
}

SortedRuns::Spilled SortedRuns::write_merged(std::vector<RunCursor> runs, std::size_t buffers) {
  // Made at the first spill, so a pass that fits in memory creates no file.
  if (!spill_) spill_ = std::make_unique<SpillFile>(directory_, spill_name_prefix_);
  SequentialWriter writer(spill_->fd(), spill_->name(), spill_->size(), plan_.write_buffer);
  note_memory(buffers + writer.buffer_bytes());
  merge_runs(std::move(runs), record_length_, [&](const std::uint8_t* record) {
    writer.write(std::span<const std::uint8_t>(record, record_length_));
  });
  writer.flush();
  // The offset is taken before grew_by moves the end of the file, and after the flush, so that the
  // recorded run is wholly written.
  const Spilled merged{spill_->size(), writer.bytes_written()};
  spill_->grew_by(writer.bytes_written());
  bytes_spilled_ += writer.bytes_written();
  return merged;
}

std::size_t SortedRuns::read_back(std::size_t first, std::size_t count, SpilledReaders& readers,
                                  std::vector<RunCursor>& cursors) const {
  std::size_t buffers = 0;
  for (std::size_t s = first; s < first + count; ++s) {
    // Readers are held by pointer so that growth of the vector does not move them away from under
    // their cursors. With a count of 0 neither the division nor spill_ is reached.
    readers.push_back(std::make_unique<SpilledReader>(*spill_, spilled_[s], record_length_,
                                                      plan_.read_buffers / count));
    cursors.push_back(readers.back()->cursor());
    buffers += readers.back()->buffer_bytes();
  }
  return buffers;
}

void SortedRuns::merge_into(const RecordSink& sink) {
  // Too many spilled runs to read side by side: the oldest are merged into one first. They are
  // neighbours, so the later-run-first order of equal keys holds across the merged run.
  const std::size_t widest = plan_.widest_merge;
  // With 40 spilled runs and a widest merge of 16, the count goes to 25 and then to 10. Each
  // merged run is appended to the same file, beyond the stretches being read.
  while (spilled_.size() > widest) {
    SpilledReaders readers;
    std::vector<RunCursor> cursors;
    const std::size_t buffers = read_back(0, widest, readers, cursors);
    const Spilled merged = write_merged(std::move(cursors), buffers);
    spilled_.erase(spilled_.begin(), spilled_.begin() + static_cast<std::ptrdiff_t>(widest));
    // Goes back to the front, because it holds the oldest records.
    spilled_.insert(spilled_.begin(), merged);
  }
  SpilledReaders readers;
  std::vector<RunCursor> cursors;
  const std::size_t buffers = read_back(0, spilled_.size(), readers, cursors);
  // The spilled runs came before the ones still in memory.
  for (const RunCursor& held : held_run_cursors()) cursors.push_back(held);
  // The sink's own write buffer is counted at its planned size.
  note_memory(buffers + plan_.write_buffer);
  merge_runs(std::move(cursors), record_length_, sink);
}

}  // namespace shop::sorting
