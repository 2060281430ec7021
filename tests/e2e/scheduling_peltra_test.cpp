// The scheduler on the demo shop, driven whole from the "SCHEDULE" menu on Friday 18 December
// 2026: today's hours available written by BELMISK, PELTRA's normal schedule stopping at the
// re-schedule menu for the dentists' claim forms, which cannot start before 14:00, the choice of
// all available overtime, the finish with its lists and stamp, and the schedule print program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "scheduling/schedule_files/availability_file.h"
#include "scheduling/schedule_files/schedule_entry_file.h"
#include "scheduling/schedule_files/schedule_records.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

using schedule::ScheduleEntry;

std::vector<ScheduleEntry> entries(const DemoShop& shop, const std::string& name) {
  schedule::ScheduleEntryFile list;
  list.open((shop.dir() / name).string());
  return list.read_entries();
}

TEST(Scheduler, FromTheMenuThroughTheHoursAvailableALateJobAndOvertimeToTheFinish) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run("SCHEDULE",
                            "4"       // SCHEDULE: hours available in cost centers
                            "x"       // BELMISK: back to the menu
                            "2"       // the production schedule
                            "N"       // PELTRA: a normal schedule, which stops at the menu
                            "1"       // use all available overtime
                            "x"       // ZENTHALO: back to the menu
                            "{ESC}");
  run.env["SHOP_TODAY"] = "2026-12-18";
  const RunResult r = run.run();
  ASSERT_EQ(r.exit_status, 0) << dump(r);

  EXPECT_GE(find_screen(r, "BELMISK", "HOURS AVAILABLE FROM 12/18/26 WRITTEN TO AV261218.EST"), 0) << dump(r);
  const int menu = find_screen(r, "PELTRA", "RE-SCHEDULE");
  ASSERT_GE(menu, 0) << dump(r);
  EXPECT_EQ(r.screens[static_cast<std::size_t>(menu)].lines[1],
            " WORKING ON JOB  26104  IN COST CENTER  12 . CANNOT BE SCHEDULED");
  const int print = find_screen(r, "ZENTHALO", "THE SCHEDULE OF 12/18/2026 IS READY");
  ASSERT_GT(print, menu) << dump(r);
  EXPECT_NE(r.screens[static_cast<std::size_t>(print)].text().find("26 PIECES OF WORK IN PELTRA.EST"),
            std::string::npos);
  EXPECT_EQ(r.screens.back().program, "SCHEDULE");

  // The overtime pass from the start, every job afresh: the preparation departments, the
  // presses (the church text's second press and 2-color run into overtime), then the bindery in
  // the shop's finishing order; the cutter takes the church cover as the lead of its gang run
  // and leaves out the response card that runs along.
  const std::string fri = "20261218";
  const std::string mon = "20261221";
  const std::vector<ScheduleEntry> schedule = {
      {fri, 1, 1, 1, 0, 260870, 'N', 'N'},     {fri, 1, 1, 1.5f, 0, 260871, 'N', 'N'},
      {fri, 3, 1, 0.75f, 0, 260870, 'N', 'N'}, {fri, 4, 1, 0.25f, 0, 261040, 'N', 'N'},
      {fri, 5, 1, 1, 0, 260871, 'N', 'N'},     {fri, 10, 1, 0.75f, 0, 261040, 'N', 'N'},
      {fri, 10, 1, 1, 0, 260870, 'N', 'N'},    {fri, 10, 1, 1.5f, 0, 260871, 'N', 'N'},
      {fri, 11, 1, 0.25f, 0, 261040, 'N', 'N'}, {fri, 11, 1, 1, 0, 260870, 'N', 'N'},
      {fri, 11, 1, 0.75f, 0, 260871, 'N', 'N'}, {fri, 12, 1, 1.5f, 0, 261040, 'N', 'N'},
      {fri, 12, 1, 1.5f, 0, 260871, 'N', 'N'},  {fri, 13, 1, 1.75f, 0, 260980, 'N', 'N'},
      {fri, 13, 1, 0.75f, 4, 260871, 'N', 'N'}, {mon, 13, 1, 0.25f, 0, 260871, 'N', 'N'},
      {fri, 14, 1, 3, 0, 260870, 'N', 'N'},     {fri, 23, 1, 1.5f, 0, 260980, 'N', 'N'},
      {mon, 23, 1, 2, 0, 260871, 'N', 'N'},     {fri, 23, 1, 0.5f, 0, 260872, 'N', 'N'},
      {mon, 24, 1, 3, 0, 260871, 'N', 'N'},     {fri, 22, 1, 0.5f, 0, 261040, 'N', 'N'},
      {fri, 22, 1, 0.5f, 0, 260980, 'N', 'N'},  {fri, 22, 1, 0.75f, 0, 260870, 'Y', 'N'},
      {mon, 22, 1, 1, 0, 260871, 'N', 'N'},     {fri, 26, 1, 1, 0, 261040, 'N', 'N'},
  };
  EXPECT_EQ(entries(shop, "PELTRA.EST"), schedule);
  EXPECT_EQ(entries(shop, "CC12.EST"), (std::vector<ScheduleEntry>{schedule[11], schedule[12]}));
  EXPECT_EQ(entries(shop, "CC22.EST").size(), 4u);
  EXPECT_TRUE(entries(shop, "CC2.EST").empty());
  EXPECT_EQ(entries(shop, "DT261218.EST").size(), 22u);
  EXPECT_TRUE(entries(shop, "DT261219.EST").empty());  // Saturday: nothing worked

  RecordFile file;
  file.open((shop.dir() / "SCHDATE.EST").string(), schedule::schedule_stamp_record::kLength, OpenKind::SharedRead);
  file.read(2);
  EXPECT_EQ(file.get(schedule::schedule_stamp_record::kFinishDate), fri);
  file.close();
  file.open((shop.dir() / "AV261218.EST").string(), schedule::availability_record::kLength, OpenKind::Update);
  schedule::AvailabilityTable availability;
  availability.load(file);
  EXPECT_EQ(availability.at(1, 12).straight_booked, 3);
  EXPECT_EQ(availability.at(1, 13).overtime_booked, 4);
  // The horizontal camera shares the vertical camera's operator.
  EXPECT_EQ(availability.at(1, 4).shared_straight_booked, 1.25f);
}

}  // namespace
}  // namespace shop::testing
