// The demo shop's maintenance file "MTNC.EST": every repair empty as the maintenance program
// makes it, and a few scheduled repairs of the presses and the cutter.
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/record_file.h"
#include "scheduling/lundari/maintenance_record.h"

namespace {

using shop::lundari::MaintenanceSchedule;

struct DemoRepair {
  int cost_center;
  int repair;
  MaintenanceSchedule schedule;
};

float clock(int hours, int minutes) { return static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f; }

const std::vector<DemoRepair> kRepairs = {
    // Every month, first Friday afternoon, all small offsets.
    {12, 1, {13, "CLEAN ROLLERS", {1, 5, clock(16, 0)}, {1, 5, clock(17, 30)}, 99}},
    // Every quarter from January, second Saturday morning.
    {14, 1, {21, "REPLACE BLANKETS", {2, 6, clock(8, 0)}, {2, 6, clock(12, 0)}, 1}},
    {14, 2, {13, "LUBRICATE GRIPPERS", {4, 5, clock(15, 0)}, {4, 5, clock(16, 15)}, 1}},
    // June only, third Saturday.
    {22, 1, {6, "SHARPEN KNIFE", {3, 6, clock(7, 30)}, {3, 6, clock(9, 15)}, 1}},
};

void write_maintenance_file(const std::string& dir) {
  shop::RecordFile file;
  shop::lundari::open_maintenance_file(file, dir);
  for (const DemoRepair& r : kRepairs) shop::lundari::write_repair(file, r.cost_center, r.repair, r.schedule);
  file.close();
}

const shop::demo::DemoShopPart kMaintenanceFilePart("60-maintenance-file", write_maintenance_file);

}  // namespace
