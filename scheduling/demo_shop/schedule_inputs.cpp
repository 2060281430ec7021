// The demo shop's scheduling inputs, as the shop's programs outside the suite leave them: the
// capacity table "CAPACITY.TXT" from which the hours-available program writes the day's
// availability, the sorted job list "SORTF.EST" of the open job parts (the earliest due date
// first), and one gang run in "DCDGANG.EST" with its key file "DCDKEY.EST": the church
// program's cover and response card are cut and trimmed together.
//
// The dentists' claim forms (job 26104, due Friday 18 December) cannot start before 14:00 that
// day, when their paper comes in: scheduled on the 18th, straight time alone finishes them late
// and the run stops at the re-schedule menu. (A pass chosen there starts every job afresh: the
// reset clears the earliest starts of the list, this one too.)
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/records/job_file_record.h"
#include "common/records/job_part_key.h"
#include "common/records/record_file.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "scheduling/schedule_files/schedule_records.h"
#include "common/demo_shop/demo_shop_part.h"

namespace {

using namespace shop;

const char* const kCapacity = R"(# Hilltop Printing Company: hours available in the cost centres, Monday to Friday.
# centre N|FIRST-LAST  MACHINES  DAY START  DAY END  OVERTIME  DAYS (Mon-Sun)  [link N]
centre 1-3     1  8.00 16.00  2  MTWTF--   # typesetting, layouts, paste-ups
centre 4       1  8.00 16.00  2  MTWTF--   # vertical camera
centre 5       1  8.00 16.00  2  MTWTF--  link 4   # horizontal camera: the same operator
centre 10-11   1  8.00 16.00  2  MTWTF--   # stripping, plates
centre 12      1  8.00 16.00  4  MTWTF--   # small offset 11x17
centre 13      1  8.00 16.00  4  MTWTF--   # 2-color 19x25
centre 14      1  7.00 15.00  4  MTWTF--   # 4-color 25x38
centre 15      1  8.00 16.00  4  MTWTF--   # digital
centre 22      2  8.00 16.00  2  MTWTF--   # cut & trim: two cutters
centre 23-45   1  8.00 16.00  2  MTWTF--   # the other bindery operations
)";

bool is_open(char status) { return status == '*' || status == 'B' || status == 'S'; }

void write_capacity_table(const std::string& dir) {
  std::ofstream out(dir + "CAPACITY.TXT", std::ios::binary);
  out << kCapacity;
}

// The job list's entry of a job part, and the day its job is due.
struct ListedPart {
  JobPartEntry entry;
  int due_day = 0;
};

std::vector<ListedPart> open_parts_by_due_date(const std::string& dir) {
  RecordFile job_file;
  job_file.open(dir + std::string(kJobFileName), kJobFileRecordLength, OpenKind::Update);
  std::vector<ListedPart> parts;
  for (const JobPartEntry& entry : job_part_index(job_file, is_open)) {
    job_file.read(entry.header_record);
    parts.push_back({entry, schedule::due_day_number(job_file.get(job_header::kDueDate))});
  }
  job_file.close();
  std::stable_sort(parts.begin(), parts.end(),
                   [](const ListedPart& a, const ListedPart& b) { return a.due_day < b.due_day; });
  return parts;
}

void write_schedule_inputs(const std::string& dir) {
  write_capacity_table(dir);
  std::vector<schedule::SortedJobStep> steps;
  for (const ListedPart& part : open_parts_by_due_date(dir)) {
    schedule::SortedJobStep step{static_cast<float>(part.entry.header_record),
                                 static_cast<float>(part.entry.key.value), 0, schedule::kNoEarliestDate};
    if (part.entry.key == JobPartKey::of(26104, 0)) {
      step.earliest_start_time = 14;
      step.earliest_start_date = "20261218";
    }
    steps.push_back(step);
  }
  RecordFile file;
  file.open(dir + std::string(schedule::kSortedJobsFile), schedule::sorted_job_step_record::kLength,
            OpenKind::Update);
  schedule::write_sorted_job_steps(file, steps);
  file.close();

  // The church program (job 26087): its cover (part index 0) leads, its response card (part
  // index 2) runs along on the cutter, cost centre 22.
  const float cover = static_cast<float>(JobPartKey::of(26087, 0).value);
  const float card = static_cast<float>(JobPartKey::of(26087, 2).value);
  file.open(dir + std::string(schedule::kGangRunFile), schedule::gang_run_record::kLength, OpenKind::Update);
  schedule::write_gang_runs(file, {{22, cover, card}});
  file.close();
  file.open(dir + std::string(schedule::kGangKeyFile), schedule::gang_key_record::kLength, OpenKind::Update);
  file.set(schedule::count_record::kLastRecord, 2.0);
  file.write(1);
  std::fill(file.buffer().begin(), file.buffer().end(), 0);
  file.set(schedule::count_record::kLastRecord, 2.0);
  file.set(TextField{4, 9}, "22-260870");
  file.write(2);
  file.close();
}

const demo::DemoShopPart kScheduleInputsPart("50-schedule-inputs", write_schedule_inputs);

}  // namespace
