// The screen runner: a small program of three screens run whole in the test runtime under the
// variant rows of the programs whose error traps resume them, to show that a disk message box
// and a printer prompt answered "A" go on at the screen the program's table names, and that a
// continuation without a row hands over to the menu program.
#include "common/runner/screen_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/forms/prompt_line.h"
#include "common/frame/hand_over.h"
#include "common/printer/printer.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"

namespace shop {
namespace {

enum class Place { kMenu, kSave, kPrint };

struct Session {};

// How often the menu was drawn in the last run.
int g_menus_shown = 0;

// ESC leaves for KALUMER; 1 saves a record of "QTFILE.EST"; 2 prints a line.
Place menu(Session&) {
  ++g_menus_shown;
  console().screen().clear();
  for (;;) {
    const FieldEntry entry = forms::ask({"1=SAVE, 2=PRINT, <ESC>=Exit-->"}, 1);
    if (forms::escaped(entry)) hand_over("KALUMER");
    if (entry.text == "1") return Place::kSave;
    if (entry.text == "2") return Place::kPrint;
  }
}

Place save(Session&) {
  RecordFile file;
  file.open(common_block().data_path() + "QTFILE.EST", kJobFileRecordLength, OpenKind::Update);
  file.buffer()[0] = 'Q';
  file.write(2);
  return Place::kMenu;
}

Place print(Session&) {
  printer().print("A LINE OF THE REPORT");
  printer().new_line();
  return Place::kMenu;
}

Place start(Session&) { return Place::kMenu; }

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kMenu, 200, menu}, {Place::kSave, 300, save}, {Place::kPrint, 400, print}};
constexpr ResumeRow<Place> kResume[] = {{Continuation::kMainMenu, Place::kMenu},
                                        {Continuation::kJobStatusMenu, Place::kMenu}};

class ScreenRunner : public ::testing::Test {
 protected:
  ProgramOutcome run(ProgramId id, const std::string& keys) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, 3);
    block.set_text(slot::kDataPath, rt_.dir());
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    g_menus_shown = 0;
    const ProgramScreens<Session, Place> program{id, 100, start, kScreens, kResume};
    return rt_.run([&program] { run_program(program); });
  }
  int screens_with(const std::string& text) {
    int n = 0;
    for (const DumpedScreen& s : rt_.screens()) n += s.text().find(text) != std::string::npos;
    return n;
  }

  TestRuntime rt_;
};

TEST_F(ScreenRunner, TheDiskMessageBoxGoesOnAtTheProgramsMainMenu) {
  set_disk_prompt_path("A:\\");
  rt_.inject_disk_fault({"QTFILE.EST", FileOperation::kWrite, err::kDiskNotReady});
  // The save fails with the disk not ready: the message box, ENTER on "Ok", the menu again; a
  // second save goes through.
  const ProgramOutcome outcome = run(ProgramId::kFendrima, "1{ENTER}1{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  EXPECT_GE(screens_with("A:\\ Is Not Available or No Disk Inserted"), 1);
  EXPECT_EQ(g_menus_shown, 3);  // the first, the one after the box, the one after the save
  RecordFile file;
  file.open(rt_.file("QTFILE.EST"), kJobFileRecordLength, OpenKind::SharedRead);
  file.read(2);
  EXPECT_EQ(file.buffer()[0], 'Q');
  EXPECT_EQ(file.record_count_from_length(), 2);
}

TEST_F(ScreenRunner, APrinterPromptAnsweredAbortGoesOnWhereTheVariantSays) {
  rt_.env().set_variable("SHOP_PRINTER_FAULTS", "25:1");
  const ProgramOutcome outcome = run(ProgramId::kDeskora, "2a{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  EXPECT_GE(screens_with("PRINTER ERROR - CHECK PRINTER OUT"), 1);
  EXPECT_EQ(rt_.printed(), "");
  EXPECT_EQ(g_menus_shown, 2);  // the menu, and the menu again after "a"
}

TEST_F(ScreenRunner, AContinuationWithoutARowHandsOverToTheMenuProgram) {
  // The job activity report goes on at its exit step, which this program has no screen for.
  rt_.env().set_variable("SHOP_PRINTER_FAULTS", "25:1");
  const ProgramOutcome outcome = run(ProgramId::kMiranok, "2A");
  EXPECT_TRUE(outcome.handed_over_to("COST"));
}

TEST_F(ScreenRunner, AnyOtherFailureTakesTheCommonCourse) {
  rt_.inject_disk_fault({"QTFILE.EST", FileOperation::kWrite, err::kDiskFull});
  const ProgramOutcome outcome = run(ProgramId::kFendrima, "1x");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  EXPECT_GE(screens_with("ERROR 61  IN LINE 300  OF FENDRIMA"), 1);
  EXPECT_EQ(g_menus_shown, 1);
}

}  // namespace
}  // namespace shop
