/*
 * Checks the title drawn at the top of the screen from the firm heading and colours in the common
 * block and from the current program. Each test sets the block and the program first, calls
 * show_screen_title and then reads the console's screen, because the title takes no arguments and
 * works on this shared state alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/current_program.h"
#include "common/frame/screen_title.h"
#include "common/runtime/test_runtime.h"

namespace shop {
namespace {

// gtest builds a new fixture for each test, so block values and screen contents do not carry over
// from one test to the next.
class ScreenTitle : public ::testing::Test {
 protected:
  TestRuntime runtime_;  // a block and a screen of the test's own
};

TEST_F(ScreenTitle, HeadingIsCentredOverTheUnderline) {
  struct Case {
    std::string heading;
    int column;
  };
  const Case cases[] = {
      {std::string(21, 'H'), 30},  // 40 - 10.5 = 29.5, the half to the even neighbour
      {std::string(23, 'H'), 28},  // 40 - 11.5 = 28.5
      {std::string(20, 'H'), 30},
      {std::string(79, 'H'), 1},   // never left of column 1
  };
  set_current_program(ProgramId::kOrtelan);
  // The cases share one screen, so each title also has to replace the one before it. For 79
  // characters, 40 - 39.5 = 0.5 rounds to 0 and is raised to column 1.
  for (const Case& c : cases) {
    common_block().set_text(slot::kFirmHeading, c.heading);
    show_screen_title();
    const Screen& screen = console().screen();
    EXPECT_EQ(screen.row_text(1), std::string(c.column - 1, ' ') + c.heading) << c.heading.size();
    EXPECT_EQ(screen.row_text(2), std::string(79, '_'));
    EXPECT_EQ(screen.row(), 3);
    EXPECT_EQ(screen.col(), 1);
  }
}

TEST_F(ScreenTitle, EmptyHeadingLeavesRowOneBlank) {
  set_current_program(ProgramId::kActual);
  common_block().set_text(slot::kFirmHeading, "");
  // Old text in row 1 shows that an empty heading still blanks the row.
  console().screen().print_at(1, 1, "OLD");
  show_screen_title();
  EXPECT_EQ(console().screen().row_text(1), "");
  EXPECT_EQ(console().screen().row_text(2), std::string(79, '_'));
}

TEST_F(ScreenTitle, MaintenanceProgramPutsItsNameAboveTheHeading) {
  set_current_program(ProgramId::kLundari);
  common_block().set_text(slot::kFirmHeading, std::string(21, 'H'));
  show_screen_title();
  const Screen& screen = console().screen();
  // The program's line is 21 characters long like the heading, so both begin in column 30, after
  // 29 blanks.
  EXPECT_EQ(screen.row_text(1), std::string(29, ' ') + "SCHEDULED MAINTENANCE");
  EXPECT_EQ(screen.row_text(2), std::string(29, ' ') + std::string(21, 'H'));
  EXPECT_EQ(screen.row_text(3), std::string(79, '_'));
  EXPECT_EQ(screen.row(), 4);
}

TEST_F(ScreenTitle, ColoursAreSetExceptWhereTheProgramKeepsItsOwn) {
  common_block().set_number(slot::kScreenForeground, 14);
  common_block().set_number(slot::kScreenBackground, 1);
  console().screen().set_colors(7, 0);
  set_current_program(ProgramId::kHaskiro);
  show_screen_title();
  // Cell (10, 10) lies clear of the title's text and shows the colours of the cleared screen. The
  // 7 on 0 set beforehand must survive here, while the next program takes 14 on 1 from the block.
  EXPECT_EQ(console().screen().cell(10, 10).attr, 0x07);
  set_current_program(ProgramId::kOrtelan);
  show_screen_title();
  EXPECT_EQ(console().screen().cell(10, 10).attr, 0x1e);
}

TEST_F(ScreenTitle, ColoursBeyondAByteAreHeldToIt) {
  struct Case {
    float foreground;
    float background;
    std::uint8_t attribute;
  };
  // 255 gives 0x0f from its low four bits and 0x80 for blinking; with background 1 that is 0x9f.
  // Infinity ends as 0 and is not held to 255, which would give 0x70.
  const Case cases[] = {
      {3e38f, 1, 0x9f},  // 255: blinking (16 and up) white on blue
      {-5, 3e38f, 0x70},  // 0 on 255 (the background takes its low three bits)
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0x00},
  };
  set_current_program(ProgramId::kOrtelan);
  for (const Case& c : cases) {
    common_block().set_number(slot::kScreenForeground, c.foreground);
    common_block().set_number(slot::kScreenBackground, c.background);
    show_screen_title();
    EXPECT_EQ(console().screen().cell(10, 10).attr, c.attribute) << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace shop
