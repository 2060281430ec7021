// VOMIREK's own frame: what sort_selector selects, the timed pause by the time of day (also
// across midnight) and the status line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/console/console.h"
#include "sorting/sorter_frame.h"
#include "sorting/sorter_screens.h"
#include "sorting_fixtures.h"

namespace shop::testing::sort_tests {
namespace {

using sorting::SortSelection;

TEST(SortSelection, RoundsHalfToEven) {
  struct Case {
    float selector;
    SortSelection selection;
  };
  for (const Case& c : {Case{0, SortSelection::kNothing}, Case{0.5f, SortSelection::kNothing},
                        Case{1, SortSelection::kCustomers}, Case{1.4f, SortSelection::kCustomers},
                        Case{1.5f, SortSelection::kJobs}, Case{2.5f, SortSelection::kJobs},
                        Case{2.6f, SortSelection::kNothing}, Case{3, SortSelection::kNothing},
                        Case{-1, SortSelection::kNothing}}) {
    EXPECT_EQ(sorting::sort_selection(c.selector), c.selection) << c.selector;
  }
}

class PauseMinutes : public SortingTest {
 protected:
  // Restarts the clock at the given time of day (pauses still take no real time).
  void start_at(const char* time) {
    runtime_.env().set_variable("SHOP_NOW", time);
    reset_clock();
  }
};

TEST_F(PauseMinutes, EndsOnceMoreThanTheMinutesHavePassed) {
  struct Case {
    const char* start;
    double minutes;
    TimeOfDay end;
  };
  // The clock counts whole seconds and the pause ends only past its length.
  for (const Case& c : {Case{"09:30:00", 0.2, {9, 30, 13}}, Case{"09:30:00", 0.1, {9, 30, 7}},
                        Case{"23:59:55", 0.2, {0, 0, 8}}, Case{"23:59:59", 0.1, {0, 0, 6}},
                        Case{"12:00:00", 0, {12, 0, 1}}, Case{"12:00:00", -1, {12, 0, 0}}}) {
    SCOPED_TRACE(std::string(c.start) + " + " + std::to_string(c.minutes));
    start_at(c.start);
    pause_minutes(c.minutes);
    EXPECT_EQ(time_of_day(), c.end);
  }
}

TEST_F(SortingTest, StatusLineBlanksRowTwentyFiveInTheSharedColours) {
  common_block().set_number(slot::kScreenForeground, 14);
  common_block().set_number(slot::kScreenBackground, 1);
  Screen& screen = console().screen();
  screen.print_at(25, 1, std::string(80, '#'));
  sorting::status_line();
  EXPECT_EQ(screen.row_text(25), std::string(70, ' ') + std::string(10, '#'));
  EXPECT_EQ(screen.cell(25, 70).attr, make_attribute(14, 1));
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 71);
}

}  // namespace
}  // namespace shop::testing::sort_tests
