// The maintenance schedule LUNDARI on the demo shop, driven whole from the "SCHEDULE" menu: a
// scheduled repair looked at, the next one entered on both pages, and the way back.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// Repair r of cost centre c in "MTNC.EST": 50 bytes of record (c - 1) x 10 + r + 1.
std::string repair_bytes(const DemoShop& shop, int cost_center, int repair) {
  const std::size_t record = static_cast<std::size_t>((cost_center - 1) * 10 + repair + 1);
  return read_whole_file(shop.dir() / "MTNC.EST").substr((record - 1) * 50, 50);
}

TEST(MaintenanceSchedule, ARepairLookedAtAndTheNextEnteredFromTheScheduleMenu) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const std::string knife = repair_bytes(shop, 22, 1);
  RunResult r = shop.run("SCHEDULE",
                         "3"                                      // the maintenance schedule
                         "22{ENTER}"                              // cut & trim, repair 1
                         "{ENTER}{ENTER}"                         // both pages as they are: repair 2
                         "1oil guide rails{ENTER}" "299{ENTER}"   // description, all cutters
                         "3A"                                     // every month
                         "{ENTER}"
                         "144" "255"                              // the fourth week, Fridays
                         "314{ENTER}0{ENTER}15{ENTER}45{ENTER}"   // 14:00 to 15:45
                         "{ESC}{ESC}{ESC}")
                      .run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);

  const int menu = find_screen(r, "LUNDARI", "CHOOSE COST CENTER TO EDIT, <ESC>=Exit-->");
  ASSERT_GE(menu, 0) << dump(r);
  EXPECT_EQ(r.screens[menu].lines[6], " 4. VERTICAL CAMERA     20.                      36. BAND & BOX");
  const int knife_page = find_screen(r, "LUNDARI", "SHARPEN KNIFE", menu);
  ASSERT_GT(knife_page, menu) << dump(r);
  EXPECT_EQ(r.screens[knife_page].lines[5], " COST CENTER: CUT & TRIM");
  EXPECT_EQ(r.screens[knife_page].lines[9], "3. CHOOSE PERIOD IN WHICH REPAIR TAKES PLACE---> SPECIFIC MONTH");
  EXPECT_EQ(r.screens[knife_page].lines[13], "4. MONTH FOR REPAIR (Begin.month if quarterly)->  6");
  const int knife_times = find_screen(r, "LUNDARI", "7 HR. 30 MIN.", knife_page);
  ASSERT_GT(knife_times, knife_page) << dump(r);
  EXPECT_EQ(r.screens[knife_times].lines[15], "3. TIME OF DAY                          7 HR. 30 MIN.       9 HR. 15 MIN.");
  EXPECT_GT(find_screen(r, "SCHEDULE", "SCHEDULING MENU", knife_times), knife_times) << dump(r);

  // Repair 1 saved as it was; repair 2 as entered, its small letters stored as capitals.
  EXPECT_EQ(repair_bytes(shop, 22, 1), knife);
  const std::string expected = std::string("\x0d\x00", 2) + "OIL GUIDE RAILS     " + std::string("\x04\x00\x05\x00", 4) +
                               std::string("\x00\x00\x60\x41", 4) + std::string("\x04\x00\x05\x00", 4) +
                               std::string("\x00\x00\x7c\x41", 4) + std::string("\x63\x00", 2) + std::string(10, '\0');
  EXPECT_EQ(repair_bytes(shop, 22, 2), expected);
}

}  // namespace
}  // namespace shop::testing
