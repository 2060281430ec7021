/*
 * Builds the session in one pass, setting the step before each stage so that an error reports
 * where it stopped. Names and employees come from the table path, then the job index and the daily
 * entries from the data path. Without employees control passes to the menu, and neither data file
 * is opened.
 */
#include "jobs/miranok/miranok_session.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/forms/message.h"
#include "common/frame/error_trap.h"
#include "common/records/daily_entry_record.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "jobs/miranok/employee_list.h"
#include "jobs/miranok/miranok_steps.h"

namespace shop::miranok {

namespace {

constexpr int kJobFileHandle = 1;
constexpr int kDailyEntryHandle = 2;
// The original waited a count of empty steps; any short pause will do.
constexpr double kNoEmployeesPauseSeconds = 1.0;

// The counter receives the slots walked, not the employees found: 10 slots with 7 numbers above 0
// store 10.
void take_employee_list() {
  set_step(step::kEmployees);
  const EmployeeList list = load_employee_list(common_block().table_path());
  common_block().set_number(slot::kWorkCounter, static_cast<float>(list.slots));
  if (!list.employees.empty()) return;
  forms::show_message(10, 10, "NO EMPLOYEES IN FILE", kNoEmployeesPauseSeconds);
  hand_over_to_menu();
}

// Must run before the job file is opened, since the user may still have to insert its disk.
void job_file_disk_prompt() {
  const CommonBlock& block = common_block();
  if (block.no_swap_flag() == "Y" || block.data_path().empty()) return;
  set_step(step::kDiskPrompt);
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "INSERT JOB FILE DISK IN DRIVE " + block.data_path());
  screen.print_at(12, 10, "Press Any Key When Ready");
  console().read_key();
}

}  // namespace

// Looser than reported_in_all_parts, so a part left out of the full report can still be found by
// its number.
bool indexed_status(char status) { return !is_empty_status(status); }

bool reported_in_all_parts(char status) { return status_included_by(ProgramId::kMiranok, status); }

void start_activity_report(Session& session) {
  // Frees handles 1 and 2 before they are opened again below.
  close_all_files();
  set_step(step::kNameTables);
  session.names = load_activity_names(common_block().table_path());
  take_employee_list();
  job_file_disk_prompt();

  set_step(step::kJobIndex);
  const std::string& data_path = common_block().data_path();
  RecordFile& job_file = file_handle(kJobFileHandle);
  job_file.open(join_path(data_path, kJobFileName), kJobFileRecordLength, OpenKind::Update);
  // The session only points at the file on handle 1, so that handle must stay open while screens
  // read headers through it.
  session.job_file = &job_file;
  session.job_index = job_part_index(job_file, indexed_status);

  set_step(step::kDailyEntries);
  RecordFile& entries = file_handle(kDailyEntryHandle);
  entries.open(join_path(data_path, kDailyEntryFileName), kDailyEntryRecordLength, OpenKind::Update);
  session.entries = EntriesByPart(read_daily_entries(entries));
}

}  // namespace shop::miranok
