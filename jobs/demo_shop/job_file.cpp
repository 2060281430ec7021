// The demo shop's job file "JBFILE.EST": a few jobs as the estimate programs and the job ticket
// program leave them, with their bindery slots and their hours record (the estimate's hours and
// some hours already worked). The season program of the church has three parts. The bindery
// slots use the demo shop's operations 1-5 of "BINDERY.EST": cut & trim, fold, saddle stitch,
// drill and pad, and 14, round corner. The last jobs carry what the job costing reads as well:
// the stock's price, the estimated price, the miscellaneous lines and the estimate's material
// amounts; their hours are completed, and the bakery's holiday job has its stickers billed.
// The jobs after them are finished and billed, ready to ship: the bakery's go to its shop and
// its new east-side store, so that the packing slips and box labels have more than one ship-to
// address to print, and the walk-in's copies are picked up at the counter. The open jobs after
// them show the job status report cost centres complete, under way and not started, for other
// salesmen and classes.
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/job_group.h"
#include "jobs/demo_shop/demo_job_groups.h"

namespace {

using shop::demo::DemoCustomer;
using shop::demo::kAcorn;
using shop::demo::kBlueJay;
using shop::demo::kCornerstone;
using shop::demo::kMaple;
using shop::demo::kRiverside;

const DemoCustomer kWalkIn = {"WALK-IN", "WALK-IN CUSTOMER", "", ""};

// Where a job ships when not to the customer's own address.
const shop::AddressBlock kMapleEastStore = {"MAPLE LEAF BAKERY - EAST", "3300 KEMPER ROAD",
                                            "SHARONVILLE, OH 45241", "ATTN: STORE MANAGER"};
const shop::AddressBlock kCounterPickUp = {"PICK UP AT COUNTER", "", "", ""};

// One slot of the hours record: estimated S.T. and O.T., worked to date S.T. and O.T.
struct DemoHours {
  int slot;
  float estimated_straight, estimated_overtime, to_date_straight, to_date_overtime;
};

struct DemoBinderySlot {
  int operation;
  int count;
  float quantity;
};

// A miscellaneous line: class "O", "E" or "D", its charge, and whether it is for all multiples.
struct DemoMiscLine {
  char line_class;
  const char* description;
  double charge;
  bool for_all_multiples;
};

// The estimate's material amount of a costing line (record +11), and the amount an earlier
// costing found.
struct DemoMaterials {
  int line;
  double estimated, actual;
};

struct DemoPart {
  char status;
  const DemoCustomer* customer;
  float job_number;
  float quote_number;
  const char* job_date;
  const char* due_date;
  const char* description;
  float quantity;
  double width, height;  // final size, inches
  int pages;
  int first_press, second_press;
  int number_of_parts;
  int part_number;
  const char* invoice;
  const char* purchase_order;
  std::vector<DemoBinderySlot> bindery;
  std::vector<DemoHours> hours;
  // What the job costing reads; the parts before the costing jobs leave these at their defaults.
  float stock_price = 0;  // per 1,000 sheets
  double estimated_price = 0;
  int multiples = 1;
  std::vector<DemoMiscLine> misc = {};
  std::vector<DemoMaterials> materials = {};
  // Where it ships, when not to the customer's own address, and the text on its box labels.
  const shop::AddressBlock* ship_to = nullptr;
  const char* label_text = "";
  // The job class (0 = class A) and the salesman, for the job status report.
  int job_class = 0;
  int salesman = 1;
};

const std::vector<DemoPart> kParts = {
    {'*', &kRiverside, 26104, 1187, "12/01/26", "12/18/26", "NCR CLAIM FORMS 2-PART", 5000, 8.5, 11, 1,
     1, 0, 1, 1, "2-PART NCR CLAIM FORMS", "RD-4471",
     {{1, 1, 5000}, {5, 1, 100}},
     {{1, 1.5f, 0, 1.5f, 0}, {3, 0.5f, 0, 0.5f, 0}, {4, 0.5f, 0, 0.25f, 0}, {10, 0.75f, 0, 0, 0},
      {11, 0.25f, 0, 0, 0}, {12, 4, 0, 2.5f, 0}, {14, 0.5f, 0, 0, 0}, {15, 1, 0, 0, 0}}},
    {'*', &kCornerstone, 26087, 1179, "11/24/26", "01/08/27", "PROGRAM COVER 4/4 GLOSS", 1500, 8.5, 11, 4,
     3, 0, 3, 1, "SEASON PROGRAM 24 PAGES + COVER", "",
     {{1, 1, 1500}},
     {{1, 3, 0, 2, 0}, {2, 1, 0, 1, 0}, {3, 1.5f, 0, 0.75f, 0}, {4, 1.25f, 0, 1.25f, 0}, {10, 2, 0, 1, 0},
      {11, 1, 0, 0.5f, 0}, {29, 0.5f, 0, 0, 0}, {12, 2.5f, 0.5f, 0, 0}, {14, 0.75f, 0, 0, 0}}},
    {'B', &kCornerstone, 26087, 1179, "11/24/26", "01/08/27", "PROGRAM TEXT 24 PAGES", 1500, 8.5, 11, 24,
     2, 1, 3, 2, "SEASON PROGRAM 24 PAGES + COVER", "",
     {{2, 6, 1500}, {3, 1, 1500}, {1, 1, 1500}},
     {{1, 6, 1, 4.5f, 1}, {3, 3, 0, 3, 0}, {5, 2, 0, 1, 0}, {10, 3, 0, 1.5f, 0}, {11, 1.5f, 0, 0.75f, 0},
      {12, 6, 2, 3, 0}, {13, 1.5f, 0, 0, 0}, {14, 2, 0, 0, 0}, {15, 3, 0, 0, 0}, {16, 1, 0, 0, 0}}},
    {'S', &kCornerstone, 26087, 1179, "11/24/26", "01/08/27", "RESPONSE CARD INSERT", 1500, 4, 6, 2,
     4, 0, 3, 3, "SEASON PROGRAM 24 PAGES + COVER", "",
     {{1, 1, 1500}, {0, 0, 0}, {2, 1, 1500}},
     {{1, 0.5f, 0, 0.5f, 0}, {12, 1, 0, 1, 0}, {14, 0.25f, 0, 0, 0}, {16, 0.5f, 0, 0, 0}}},
    {'B', &kMaple, 26098, 1183, "11/30/26", "12/21/26", "BAKERY MENU 11X17 FOLDED", 2500, 11, 17, 2,
     2, 0, 1, 1, "BAKERY MENUS 11 X 17, FOLDED", "ML-0093",
     {{2, 1, 2500}, {1, 1, 2500}},
     {{1, 2, 0, 2, 0}, {2, 0.5f, 0, 0.5f, 0}, {4, 0.75f, 0, 0.75f, 0}, {10, 1, 0, 1, 0}, {11, 0.5f, 0, 0.5f, 0},
      {12, 3, 0, 1.25f, 0.75f}, {14, 1.5f, 0, 0, 0}, {15, 0.5f, 0, 0, 0}}},
    // Hours completed: every slot final.
    {'H', &kAcorn, 26111, 1190, "12/03/26", "12/14/26", "APPOINTMENT CARDS 2X3.5", 10000, 2, 3.5, 2,
     4, 0, 1, 1, "APPOINTMENT CARDS 2 X 3.5, 10000", "",
     {{1, 1, 10000}},
     {{1, -0.5f, 0, 0.5f, 0}, {12, -2, 0, 2.25f, 0}, {14, -0.75f, 0, 0.75f, 0}}},
    // Billed.
    {'C', &kBlueJay, 26050, 1160, "11/02/26", "11/20/26", "MEMBERSHIP CARDS", 800, 3.5, 2, 2,
     1, 0, 1, 1, "MEMBERSHIP CARDS, 800", "BJ-2210",
     {{1, 1, 800}},
     {{1, -1, 0, 1, 0}, {12, -1.5f, 0, 1.5f, 0}, {14, -0.5f, 0, 0.5f, 0}}},
    // The bakery's holiday job: its stickers billed, the hours of its catalog (part index 1)
    // completed.
    {'C', &kMaple, 26125, 1195, "12/02/26", "12/16/26", "BAG STICKERS 3 IN ROUND", 5000, 3, 3, 1,
     1, 0, 2, 1, "HOLIDAY CATALOG AND BAG STICKERS", "ML-0107",
     {{1, 1, 5000}},
     {{1, -0.5f, 0, 0.5f, 0}, {12, -1.5f, 0, 1.5f, 0}, {14, -0.5f, 0, 0.5f, 0}},
     38.50f, 246.00, 1, {}, {{12, 41.20, 41.20}, {13, 9.00, 9.00}}},
    {'H', &kMaple, 26125, 1195, "12/02/26", "12/16/26", "HOLIDAY CATALOG 16 PAGES", 2000, 8.5, 11, 16,
     3, 2, 2, 2, "HOLIDAY CATALOG AND BAG STICKERS", "ML-0107",
     {{1, 1, 2000}, {2, 4, 2000}, {3, 1, 2000}},
     {{1, -3, 0, 2.5f, 0}, {2, -1, 0, 1, 0}, {4, -1.5f, 0, 1, 0}, {5, -0.5f, 0, 0.5f, 0}, {10, -2, 0, 1.5f, 0},
      {11, -1, 0, 0.75f, 0}, {29, -0.5f, 0, 0.5f, 0}, {12, -5, -1, 4.5f, 0.5f}, {13, -2, 0, 1.5f, 0},
      {14, -0.75f, 0, 0.75f, 0}, {15, -2, 0, 1.25f, 0}, {16, -1.5f, 0, 0.5f, 0}},
     92.30f, 2865.00, 1,
     {{'O', "DIE CUT COVER", 185.00, false}, {'E', "RUSH CHARGE", 45.00, false},
      {'D', "DELIVERY TO STORE", 35.00, false}},
     {{4, 18.00, 0}, {5, 4.50, 0}, {10, 30.00, 0}, {11, 52.00, 0}, {12, 196.00, 0}, {13, 42.00, 0},
      {14, 0, 0}, {16, 14.00, 0}}},
    // Hours completed and ready to cost: two multiples of the card on the sheet.
    {'H', &kRiverside, 26130, 1198, "12/04/26", "12/17/26", "REMINDER POSTCARDS 4X6", 2500, 4, 6, 2,
     2, 0, 1, 1, "APPOINTMENT REMINDER POSTCARDS", "RD-4480",
     {{1, 1, 2500}, {14, 1, 2500}},
     {{1, -1, 0, 1, 0}, {11, -0.5f, 0, 0.5f, 0}, {12, -2.5f, 0, 2.75f, 0}, {14, -0.5f, 0, 0.5f, 0},
      {15, -0.75f, 0, 0.75f, 0}},
     121.50f, 612.00, 2,
     {{'O', "MAILING LIST MERGE", 60.00, false}, {'D', "DELIVERY", 25.00, true}},
     {{11, 13.50, 0}, {12, 64.00, 0}, {13, 12.00, 0}, {15, 6.00, 0}}},
    // Billed and ready to ship (billed jobs are in no job program's lists).
    {'C', &kMaple, 26120, 1199, "12/07/26", "12/22/26", "CATERING BROCHURE TRIFOLD", 1200, 8.5, 11, 2,
     1, 0, 1, 1, "CATERING BROCHURES, TRIFOLD", "ML-0101",
     {{2, 2, 1200}},
     {{1, -1, 0, 1, 0}, {12, -2, 0, 2, 0}, {14, -0.5f, 0, 0.5f, 0}},
     0, 0, 1, {}, {}, &kMapleEastStore, "FRAGILE"},
    {'C', &kMaple, 26121, 1200, "12/08/26", "12/23/26", "GIFT CERTIFICATES 3.5X8.5", 3000, 3.5, 8.5, 2,
     3, 0, 1, 1, "GIFT CERTIFICATES, NUMBERED", "ML-0102",
     {{1, 1, 3000}},
     {{1, -0.75f, 0, 0.75f, 0}, {12, -1.5f, 0, 1.5f, 0}, {14, -0.5f, 0, 0.5f, 0}},
     0, 0, 1, {}, {}, nullptr, "HOLIDAY"},
    {'C', &kWalkIn, 26115, 0, "12/09/26", "12/10/26", "COPIES 8.5X11 20LB WHITE", 250, 8.5, 11, 1,
     4, 0, 1, 1, "WALK-IN COPIES, NO ACCOUNT", "",
     {{1, 1, 250}},
     {{12, -0.25f, 0, 0.25f, 0}},
     0, 0, 1, {}, {}, &kCounterPickUp, "COUNTER"},
    // Open parts further on in their work, for the job status report. Their hours are all worked,
    // so that the scheduler finds nothing left of them: the reminders' preparation made final on
    // the hours screens (both estimates negated), the press and the bindery worked as estimated
    // but not yet closed.
    {'B', &kRiverside, 26140, 1194, "12/07/26", "01/15/27", "APPOINTMENT REMINDERS", 3000, 4.25, 5.5, 2,
     2, 0, 1, 1, "APPOINTMENT REMINDER CARDS, 3000", "RD-4502",
     {{1, 1, 3000}, {5, 1, 60}},
     {{1, -1, -0.25f, 1, 0.25f}, {3, -0.5f, 0, 0.5f, 0}, {10, -0.75f, 0, 0.75f, 0}, {11, -0.5f, 0, 0.5f, 0},
      {12, 3, 0, 3, 0}, {14, 0.5f, 0, 0.5f, 0}, {15, 0.75f, 0, 0.75f, 0}},
     0, 0, 1, {}, {}, nullptr, "", 2, 2},
    // Hours completed on a part kept as "S": every S.T. estimate negated, an O.T. estimate left
    // as it was; every cost centre is complete.
    {'S', &kAcorn, 26143, 1196, "12/08/26", "12/22/26", "BUSINESS CARDS 2-SIDED", 500, 3.5, 2, 2,
     1, 0, 1, 1, "BUSINESS CARDS, 2-SIDED, 500", "",
     {{1, 1, 500}, {4, 1, 500}},
     {{1, -1.5f, 0.5f, 1.5f, 0.5f}, {10, -0.5f, 0, 0.5f, 0}, {11, -0.25f, 0, 0.25f, 0}, {12, -2, 0, 2, 0},
      {14, -0.5f, 0, 0.5f, 0}, {15, -0.25f, 0, 0.25f, 0}},
     0, 0, 1, {}, {}, nullptr, "", 1, 3},
    // One press for both press runs, the first closed, the second worked but not closed.
    {'*', &kAcorn, 26147, 1199, "12/10/26", "01/22/27", "LETTERHEAD 2-COLOR", 5000, 8.5, 11, 1,
     2, 2, 1, 1, "LETTERHEAD 2-COLOR, 5000", "",
     {{1, 1, 5000}, {5, 1, 50}, {4, 1, 5000}},
     {{1, -1, 0, 1, 0}, {4, 0.5f, 0, 0.5f, 0}, {11, 0.5f, 0, 0.5f, 0}, {12, -2, 0, 2, 0}, {13, 1.5f, 0, 1.5f, 0},
      {14, 0.5f, 0, 0.5f, 0}, {15, 0.5f, 0, 0.5f, 0}, {16, 0.25f, 0, 0.25f, 0}},
     0, 0, 1, {}, {}, nullptr, "", 10, 2},
    // Taken in without estimates yet.
    {'*', &kBlueJay, 26152, 0, "12/14/26", "01/29/27", "RAFFLE TICKETS", 2000, 2, 5.5, 2,
     1, 0, 1, 1, "RAFFLE TICKETS, NUMBERED", "",
     {},
     {},
     0, 0, 1, {}, {}, nullptr, "", 1, 3},
};

// The records the job ticket program fills for a demo job; the others stay zero bytes.
constexpr auto kDemoRecords = [] {
  using namespace shop;
  namespace g = group_record;
  return group_table<JobGroup>(
      member_record(g::kHeader, &JobGroup::header, kJobHeaderTable),
      member_record(g::kBinderyFirst, &JobGroup::bindery, kBinderySlotsTable),
      member_record(g::kBinderySecond, &JobGroup::bindery, kBinderyFlagsTable),
      member_record(g::kBinderySecond, &JobGroup::staff, kPartStaffTable),
      member_record(g::kOrderingCustomer, &JobGroup::ordering_customer, kOrderingCustomerTable),
      member_record(g::kShipTo, &JobGroup::ship_to, kShipToTable),
      member_record(g::kInvoiceContinuation, &JobGroup::invoice_continuation,
                    kInvoiceContinuationTable),
      member_record(g::kHours, &JobGroup::hours, kCostCenterHoursTable));
}();

shop::JobHeaderRecord demo_header(const DemoPart& part) {
  shop::JobHeaderRecord h;
  h.status = part.status;
  h.customer_code = part.customer->code;
  h.customer_name = part.customer->name;
  h.job_number = part.job_number;
  h.quote_number = part.quote_number;
  h.job_date = part.job_date;
  h.due_date = part.due_date;
  h.completion_date = part.status == 'C' ? "11-21-26" : "";
  h.job_description = part.description;
  shop::demo::set_demo_estimate(h, part.quantity, part.width, part.height, part.pages);
  h.multiples = part.multiples;
  h.stock_price = part.stock_price;
  h.estimated_price = part.estimated_price;
  h.job_class = part.job_class;
  h.first_press = part.first_press;
  h.second_press = part.second_press;
  h.number_of_parts = part.number_of_parts;
  h.invoice_description = part.invoice;
  h.part_number = part.part_number;
  return h;
}

shop::JobGroup demo_group(const DemoPart& part) {
  using namespace shop;
  JobGroup group;
  group.header = demo_header(part);
  for (std::size_t i = 0; i < part.bindery.size(); ++i) {
    const DemoBinderySlot& demo = part.bindery[i];
    if (demo.operation == 0) continue;
    demo::set_demo_bindery(group, i, demo.operation, demo.count, demo.quantity);
  }
  group.bindery.overtime.fill(50);
  group.staff = {"JRM", part.salesman};
  demo::set_demo_addresses(group, *part.customer);
  if (part.ship_to) group.ship_to.ship_to = *part.ship_to;
  group.ship_to.label_text = part.label_text;
  group.ordering_customer.purchase_order = part.purchase_order;
  for (const DemoHours& h : part.hours) {
    group.hours.slots[h.slot] = {h.estimated_straight, h.estimated_overtime, h.to_date_straight,
                                 h.to_date_overtime};
  }
  for (std::size_t k = 0; k < part.misc.size(); ++k) {
    const DemoMiscLine& demo = part.misc[k];
    group.bindery.lines[k] = {demo.line_class, demo.description, demo.charge, 'N'};
    group.bindery.set_flag(shop::multiples_flags::misc_line_flag(static_cast<int>(k) + 1), demo.for_all_multiples);
  }
  for (const DemoMaterials& m : part.materials) {
    group.material_amounts.lines[static_cast<std::size_t>(m.line - 1)] = {m.estimated, m.actual};
  }
  return group;
}

// The records the costing jobs add: their miscellaneous lines and material amounts.
constexpr auto kDemoCostingRecords = [] {
  using namespace shop;
  namespace g = group_record;
  return group_table<JobGroup>(
      member_record(g::kMiscellaneous, &JobGroup::bindery, kMiscCostsTable),
      member_record(g::kCostingFirst, &JobGroup::material_amounts, kMaterialAmountsTable));
}();

void write_job_file(const std::string& dir) {
  using namespace shop;
  demo::write_demo_groups(dir + std::string(kJobFileName), kParts.size(), kJobGroupSize,
                          [](RecordFile& file, std::int64_t header, std::size_t index) {
                            const DemoPart& part = kParts[index];
                            const JobGroup group = demo_group(part);
                            kDemoRecords.save(file, header, group);
                            if (!part.misc.empty() || !part.materials.empty()) {
                              kDemoCostingRecords.save(file, header, group);
                            }
                          });
}

const shop::demo::DemoShopPart kJobFilePart("41-job-file", write_job_file);

}  // namespace
