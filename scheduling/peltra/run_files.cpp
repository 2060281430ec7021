/*
 * Gathers the inputs of a scheduling run from its files and puts the results back. Loading ties
 * the entries of the sorted job list to job groups by index, so a group named twice is read once,
 * and an entry that fits no group becomes a note instead of stopping the load. A pass runs between
 * begin_pass, which starts a fresh schedule file, and end_pass, which fills it; reset then clears
 * the results on disk, or finish spreads them over the lists. The availability and job files must
 * be opened first, since that call stores the table path from which the later steps build their
 * file names.
 */
#include "scheduling/peltra/run_files.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "common/format/free_format.h"
#include "common/records/bindery_records.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/hours_record.h"
#include "common/records/job_file_record.h"
#include "common/records/record_block_stream.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "scheduling/peltra/step_text.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "scheduling/schedule_files/schedule_stamp.h"

namespace shop::peltra {

namespace {

using schedule::SortedJobStep;


// The header record a sorted job step names, when it is the first record of a job group.
std::optional<std::int64_t> group_header(float header_record, std::int64_t job_count) {
  // The negated comparison also turns away a NaN, which compares false with everything. The floor
  // test has to come before the cast below, which would cut 22.5 down to 22 and so accept a record
  // the list never named.
  if (!(header_record >= kFirstGroupRecord) || header_record != std::floor(header_record) ||
      header_record > static_cast<float>(job_count)) {
    return std::nullopt;
  }
  const auto record = static_cast<std::int64_t>(header_record);
  // Headers lie kJobGroupSize records apart, counted from the first one. A remainder other than 0
  // means a record inside a group, whose bytes must not be read as a header.
  if ((record - kFirstGroupRecord) % kJobGroupSize != 0) return std::nullopt;
  return record;
}

// What load_job_hours reads of a group: the presses of its header, the operations of its
// bindery slots and its hours record; and the due date.
RunJobGroup read_group(RecordBlockReader& job_file, std::int64_t header) {
  PartCostCenters part;
  const auto header_bytes = job_file.record(header);
  part.first_press = job_header::kFirstPress.read(header_bytes);
  part.second_press = job_header::kSecondPress.read(header_bytes);
  RunJobGroup group;
  group.header_record = header;
  group.due_day = schedule::due_day_number(job_header::kDueDate.read(header_bytes));
  // Slots count from 1 and part.operation is indexed by the same number, so element 0 is not
  // filled here.
  for (int s = 1; s <= kBinderySlotCount; ++s) {
    const BinderySlotPlace place = bindery_slot_place(s);
    const auto bytes = job_file.record(group_record_number(header, place.record_offset));
    part.operation[static_cast<std::size_t>(s)] =
        field_within(place.entry, bindery_slot_entry::kOperationNumber).read(bytes);
  }
  const HoursSlots slots =
      kHoursSlotsTable.load(job_file.record(group_record_number(header, group_record::kHours)));
  group.hours = remaining_hours(part, slots);
  return group;
}

std::string unknown_centre_note(float job_part_key, const UnknownCostCenter& unknown) {
  // The slot number decides the wording: slot 13 is still reported as a press, slot 14 as a
  // bindery operation.
  const bool press = unknown.slot <= 13;
  return job_text(job_part_key) + (press ? "HOURS OF PRESS" : "HOURS OF BINDERY OPERATION") +
         free_format(unknown.number) + "LEFT OUT: NO SUCH " + (press ? "PRESS" : "OPERATION");
}

// The earliest starts of every job part of the list, back into "SORTF.EST".
void write_earliest_starts(const ScheduleRun& run, RecordFile& sorted_jobs) {
  std::vector<SortedJobStep> steps;
  steps.reserve(run.parts().size());
  // Parts that are not scheduled are written too, so that the steps stay one for one and in the
  // same order as the records of the sorted list. Leaving one out would shift the later starts
  // onto the wrong jobs.
  for (const RunJobPart& part : run.parts()) {
    steps.push_back({0, 0, part.earliest_start_time, part.earliest_start_date.text()});
  }
  schedule::save_earliest_starts(sorted_jobs, steps);
}

}  // namespace

RunInputs load_run_inputs(const RunSources& sources, const CostCenterOrder& order, int today) {
  RunInputs inputs;
  inputs.order = order;
  inputs.today = today;
  inputs.availability.load(sources.availability);
  inputs.gangs = GangRoles(schedule::read_gang_runs(sources.gang_runs).records);

  schedule::CountedRecords<SortedJobStep> sorted = schedule::read_sorted_job_steps(sources.sorted_jobs);
  if (sorted.count_past_end) {
    inputs.notes.push_back(std::string(schedule::kSortedJobsFile) + " COUNTS MORE JOBS THAN IT HOLDS");
  }
  const std::int64_t job_count = sources.job_file.held_header_count();
  // Each group once, numbered in the order the list first names it (so that a pass finds the
  // groups of the parts it takes one after another), read in the order of the job file.
  std::unordered_map<std::int64_t, int> group_of_header;
  std::vector<std::int64_t> headers;        // headers[g]: the header record of group g
  std::vector<std::size_t> first_part;      // first_part[g]: the first part to name group g
  // Part i stands for record i of the list from here on. A part starts with group -1 and keeps it
  // when its header is refused below.
  inputs.parts.resize(sorted.records.size());
  for (std::size_t i = 0; i < sorted.records.size(); ++i) {
    const auto header = group_header(sorted.records[i].header_record, job_count);
    if (!header) continue;
    // The candidate number is the count of groups so far and is taken only when the header is new.
    // If the list names the group headers 42, 22, 42, the parts get groups 0, 1, 0 and first_part
    // becomes 0, 1.
    const auto [found, fresh] = group_of_header.try_emplace(*header, static_cast<int>(headers.size()));
    if (fresh) {
      headers.push_back(*header);
      first_part.push_back(i);
    }
    inputs.parts[i].group = found->second;
  }
  std::vector<std::size_t> by_record(headers.size());
  std::iota(by_record.begin(), by_record.end(), std::size_t{0});
  // Sorts the group numbers and leaves headers alone, because the parts already hold those
  // numbers. With headers 42 and 22, by_record becomes 1, 0: record 22 is read first but still
  // lands in groups[1].
  std::sort(by_record.begin(), by_record.end(), [&](std::size_t a, std::size_t b) { return headers[a] < headers[b]; });
  inputs.groups.resize(headers.size());
  RecordBlockReader job_file(sources.job_file);
  for (const std::size_t g : by_record) inputs.groups[g] = read_group(job_file, headers[g]);

  for (std::size_t i = 0; i < sorted.records.size(); ++i) {
    RunJobPart& part = inputs.parts[i];
    SortedJobStep& step = sorted.records[i];
    if (part.group >= 0) {
      // The first part to name a group tells what its hours lack.
      if (first_part[static_cast<std::size_t>(part.group)] == i) {
        for (const UnknownCostCenter& unknown : inputs.groups[static_cast<std::size_t>(part.group)].hours.unknown) {
          inputs.notes.push_back(unknown_centre_note(step.job_part_key, unknown));
        }
      }
    } else {
      // With group still -1, the part gets no job steps when the run is built, but it stays in the
      // list.
      inputs.notes.push_back(job_text(step.job_part_key) + "SKIPPED: RECORD" +
                             number_text(step.header_record) + "IS NO JOB OF THE JOB FILE");
    }
    part.job_part_key = step.job_part_key;
    part.earliest_start_time = step.earliest_start_time;
    part.earliest_start_date = BucketDate::of(step.earliest_start_date);
  }
  return inputs;
}

void save_pass(const ScheduleRun& run, RecordFile& availability, RecordFile& sorted_jobs,
               schedule::ScheduleEntryFile& schedule_file) {
  // The sources are the run's tables as they stand, so this also works for a pass that stopped
  // early: what it booked up to then is saved.
  run.availability().save_bookings(availability);
  write_earliest_starts(run, sorted_jobs);
  for (const BookedPiece& piece : run.pieces()) schedule_file.append(run.entry_of(piece));
  // Comes after the appends because the header counts the entries.
  schedule_file.write_header();
}

void distribute_schedule(const ScheduleRun& run, std::string_view table_path) {
  // Sorting the pieces by cost centre first lets one list at a time be open below. The pointers
  // stay good because the run is const here and its pieces do not move. Element 0 is unused, and
  // at() throws for a cost centre beyond the table.
  std::array<std::vector<const BookedPiece*>, schedule::kCostCenterCount + 1> of_center;
  for (const BookedPiece& piece : run.pieces()) of_center.at(piece.cost_center).push_back(&piece);
  schedule::ScheduleEntryFile list;
  for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
    list.open(join_path(table_path, schedule::cost_center_list_name(cc)));
    // Entries keep the order of the pass, and a centre without pieces still gets its header
    // written.
    for (const BookedPiece* piece : of_center[static_cast<std::size_t>(cc)]) list.append(run.entry_of(*piece));
    list.write_header();
    list.close();
  }
  for (int bucket = 1; bucket <= 2; ++bucket) {
    // The date text of cost centre 1 decides for all centres. A piece of another centre is listed
    // when its own bucket date has the same text, whatever its bucket number.
    const std::string& date = run.availability().at(bucket, 1).bucket_date;
    const std::optional<std::string> name = schedule::day_list_name(date);
    if (!name) continue;
    list.open(join_path(table_path, *name));
    for (const BookedPiece& piece : run.pieces()) {
      const schedule::ScheduleEntry entry = run.entry_of(piece);
      if (entry.bucket_date == date) list.append(entry);
    }
    list.write_header();
    list.close();
  }
}

