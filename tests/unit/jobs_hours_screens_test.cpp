// The hours entry screens: what a line edit does to hours_table, which lines can be chosen, and
// how the screens follow one another.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/frame/current_program.h"
#include "common/runtime/test_runtime.h"
#include "jobs/actual/hours_job.h"
#include "jobs/actual/hours_screens.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "tests/unit/jobs_test_files.h"

namespace shop {
namespace {

using namespace shop::actual;

// The key script ran out: the test runtime ends the program there.
using KeysRanOut = ProgramEnded;

// Job 26087's text part: press 2 only; bindery slots 1 (operation 1), 2 (free) and 3
// (operation 3, final).
HoursJob test_job() {
  HoursJob job;
  job.customer_name = "CORNERSTONE CHURCH  ";
  job.customer_code = "CORNER   ";
  job.job_number = 26087;
  job.description = "PROGRAM TEXT 24 PAGES    ";
  job.due_date = "01/08/27";
  job.cost_centers.first_press = 2;
  job.cost_centers.second_press = 0;
  // Indexes 1 to 3 are bindery slots, and a 0 marks a slot as free. The hours of bindery slot n
  // are at 13 + n, so slot 3 uses job.hours[16].
  job.cost_centers.operation[1] = 1;
  job.cost_centers.operation[2] = 0;
  job.cost_centers.operation[3] = 3;
  // The arguments are the S.T. and O.T. estimates, then the S.T. and O.T. hours to date. This line
  // shows as 6.00, 1.00, 4.50 and 1.00.
  job.hours[1].stored = testing::slot_hours(6, 1, 4.5f, 1);
  job.hours[12].stored = testing::slot_hours(6, 2, 327, 0);
  job.hours[29].stored = testing::slot_hours(0.5f, 0, 0, 0);
  // Negative estimates are how a final slot is stored; the hours to date stay positive.
  job.hours[16].stored = testing::slot_hours(-1, -1.5f, 1, 0);
  return job;
}

CostCenterNames test_names() {
  CostCenterNames names;
  // Names are filed by cost centre number: press p reads 11 + p, so press 2 reads 13, and
  // operation n reads 21 + n, so operations 1 and 3 read 22 and 24. Step and repeat has 51.
  names.set(1, "TYPESETTING");
  names.set(13, "2-COLOR 19X25       ");
  names.set(22, "CUTTING             ");
  names.set(24, "SADDLE STITCHING    ");
  names.set(51, "STEP & REPEAT");
  return names;
}

class HoursScreens : public ::testing::Test {
 protected:
  TestRuntime runtime_;

  HoursScreens() : job_(test_job()), names_(test_names()) {
    set_current_program(ProgramId::kActual);
    testing::set_test_block("");
  }

  static void use_keys(const std::string& keys) {
    ScriptedBackendOptions options;
    options.keys = keys;
    console().set_backend(std::make_unique<ScriptedBackend>(options));
  }
  static std::string row(int r) { return console().screen().row_text(r); }

  // The screen is drawn before the script is installed, so the keys serve the edit alone. The edit
  // changes job_ in place, and a second call continues from the first one's result.
  void edit(HoursScreen screen, int line, const std::string& keys) {
    draw_hours_screen(screen, job_, names_);
    use_keys(keys);
    edit_hours_line(screen, line, job_);
  }

