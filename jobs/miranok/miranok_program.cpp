#include "jobs/miranok/miranok_program.h"

#include "common/console/console.h"
#include "common/forms/message.h"
#include "common/forms/program_title.h"
#include "common/forms/prompt_line.h"
#include "common/frame/error_trap.h"
#include "common/printer/printer.h"
#include "common/records/job_file_record.h"
#include "jobs/miranok/miranok_steps.h"

namespace shop::miranok {

namespace {

// Wide enough for a five-digit job number and its part index ("26087.1").
constexpr int kJobNumberWidth = 8;
constexpr forms::Prompt kJobPrompt{"ENTER JOB NUMBER FOR REPORT, <A>ll Un-closed, <ESC> = Exit-->", 10, 1};
constexpr forms::Prompt kKindPrompt{"<D>etail Report or <S>ummary TOTALS Report, <C>ost Center Totals--->", 12,
                                    1};
constexpr int kNotInFileRow = 14;
// The original waited a count of empty steps; any short pause will do.
constexpr double kNotInFilePauseSeconds = 1.0;

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kMainScreen, step::kMainScreen, main_screen},
    {Place::kJobPrompt, step::kJobPrompt, job_prompt_screen},
    {Place::kReportKind, step::kReportKind, report_kind_screen},
    {Place::kReport, step::kReport, report_screen},
};

// The part of an index entry as its header record gives it; the job file's buffer holds the
// header afterwards.
ReportedPart read_part(RecordFile& job_file, const JobPartEntry& entry) {
  job_file.read(entry.header_record);
  return {entry.key, job_file.get(job_header::kCustomerName), job_file.get(job_header::kJobDescription)};
}

}  // namespace

// A printer prompt answered "A" goes on at the program's exit step, which the screen runner
// takes without a row of its own: all files closed and the hand-over to "COST".
const ProgramScreens<Session, Place> kProgram{ProgramId::kMiranok, step::kStart, start, kScreens};

Place start(Session& session) {
  start_activity_report(session);
  return Place::kMainScreen;
}

Place main_screen(Session& session) {
  session.report.reset();
  session.all_parts = false;
  forms::show_program_title("JOB ACTIVITY REPORT", 30, '-');
  return Place::kJobPrompt;
}

Place job_prompt_screen(Session& session) {
  const FieldEntry entry = forms::ask(kJobPrompt, kJobNumberWidth);
  if (forms::escaped(entry)) leave_activity_report(session);
  if (entry.text == "A") {
    session.all_parts = true;
    return Place::kReportKind;
  }
  session.selected = key_from_typed_job_number(entry.text);
  if (session.selected.value < 1) return Place::kJobPrompt;
  return Place::kReportKind;
}

Place report_kind_screen(Session& session) {
  const FieldEntry entry = forms::ask(kKindPrompt, 1);
  if (forms::escaped(entry) || entry.text.size() != 1) return Place::kMainScreen;
  switch (entry.text.front()) {
    case 'D':
    case 'S':
    case 'C':
      session.kind = static_cast<ReportKind>(entry.text.front());
      return Place::kReport;
    default:
      return Place::kMainScreen;
  }
}

Place report_screen(Session& session) {
  RecordFile& job_file = *session.job_file;
  ActivityReport& report = session.report.emplace(printer(), session.names, session.kind, session.all_parts);
  if (session.all_parts) {
    for (const JobPartEntry& entry : session.job_index) {
      const ReportedPart part = read_part(job_file, entry);
      if (!reported_in_all_parts(job_file.get(job_header::kStatus))) continue;
      report_part(report, part, session.entries.of(part.key));
    }
    report.finish_all_parts();
    return Place::kMainScreen;
  }
  // One part: the first of the index with the key, whatever its status.
  if (const JobPartEntry* entry = find_job_part(session.job_index, session.selected)) {
    const ReportedPart part = read_part(job_file, *entry);
    report_part(report, part, session.entries.of(part.key));
    report.finish_one_part();
    return Place::kMainScreen;
  }
  forms::show_message_over(kNotInFileRow, 10, "JOB NOT IN FILE", kNotInFilePauseSeconds);
  forms::clear_prompt_line(kNotInFileRow);
  return Place::kJobPrompt;
}

void leave_activity_report(Session& session) {
  set_step(step::kLeave);
  if (session.report && session.report->lines() > 0) session.report->send_report_end();
  hand_over_to_menu();
}

}  // namespace shop::miranok
