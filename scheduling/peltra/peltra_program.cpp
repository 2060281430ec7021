/*
 * Runs the scheduler as screens over one Session: each screen function does its stage and returns
 * the Place to go to next, or hands over to another program and does not return. The start sets
 * the date, mode and cost-centre order, from which the opening of the files builds the run. A pass
 * then leads to the finish or to the menu, and the menu can lead back to another pass after
 * resetting both the run and the files.
 */
#include "scheduling/peltra/peltra_program.h"

#include <deque>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/forms/message.h"
#include "common/frame/error_trap.h"
#include "common/frame/hand_over.h"
#include "common/records/record_file.h"
#include "jobs/cost_centers/finishing_order.h"
#include "scheduling/peltra/due_date_review.h"
#include "scheduling/peltra/peltra_steps.h"
#include "scheduling/peltra/reschedule_menu.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/schedule_stamp.h"

namespace shop::peltra {

namespace {

constexpr double kNoJobsPauseSeconds = 1;

// The screen while a pass runs.
void show_scheduling_banner() {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "NOW SCHEDULING JOBS");
}

// Ties each Place to the step number and the function that serve it; kProgram carries this table
// to the screen runner.
constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kStartQuestion, step::kStartQuestion, start_question_screen},
    {Place::kOpenFiles, step::kOpenFiles, open_files_screen},
    {Place::kPass, step::kPass, pass_screen},
    {Place::kMenu, step::kMenu, menu_screen},
    {Place::kFinish, step::kDistribute, finish_screen},
};

// What a pass tells the screen: the due-date reviews, and the steps it leaves out, listed on
// rows 12 to 21 (the latest ten) with their count on row 22.
class PassListener : public RunListener {
 public:
  // One listener is made per pass, so the count and the list start empty when a pass is run again.
  explicit PassListener(Session& session) : session_(session) {}

  // The step number is changed for the length of the review and then set back, so that an error is
  // reported under the stage it happened in.
  int review_due_date(RunJobGroup& group) override {
    set_step(step::kDueDateReview);
    const int due_day =
        peltra::review_due_date(session_.files.job_file(), group.header_record, group.due_day, session_.today_day);
    set_step(step::kPass);
    // The review took the screen: the lines left out stand again under the banner, to be read
    // at the key that ends the pass.
    if (skipped_ > 0) {
      show_scheduling_banner();
      show_left_out();
    }
    return due_day;
  }

  // The count covers every step left out, the list only the latest: after 12 calls, rows 12 to 21
  // show the 3rd to the 12th text and row 22 says 12.
  void step_skipped(const std::string& text) override {
    ++skipped_;
    shown_.push_back(text.substr(0, Screen::kCols - 1));
    if (shown_.size() > kShownLines) shown_.pop_front();
    show_left_out();
  }

  // After a pass that left steps out: the count and a key, so that the list is read.
  void wait_when_any_left_out() const {
    if (skipped_ == 0) return;
    console().screen().print_at(24, 1, std::to_string(skipped_) + " LEFT OUT -- Press Any Key to Continue");
    console().read_key();
  }

 private:
  static constexpr std::size_t kShownLines = 10;
  static constexpr int kFirstRow = 12;

  void show_left_out() const {
    Screen& screen = console().screen();
    for (std::size_t i = 0; i < kShownLines; ++i) {
      std::string line = i < shown_.size() ? shown_[i] : "";
      // Padding with blanks wipes whatever a longer text left in the row when the list moves up.
      line.resize(Screen::kCols - 1, ' ');
      screen.print_at(kFirstRow + static_cast<int>(i), 1, line);
    }
    screen.print_at(kFirstRow + static_cast<int>(kShownLines), 1, std::to_string(skipped_) + " LEFT OUT");
  }

  Session& session_;
  int skipped_ = 0;
  std::deque<std::string> shown_;
};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kPeltra, step::kStart, start, kScreens};

// Serves the ordinary ways out and the error trap alike, so it takes no Session and finds the
// table path in the common block.
void clear_schedule_stamp() {
  close_all_files();
  schedule::write_cleared_stamp(common_block().table_path());
}