  HoursJob job_;
  CostCenterNames names_;
};

TEST_F(HoursScreens, ALineEditAddsToTheAddedAndToDateHoursAndSetsTheFinalMark) {
  // The line is what the user picks and the slot is where its hours lie in job.hours; stored holds
  // the four values expected after the edit.
  struct Case {
    const char* what;
    HoursScreen screen;
    int line;
    std::string keys;
    int slot;
    float added_straight, added_overtime;
    SlotHours stored;
    char shown_at_75;
  };
  // A script answers three prompts: straight time, overtime and the final flag. In the second case
  // .25 raises 4.5 to 4.75, the empty overtime adds 0, and F turns the estimates 6 and 1 into -6
  // and -1. The flag letter needs no ENTER after it.
  const Case cases[] = {
      {"overtime on step and repeat", HoursScreen::kPreparation, 12, "{ENTER}1.5{ENTER}{ENTER}", 29, 0, 1.5f,
       testing::slot_hours(0.5f, 0, 0, 1.5f), ' '},
      {"F marks both estimates", HoursScreen::kPreparation, 1, ".25{ENTER}{ENTER}F", 1, 0.25f, 0,
       testing::slot_hours(-6, -1, 4.75f, 1), 'F'},
      {"lower-case f is taken as F", HoursScreen::kPreparation, 1, "{ENTER}{ENTER}f", 1, 0, 0,
       testing::slot_hours(-6, -1, 4.5f, 1), 'F'},
      {"an estimate of 0 cannot be final", HoursScreen::kPreparation, 2, "{ENTER}{ENTER}F", 2, 0, 0,
       SlotHours{}, ' '},
      {"X clears the mark", HoursScreen::kBindery, 3, "{ENTER}{ENTER}X", 16, 0, 0,
       testing::slot_hours(1, 1.5f, 1, 0), ' '},
      {"an empty flag leaves it", HoursScreen::kBindery, 3, "{ENTER}{ENTER}{ENTER}", 16, 0, 0,
       testing::slot_hours(-1, -1.5f, 1, 0), 'F'},
      {"text without a number adds 0", HoursScreen::kPreparation, 1, "AB{ENTER}-{ENTER}{ENTER}", 1, 0, 0,
       testing::slot_hours(6, 1, 4.5f, 1), ' '},
      {"a function key ends the entry", HoursScreen::kPreparation, 1, "2{F2}{ENTER}{ENTER}", 1, 2, 0,
       testing::slot_hours(6, 1, 6.5f, 1), ' '},
  };
  for (const Case& c : cases) {
    // Several cases edit slot 1, so a fresh job keeps the 4.75 of one case from becoming the start
    // of the next.
    job_ = test_job();
    edit(c.screen, c.line, c.keys);
    const HoursTableSlot& slot = job_.hours[c.slot];
    EXPECT_EQ(slot.stored, c.stored) << c.what;
    EXPECT_FLOAT_EQ(slot.added_straight, c.added_straight) << c.what;
    EXPECT_FLOAT_EQ(slot.added_overtime, c.added_overtime) << c.what;
    EXPECT_EQ(console().screen().cell(5 + c.line, 75).ch, c.shown_at_75) << c.what;
  }
}

TEST_F(HoursScreens, EntriesOnOneLineAccumulate) {
  edit(HoursScreen::kPreparation, 1, "3{ENTER}{ENTER}{ENTER}");
  // The job is not reset here: 4.5 + 3 - 1 gives 6.5 to date, and 3 - 1 gives 2 added. A negative
  // entry is accepted as a correction while the total stays at 0 or above.
  use_keys("-1{ENTER}{ENTER}{ENTER}");
  edit_hours_line(HoursScreen::kPreparation, 1, job_);
  EXPECT_FLOAT_EQ(job_.hours[1].added_straight, 2);
  EXPECT_FLOAT_EQ(job_.hours[1].stored.to_date_straight, 6.5f);
  // The cut covers four fields: S.T. and O.T. to date, then S.T. and O.T. added.
  EXPECT_EQ(row(6).substr(33, 27), "  6.50   1.00   2.00   0.00");
}

TEST_F(HoursScreens, AnEntryThatWouldTakeTheToDateHoursOutOfTheRecordIsTakenAgain) {
  // Press line 1 has 327.00 hours to date: 1 more would not fit; 0.67 does.
  draw_hours_screen(HoursScreen::kPresses, job_, names_);
  use_keys("1{ENTER}");
  // The exception proves the repeat: after the refused 1 the edit asks again and finds no more
  // keys. The refused entry must leave the stored hours at 327.
  EXPECT_THROW(edit_hours_line(HoursScreen::kPresses, 1, job_), KeysRanOut);
  EXPECT_NE(row(22).find(kHoursOutOfRangeMessage), std::string::npos);
  EXPECT_FLOAT_EQ(job_.hours[12].stored.to_date_straight, 327);

  // The 1 is refused and .67 taken for straight time; -1 is refused and an empty entry taken for
  // overtime; the last ENTER leaves the flag.
  use_keys("1{ENTER}.67{ENTER}-1{ENTER}{ENTER}{ENTER}");
  edit_hours_line(HoursScreen::kPresses, 1, job_);
  EXPECT_FLOAT_EQ(job_.hours[12].stored.to_date_straight, 327.67f);
  EXPECT_FLOAT_EQ(job_.hours[12].added_straight, 0.67f);
  EXPECT_FLOAT_EQ(job_.hours[12].stored.to_date_overtime, 0);  // -1 below 0 refused, then nothing
  // The accepted entry has also cleared the message from row 22.
  EXPECT_EQ(row(22), "");

  // .7, less .1, less the .6 left: taken, although the binary sum ends a hair below 0.
  use_keys(".7{ENTER}{ENTER}{ENTER}-.1{ENTER}{ENTER}{ENTER}-.6{ENTER}{ENTER}{ENTER}");
  // One script feeds all three edits, three prompts to an edit.
  for (int i = 0; i < 3; ++i) edit_hours_line(HoursScreen::kPreparation, 2, job_);
  EXPECT_EQ(row(22), "");
  // Comparing in whole hundredths ignores the tiny remainder that the float sums may leave.
  EXPECT_EQ(hours_in_hundredths(job_.hours[2].added_straight), 0);
  EXPECT_EQ(hours_in_hundredths(job_.hours[2].stored.to_date_straight), 0);
}

TEST_F(HoursScreens, DrawsTheLinesAndLeavesEmptyOnesBlank) {
  draw_hours_screen(HoursScreen::kPreparation, job_, names_);
  EXPECT_EQ(row(6), " 1 TYPESETTING       6.00   1.00   4.50   1.00   0.00   0.00");
  EXPECT_EQ(row(17), "12 STEP & REPEAT     0.50   0.00   0.00   0.00   0.00   0.00");
  draw_hours_screen(HoursScreen::kPresses, job_, names_);
  EXPECT_EQ(row(6), " 1 2-COLOR 19X25     6.00   2.00 327.00   0.00   0.00   0.00");
  EXPECT_EQ(row(7), "");  // no second press
  draw_hours_screen(HoursScreen::kBindery, job_, names_);
  // Slot 14 has no hours, yet its operation is set, so the line is drawn. The blanks after the
  // name also show that the row goes on, since row texts end at their last visible character.
  EXPECT_EQ(row(6).substr(0, 18), " 1 CUTTING" + std::string(8, ' '));
  EXPECT_EQ(row(7), "");  // a free bindery slot
  // A final slot shows its S.T. estimate as its absolute value and its O.T. estimate as stored.
  EXPECT_EQ(row(8), " 3 SADDLE STITCHIN   1.00  -1.50   1.00   0.00   0.00   0.00" + std::string(14, ' ') + "F");
}

TEST_F(HoursScreens, EmptyLinesCannotBeChosenAndTheScreensGoOnByAnEmptyEntry) {
  // Screen 1 -> screen 2: "2" (no second press) and "3" (no such line) are ignored, "1" edits
  // the first press; screen 3: an empty entry and the free slot 2 are ignored, "3" edits slot
  // 3; ESC leaves.
  use_keys("{ENTER}231{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}2{ENTER}3{ENTER}{ENTER}.5{ENTER}{ENTER}{ESC}");
  enter_actual_hours(job_, names_);
  // Slots 13 and 15 belong to the missing second press and the free bindery slot 2, and must stay
  // untouched by the refused choices.
  EXPECT_EQ(job_.hours[13].stored, SlotHours{});
  EXPECT_FLOAT_EQ(job_.hours[16].added_overtime, 0.5f);
  EXPECT_EQ(job_.hours[15].stored, SlotHours{});
}

TEST_F(HoursScreens, EscapeOnTheFirstScreenLeavesAtOnce) {
  use_keys("{ESC}");
  enter_actual_hours(job_, names_);
  EXPECT_EQ(row(20).substr(0, 50), "  NUMBER = CHANGE, <ENTER>=NEXT, <ESC>=EXIT------>");
}

}  // namespace
}  // namespace shop
