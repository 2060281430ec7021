#pragma once
// The job activity report MIRANOK: for one job part, or for every open part, the daily entries
// of hours and materials booked against it, cost centre by cost centre, with totals, printed on
// "LPT1:". Its screens: the main screen (the report's title), the job prompt (a job part, or
// "A" for all parts that are not closed), the kind of report, and the printout, after which the
// main screen comes back, until ESC at the job prompt hands over to "COST".
#include "common/runner/screen_runner.h"
#include "jobs/miranok/miranok_session.h"

namespace shop::miranok {

enum class Place { kMainScreen, kJobPrompt, kReportKind, kReport };

Place start(Session& session);
// The title screen; every report begins here with its page and line counts at 0.
Place main_screen(Session& session);
// "ENTER JOB NUMBER FOR REPORT, <A>ll Un-closed, <ESC> = Exit-->": a job part as 1234 or
// 1234.1, "A" for all parts; a key below 1 asks again; ESC leaves.
Place job_prompt_screen(Session& session);
// "<D>etail Report or <S>ummary TOTALS Report, <C>ost Center Totals--->": anything else, ESC
// too, goes back to the main screen.
Place report_kind_screen(Session& session);
// The printout. A part that is not in the index shows "JOB NOT IN FILE" and asks for the job
// again.
Place report_screen(Session& session);

// ESC at the job prompt: ends a page that has counted lines with printer_form_feed,
// printer_normal_a and printer_normal_b, closes all files and hands over to "COST". (A printout
// abandoned at the printer prompt hands over at once, without the printer texts.)
[[noreturn]] void leave_activity_report(Session& session);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::miranok
