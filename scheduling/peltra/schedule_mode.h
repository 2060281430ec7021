#pragma once
// The modes of a scheduling run. The start question chooses 0 or 3; the re-schedule menu any of
// 1 to 5 (its options carry the mode's number).
//
//   mode  pass            overtime                         due dates
//   0     straight time   none                             a late or unplaceable step stops the
//                                                          run at the re-schedule menu
//   1     overtime        all the cost centre offers       as mode 0
//   2     overtime        at most the job's own overtime   as mode 0
//   3     straight time   none                             ignored: late steps are marked,
//                                                          unplaceable steps dropped
//   4     overtime        all the cost centre offers       as mode 3
//   5     overtime        at most the job's own overtime   as mode 3
namespace shop::peltra {

enum class Mode {
  kNormal = 0,
  kAllOvertime = 1,
  kJobOvertime = 2,
  kIgnoreDueDates = 3,
  kAllOvertimeIgnoringDueDates = 4,
  kJobOvertimeIgnoringDueDates = 5,
};

constexpr int mode_number(Mode mode) { return static_cast<int>(mode); }

// Modes 1, 2, 4 and 5 run the overtime pass; 0 and 3 the straight-time pass.
constexpr bool runs_overtime_pass(Mode mode) {
  return mode != Mode::kNormal && mode != Mode::kIgnoreDueDates;
}

// Modes 0, 1 and 2 stop at the re-schedule menu when a step is late or cannot be placed.
constexpr bool stops_at_menu(Mode mode) { return mode_number(mode) <= 2; }

// Modes 2 and 5 give a job at most its own remaining overtime.
constexpr bool limits_overtime_to_job(Mode mode) {
  return mode == Mode::kJobOvertime || mode == Mode::kJobOvertimeIgnoringDueDates;
}

}  // namespace shop::peltra
