// The scheduler's inputs (the input, its first byte picking which) as the scheduler reads them:
// the sorted job list and the day list named by each part's earliest start, the gang runs, the count of their key
// file, and today's availability file.
#include "scheduling/schedule_files/availability_file.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(schedule_files) {
  using namespace shop;
  using namespace shop::schedule;
  RecordFile file;
  const fuzz::FileKind& kind =
      fuzz::open_chosen_file(file, fuzz::kScheduleFiles, input, OpenKind::SharedRead);
  try {
    if (kind.name == kSortedJobsFile) {
      for (const SortedJobStep& step : read_sorted_job_steps(file).records) {
        day_list_name(step.earliest_start_date);
        due_day_number(step.earliest_start_date);
      }
    } else if (kind.name == kGangRunFile) {
      read_gang_runs(file);
    } else if (kind.name == kGangKeyFile) {
      read_count(file);
    } else {
      holds_every_bucket(file);
      AvailabilityTable table;
      table.load(file);
    }
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a count in record 1 that is no number
  }
}
