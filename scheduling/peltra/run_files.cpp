#include "scheduling/peltra/run_files.h"

#include <cmath>
#include <map>

#include "common/format/free_format.h"
#include "common/records/bindery_records.h"
#include "common/records/file_names.h"
#include "common/records/hours_record.h"
#include "common/records/job_file_record.h"
#include "common/records/record_block_stream.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "scheduling/peltra/step_text.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_file_names.h"

namespace shop::peltra {

namespace {

using schedule::SortedJobStep;


// The header record a sorted job step names, when it is the first record of a job group.
std::optional<std::int64_t> group_header(float header_record, std::int64_t job_count) {
  if (!(header_record >= kFirstGroupRecord) || header_record != std::floor(header_record) ||
      header_record > static_cast<float>(job_count)) {
    return std::nullopt;
  }
  const auto record = static_cast<std::int64_t>(header_record);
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
  const bool press = unknown.slot <= 13;
  return job_text(job_part_key) + (press ? "HOURS OF PRESS" : "HOURS OF BINDERY OPERATION") +
         free_format(unknown.number) + "LEFT OUT: NO SUCH " + (press ? "PRESS" : "OPERATION");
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
  const std::int64_t job_count = sources.job_file.header_count();
  // Each group once, read in the order of the job file.
  std::map<std::int64_t, int> group_of_header;
  for (const SortedJobStep& step : sorted.records) {
    if (const auto header = group_header(step.header_record, job_count)) group_of_header.emplace(*header, 0);
  }
  RecordBlockReader job_file(sources.job_file);
  for (auto& [header, index] : group_of_header) {
    index = static_cast<int>(inputs.groups.size());
    inputs.groups.push_back(read_group(job_file, header));
  }

  inputs.parts.reserve(sorted.records.size());
  std::vector<char> told(inputs.groups.size(), 0);
  for (SortedJobStep& step : sorted.records) {
    RunJobPart part;
    const auto header = group_header(step.header_record, job_count);
    if (header) {
      part.group = group_of_header.at(*header);
      auto& group_told = told[static_cast<std::size_t>(part.group)];
      if (!group_told) {
        for (const UnknownCostCenter& unknown : inputs.groups[static_cast<std::size_t>(part.group)].hours.unknown) {
          inputs.notes.push_back(unknown_centre_note(step.job_part_key, unknown));
        }
        group_told = 1;
      }
    } else {
      inputs.notes.push_back(job_text(step.job_part_key) + "SKIPPED: RECORD" +
                             number_text(step.header_record) + "IS NO JOB OF THE JOB FILE");
    }
    part.step = std::move(step);
    inputs.parts.push_back(std::move(part));
  }
  return inputs;
}

void save_pass(const ScheduleRun& run, RecordFile& availability, RecordFile& sorted_jobs,
               schedule::ScheduleEntryFile& schedule_file) {
  run.availability().save_bookings(availability);
  std::vector<SortedJobStep> steps;
  steps.reserve(run.parts().size());
  for (const RunJobPart& part : run.parts()) steps.push_back(part.step);
  schedule::save_earliest_starts(sorted_jobs, steps);
  for (const BookedPiece& piece : run.pieces()) schedule_file.append(run.entry_of(piece));
  schedule_file.write_header();
}

void distribute_schedule(const ScheduleRun& run, std::string_view table_path) {
  std::array<std::vector<const BookedPiece*>, schedule::kCostCenterCount + 1> of_center;
  for (const BookedPiece& piece : run.pieces()) of_center.at(piece.cost_center).push_back(&piece);
  schedule::ScheduleEntryFile list;
  for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
    list.open(join_path(table_path, schedule::cost_center_list_name(cc)));
    for (const BookedPiece* piece : of_center[static_cast<std::size_t>(cc)]) list.append(run.entry_of(*piece));
    list.write_header();
    list.close();
  }
  for (int bucket = 1; bucket <= 2; ++bucket) {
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

}  // namespace shop::peltra