ScheduleRunFiles::Opening ScheduleRunFiles::open_availability_and_jobs(std::string_view table_path,
                                                                      std::string_view data_path,
                                                                      const CalendarDate& today) {
  table_path_ = std::string(table_path);
  availability_name_ = schedule::availability_file_name(today);
  const std::string availability = join_path(table_path, availability_name_);
  // Tested before opening, since opening for update would make a missing file.
  if (!file_exists(availability)) return Opening::kNoAvailability;
  availability_.open(availability, schedule::availability_record::kLength, OpenKind::Update);
  if (!schedule::holds_every_bucket(availability_)) {
    // Closed again so that a refused file is not left held open.
    availability_.close();
    return Opening::kNoAvailability;
  }
  job_file_.open(join_path(data_path, kJobFileName), kJobFileRecordLength, OpenKind::Update);
  // The job file is open by now even when kNoJobs is returned, and so is the availability file.
  return job_file_.held_header_count() <= 0 ? Opening::kNoJobs : Opening::kOpened;
}

void ScheduleRunFiles::open_job_lists() {
  gang_runs_.open(join_path(table_path_, schedule::kGangRunFile), schedule::gang_run_record::kLength,
                  OpenKind::Update);
  gang_keys_.open(join_path(table_path_, schedule::kGangKeyFile), schedule::gang_key_record::kLength,
                  OpenKind::Update);
  schedule::read_count(gang_keys_);
  sorted_jobs_.open(join_path(table_path_, schedule::kSortedJobsFile), schedule::sorted_job_step_record::kLength,
                    OpenKind::Update);
}

