// The job file ("JBFILE.EST", the input) as the job status report reads it: the table of open
// job parts, sorted in each of the report's orders, and the status marks of the first parts.
#include <algorithm>
#include <cmath>

#include "jobs/cost_centers/finishing_order.h"
#include "jobs/deskora/job_table.h"
#include "jobs/deskora/job_table_sort.h"
#include "jobs/deskora/status_marks.h"
#include "tests/fuzz/fuzz_input.h"

namespace {
constexpr std::size_t kPartsMarked = 2;  // every part is marked the same way
}  // namespace

// The checks build on one another: the loaded table is first held against the file's length, then
// each sort is held against the table, and last the marks are computed from record numbers that
// have passed the first check.
SHOP_FUZZ_TARGET(status_report) {
  using namespace shop;
  using namespace shop::deskora;
  RecordFile job_file;
  job_file.open(fuzz::write_scratch_file(kJobFileName, input), kJobFileRecordLength,
                OpenKind::SharedRead);
  // Declared outside the try block because the checks below still need it after a successful load.
  std::vector<JobTableEntry> table;
  try {
    table = load_job_table(job_file);
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a count in record 1 that is no number
    return;
  }
  for (const JobTableEntry& entry : table) {
    fuzz::require(entry.header_record >= kFirstGroupRecord &&
                      entry.header_record <= job_file.record_count_from_length() &&
                      (entry.header_record - kFirstGroupRecord) % kJobGroupSize == 0,
                  "a job part that is no group of the file");
    fuzz::require(entry.due_date_key.size() == 6, "a due-date key not of six characters");
  }

  // NaN is neither less than, greater than nor equal to a number: 3 and 5 would both seem to tie
  // with it although 3 comes before 5, so job numbers with a NaN among them have no consistent
  // order to check.
  const bool numbers_compare = std::none_of(table.begin(), table.end(),
                                            [](const JobTableEntry& e) { return std::isnan(e.job_number); });
  for (SortKind kind : {SortKind::kCustomer, SortKind::kJobNumber, SortKind::kSalesman,
                        SortKind::kDueDate, SortKind::kJobClass}) {
    // Each order sorts a fresh copy, so the loaded table stays untouched as the reference for the
    // permutation check and for the marks below.
    std::vector<JobTableEntry> sorted = table;
    sort_job_table(sorted, kind);
    // Entries are matched by header record alone, and repeats are counted, so one part lost and
    // another doubled fails even though the size is unchanged.
    fuzz::require(std::is_permutation(sorted.begin(), sorted.end(), table.begin(), table.end(),
                                      [](const JobTableEntry& a, const JobTableEntry& b) {
                                        return a.header_record == b.header_record;
                                      }),
                  "the sort lost or doubled a job part");
    // Skips only the order check; the permutation check above has already run for this order too.
    if (kind == SortKind::kJobNumber && !numbers_compare) continue;
    // Passes unless an entry sorts before its predecessor, so parts with equal keys may stand
    // either way round.
    fuzz::require(std::is_sorted(sorted.begin(), sorted.end(),
                                 [kind](const JobTableEntry& a, const JobTableEntry& b) {
                                   return sorts_before(a, b, kind);
                                 }),
                  "the job table is not in the order it was sorted in");
  }

  const ColumnOrder order = build_column_order(FinishingOrder::identity());
  // The smaller of the two counts keeps the index inside a table of one part, and an empty table
  // marks nothing.
  for (std::size_t i = 0; i < std::min(table.size(), kPartsMarked); ++i) {
    const StatusMarks marks = compute_status_marks(load_status_part(job_file, table[i].header_record), order);
    // The check starts at the second element; the first is not held to these three marks.
    fuzz::require(std::all_of(marks.begin() + 1, marks.end(),
                              [](char c) { return c == kComplete || c == kInProgress || c == kNoMark; }),
                  "a status mark that is none of the report's");
  }
}
