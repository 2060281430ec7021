#include "sorting/run_merge.h"

#include <cstring>

namespace shop::sorting {

namespace {

constexpr std::size_t kKeyOffset = 4;

// A heap of the runs that still have records, the run whose record goes next at the top.
class RunHeap {
 public:
  RunHeap(std::vector<RunCursor>& runs, std::size_t record_length)
      : runs_(runs), key_width_(record_length - kKeyOffset) {
    for (int r = 0; r < static_cast<int>(runs_.size()); ++r) {
      if (has_record(runs_[r])) heap_.push_back(r);
    }
    for (std::size_t i = heap_.size() / 2; i-- > 0;) sift_down(i);
  }

  bool empty() const { return heap_.empty(); }
  RunCursor& top() { return runs_[heap_.front()]; }

  // After the top run's record was taken: the run moves on, or leaves when it has no more.
  void advance_top(std::size_t record_length) {
    RunCursor& run = top();
    run.at += record_length;
    if (!has_record(run)) {
      heap_.front() = heap_.back();
      heap_.pop_back();
    }
    if (!heap_.empty()) sift_down(0);
  }

 private:
  static bool has_record(RunCursor& run) {
    return run.at != run.end || (run.refill != nullptr && run.refill->refill(run));
  }

  // True when run a's record goes before run b's: the smaller key, and on equal keys the later
  // run.
  bool goes_before(int a, int b) const {
    const int order = std::memcmp(runs_[a].at + kKeyOffset, runs_[b].at + kKeyOffset, key_width_);
    return order < 0 || (order == 0 && a > b);
  }

  void sift_down(std::size_t i) {
    const std::size_t n = heap_.size();
    const int moving = heap_[i];
    for (;;) {
      std::size_t child = 2 * i + 1;
      if (child >= n) break;
      if (child + 1 < n && goes_before(heap_[child + 1], heap_[child])) ++child;
      if (!goes_before(heap_[child], moving)) break;
      heap_[i] = heap_[child];
      i = child;
    }
    heap_[i] = moving;
  }

  std::vector<RunCursor>& runs_;
  std::size_t key_width_;
  std::vector<int> heap_;
};

}  // namespace

void merge_runs(std::vector<RunCursor> runs, std::size_t record_length, const RecordSink& sink) {
  RunHeap heap(runs, record_length);
  while (!heap.empty()) {
    sink(heap.top().at);
    heap.advance_top(record_length);
  }
}

}  // namespace shop::sorting