// The stamp must be cleared first, because hand_over does not come back.
void leave_without_schedule(const std::string& program) {
  clear_schedule_stamp();
  hand_over(program);
}

Place start(Session& session) {
  // In the error trap, a stamp that cannot be written (the disk that failed) does not keep the
  // trap from reporting and handing back.
  set_schedule_stamp_clearer([] {
    try {
      clear_schedule_stamp();
    } catch (const ShopError&) {
    }
  });
  session.today = today();
  session.today_day = schedule::today_day_number(session.today);
  // The question screen sets a mode only for I; the answer N relies on this value.
  session.mode = Mode::kNormal;
  session.order = build_cost_center_order(read_finishing_order_for_update(common_block().table_path()));
  return Place::kStartQuestion;
}

Place start_question_screen(Session& session) {
  Screen& screen = console().screen();
  for (;;) {
    screen.clear();
    screen.print_at(10, 10, "<N>ormal Schedule, or <I>gnore Due Dates -->");
    const int key = console().read_key();
    if (key == 'I' || key == 'i') {
      session.mode = Mode::kIgnoreDueDates;
      return Place::kOpenFiles;
    }
    if (key == 'N' || key == 'n') return Place::kOpenFiles;
  }
}

Place open_files_screen(Session& session) {
  const CommonBlock& block = common_block();
  Screen& screen = console().screen();
  switch (session.files.open_availability_and_jobs(block.table_path(), block.data_path(), session.today)) {
    case ScheduleRunFiles::Opening::kNoAvailability:
      screen.clear();
      screen.print_at(10, 10, "NO HOURS AVAILABLE FOR TODAY: " + session.files.availability_name() +
                                  " IS MISSING OR INCOMPLETE");
      screen.print_at(12, 10, "Press Any Key to Continue");
      console().read_key();
      // Does not return, so control cannot run on into the next case; the same holds for the case
      // below.
      leave_without_schedule("SCHEDULE");
    case ScheduleRunFiles::Opening::kNoJobs:
      forms::show_message(10, 10, "NO JOBS IN FILE", kNoJobsPauseSeconds);
      leave_without_schedule("SCHEDULE");
    case ScheduleRunFiles::Opening::kOpened:
      break;
  }
  show_scheduling_banner();
  set_step(step::kLoadRun);
  session.files.open_job_lists();
  // Needs the order and day number set by start, and the job lists opened just above. The run is
  // built once and reused by later passes after a reset.
  session.run = std::make_unique<ScheduleRun>(session.files.load_inputs(session.order, session.today_day));
  return Place::kPass;
}

// The file calls bracket the pass, and end_pass takes the run as the pass left it. Where the pass
// stopped is kept in the session, because the menu names that job part and cost centre. The wait
// for a key comes before the return, since the menu clears the screen and the list of steps left
// out with it.
Place pass_screen(Session& session) {
  PassListener listener(session);
  session.files.begin_pass();
  session.stopped = session.run->run_pass(session.mode, listener);
  set_step(step::kEndPass);
  session.files.end_pass(*session.run);
  listener.wait_when_any_left_out();
  return session.stopped.finished ? Place::kFinish : Place::kMenu;
}

Place menu_screen(Session& session) {
  const int choice =
      cannot_schedule_menu(session.stopped.job_part_key, session.stopped.cost_center, session.mode);
  // Escape leaves without a reset; the other choices reset the run and the files first, even those
  // that go on to another program.
  if (choice == 0) leave_without_schedule("SCHEDULE");
  set_step(step::kReset);
  session.run->reset();
  session.files.reset(*session.run);
  if (choice == 6) leave_without_schedule("TORVANE");
  if (choice == 7) leave_without_schedule("BELMISK");
  // Only 1 to 5 get this far, so the menu's option numbers must stay equal to the mode numbers:
  // choice 4 runs the next pass in mode 4, an overtime pass.
  session.mode = static_cast<Mode>(choice);
  return Place::kPass;
}

// No Place is returned because hand_over ends the program's part; the schedule must be finished
// before it.
Place finish_screen(Session& session) {
  session.files.finish(*session.run, session.today);
  hand_over("ZENTHALO");
}

}  // namespace shop::peltra