// Needs both opening calls to have been made, as it reads from all four files.
RunInputs ScheduleRunFiles::load_inputs(const CostCenterOrder& order, int today) {
  return load_run_inputs({availability_, job_file_, sorted_jobs_, gang_runs_}, order, today);
}

// Recreating the file drops the entries of an earlier pass; otherwise end_pass would append the
// new pieces behind them.
void ScheduleRunFiles::begin_pass() { schedule_file_.recreate(join_path(table_path_, schedule::kScheduleFile)); }

void ScheduleRunFiles::end_pass(const ScheduleRun& run) { save_pass(run, availability_, sorted_jobs_, schedule_file_); }

// Writes what the run holds at this moment, so ScheduleRun::reset must have been called before;
// otherwise the old bookings and starts would go back to disk.
void ScheduleRunFiles::reset(const ScheduleRun& run) {
  run.availability().save_bookings(availability_);
  // The name is taken before the file is closed. When no pass has opened it, the name is built
  // from the table path, so a file left from earlier is deleted as well.
  const std::string schedule_name = schedule_file_.file().is_open()
                                        ? schedule_file_.file().name()
                                        : join_path(table_path_, schedule::kScheduleFile);
  schedule_file_.close();
  if (file_exists(schedule_name)) delete_file(schedule_name);
  schedule::ScheduleEntryFile list;
  for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
    list.open(join_path(table_path_, schedule::cost_center_list_name(cc)));
    list.close();
  }
  write_earliest_starts(run, sorted_jobs_);
}

void ScheduleRunFiles::finish(const ScheduleRun& run, const CalendarDate& today) {
  // The lists are written while the run is still complete, and the stamp comes last, so it is not
  // written if distributing or closing throws.
  distribute_schedule(run, table_path_);
  close_all_files();
  schedule::write_finish_stamp(table_path_, today);
}

}  // namespace shop::peltra
