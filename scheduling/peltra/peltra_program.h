#pragma once
// The scheduler PELTRA: plans the remaining work of the open job parts over the shop's cost
// centres and the 19 time buckets of the coming 146 days, against today's hours available.
// Started from "SCHEDULE", it asks one question (a normal schedule, or one that ignores due
// dates), then runs a pass over every cost centre and job part. A job step that becomes late or
// cannot be placed stops a normal pass at the re-schedule menu, whose choices run the pass
// again with overtime or without due dates, or hand over to the due-date and hours-available
// programs. A pass that reaches the last cost centre finishes the schedule: the cost-centre and
// day lists, the stamp, and the hand-over to the schedule print program ZENTHALO. Every other way
// out clears the stamp first.
#include <memory>

#include "common/clock/clock.h"
#include "common/runner/screen_runner.h"
#include "scheduling/peltra/run_files.h"
#include "scheduling/peltra/schedule_run.h"

namespace shop::peltra {

struct Session {
  CalendarDate today;
  int today_day = 0;
  CostCenterOrder order{};
  Mode mode = Mode::kNormal;
  ScheduleRunFiles files;
  std::unique_ptr<ScheduleRun> run;
  PassEnd stopped;  // where the last pass stopped
};

enum class Place { kStartQuestion, kOpenFiles, kPass, kMenu, kFinish };

Place start(Session& session);
Place start_question_screen(Session& session);
Place open_files_screen(Session& session);
Place pass_screen(Session& session);
Place menu_screen(Session& session);
Place finish_screen(Session& session);

// clear_schedule_stamp: closes every open file and writes the single 0 into record 1 of
// "SCHDATE.EST".
void clear_schedule_stamp();

// Clears the stamp and hands over: every way out but the normal finish.
[[noreturn]] void leave_without_schedule(const std::string& program);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::peltra
