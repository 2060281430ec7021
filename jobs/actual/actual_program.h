#pragma once
// The actual-hours program ACTUAL: the hours worked on a job part, per cost centre, against the
// hours of its estimate, with the hours entry report and the part's completion.
namespace shop {

// The program's own course after the suite's opening: the start, then the job prompt, the
// completion-choice menu and the hours screens in turn until ESC at the job prompt hands over
// to "COST". Does not return.
[[noreturn]] void run_actual_hours();

// ESC at the job prompt: ends the printer's page when lines were printed on it
// (printer_form_feed, no line end, and work_counter := 0), closes all files and hands over to
// "COST".
[[noreturn]] void leave_actual_hours();

}  // namespace shop
