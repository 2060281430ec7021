// The job costing's posting of daily entries: each pass on a small part with its expected
// costing lines, the passes together, and the lines printed for what cannot be posted.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/printer/printer.h"
#include "jobs/korvine/posting.h"
#include "jobs/korvine/unable_to_post.h"
#include "tests/support/program_run.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::korvine {
namespace {

namespace line = costing_line;
using What = UnableToPost::What;

constexpr JobPartKey kKey{260871};  // job 26087, part index 1

// An entry of the part: its code, quantity, amount (the straight-time field), cost and flag.
DailyEntryRecord entry(float code, float quantity = 0, float amount = 0, float cost = 0, char flag = '*') {
  DailyEntryRecord e;
  e.entry_flag = flag;
  // A float holds whole numbers up to 16,777,216 exactly, so 260871 survives the cast and still
  // matches kKey when entries_of_part picks out the part's entries.
  e.job_part_key = static_cast<float>(kKey.value);
  e.operation_code = code;
  e.quantity = quantity;
  e.straight_hours = amount;
  e.cost = cost;
  return e;
}
DailyEntryRecord posted(float code, float cost) { return entry(code, 0, 0, cost, 'P'); }

// A part on press 2 only, with bindery operations 3 and 5 in slots 1 and 2.
CostingPart test_part() {
  CostingPart part;
  part.key = kKey;
  part.first_press = 2;
  part.operation(1) = 3;
  part.operation(2) = 5;
  part.stock_price = 40;
  return part;
}

// mask_press_rates and plate_prices are indexed by press first, with 0 used when the part has no
// such press. A price not set here counts as 0, which the ink codes 133 and 134 depend on.
CostingRates test_rates() {
  CostingRates r;
  r.camera_item_prices[1] = 0.5f;
  r.camera_item_prices[2] = 2;
  r.camera_item_prices[19] = 1.25f;
  r.camera_item_prices[108] = 4;
  r.mask_press_rates[0] = 1;
  r.mask_press_rates[2] = 3;
  r.mask_kind_factors[1] = 1.5f;
  r.mask_kind_factors[2] = 2;
  r.mask_material_prices[1] = 0.25f;
  r.mask_material_prices[24] = 5;
  r.plate_prices[2][1] = 12;
  r.plate_prices[2][3] = 20;
  r.plate_prices[0][2] = 7;
  r.black_ink_prices[1] = 3;
  r.black_ink_prices[4] = 6;
  r.colour_ink_prices[1] = 8;
  r.colour_ink_prices[6] = 10;
  r.varnish_price = 2.5f;
  return r;
}

// The actual materials of the lines named, every other line 0.
void expect_actual_materials(const CostingPart& part, const std::map<int, float>& expected) {
  for (int n = 1; n <= line::kCount; ++n) {
    const auto found = expected.find(n);
    EXPECT_FLOAT_EQ(part.line(n).actual_materials, found == expected.end() ? 0.0f : found->second) << "line " << n;
  }
}

TEST(Posting, MiscellaneousItemsOfExactly160To162TakeTheirAmounts) {
  CostingPart part = test_part();
  // Entries with quantity 0 count in full, so 161 makes 85.5 + 14.5 = 100 from the amounts alone.
  // The near misses 161.5, 160.01 and 1161 each carry 99, so one wrongly taken shows up in a
  // total.
  const std::vector<DailyEntryRecord> entries = {entry(161, 1, 85.5f), entry(160, 0, 12.25f), entry(162, 0, 30),
                                                 entry(161, 0, 14.5f), entry(161.5f, 0, 99), entry(160.01f, 0, 99),
                                                 entry(1161, 0, 99)};
  post_misc_items(part, entries);
  expect_actual_materials(part, {{line::kOutsideWork, 100}, {line::kExtraCharges, 12.25f}, {line::kDelivery, 30}});
}

TEST(Posting, CameraItemsArePricedIntoTheirCamerasLines) {
  CostingPart part = test_part();
  PostingQuantities q;
  // Code 1 sums to 16 at 0.50 and code 2 gives 3 at 2.00, so camera 1 gets 14. Code 19 falls to
  // camera 2 and 108 to camera 6, which fits 18 codes a camera. Codes 12.5 and 2.1 are refused for
  // their fraction, and 109 is already a mask code.
  const std::vector<DailyEntryRecord> entries = {entry(1, 10), entry(1, 6), entry(2, 3), entry(19, 4), entry(108, 2),
                                                 entry(12.5f, 100), entry(2.1f, 100), entry(109, 100)};
  post_camera_items(part, q, test_rates(), entries);
  EXPECT_FLOAT_EQ(q.camera_item(1), 16);
  EXPECT_FLOAT_EQ(q.camera_item(12), 0);
  expect_actual_materials(part, {{line::camera_line(1), 16 * 0.5f + 3 * 2}, {line::camera_line(2), 5},
                                 {line::camera_line(6), 8}});
}

TEST(Posting, MaskAndPlateCountsAreRoundedAtEveryEntry) {
  struct Case {
    std::vector<float> quantities;
    int count;
  };
  // Halves go to the even number, so 2.5 counts as 2. Rounding only the final sum would give 2
  // instead of 0 for the three halves, and 3 instead of 2 for the two 1.4s. A negative quantity is
  // counted too.
  const Case cases[] = {{{2.5f}, 2}, {{2.5f, 1.5f}, 4}, {{0.5f, 0.5f, 0.5f}, 0}, {{1.4f, 1.4f}, 2}, {{-3}, -3}};
  for (const Case& c : cases) {
    std::vector<DailyEntryRecord> masks;
    std::vector<DailyEntryRecord> plates;
    for (float quantity : c.quantities) {
      masks.push_back(entry(110, quantity));
      plates.push_back(entry(120, quantity));
    }
    masks.push_back(entry(110.5f, 7));  // not a whole code
    PostingQuantities q;
    CostingPart part = test_part();
    post_masks(q, masks);
    post_plates(part, q, CostingRates{}, plates);
    EXPECT_EQ(q.mask(110), c.count);
    EXPECT_EQ(q.plate(120), c.count);
  }
}

TEST(Posting, AMaskOrPlateCountBeyondTwoBytesStopsThePosting) {
  PostingQuantities q;
  CostingPart part = test_part();
  // The first entry fills the signed 16-bit count to its top, 32767. One more must raise the
  // overflow error and not wrap round to a negative count.
  const std::vector<DailyEntryRecord> entries = {entry(109, 32767), entry(109, 1)};
  try {
    post_masks(q, entries);
    FAIL() << "no overflow";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  const std::vector<DailyEntryRecord> plates = {entry(117, -32768), entry(117, -1)};
  EXPECT_THROW(post_plates(part, q, CostingRates{}, plates), ShopError);
}

TEST(Posting, MasksAndMaskMaterialsMakeTheStrippingLine) {
  CostingPart part = test_part();
  PostingQuantities q;
  const std::vector<DailyEntryRecord> entries = {entry(109, 2), entry(114, 3), entry(136, 4), entry(159, 2),
                                                 entry(136.5f, 50), entry(160, 50)};
  // post_masks only counts into q; post_mask_materials prices those counts together with the
  // materials, so it runs second and with the same q. The sum is 9 + 6 + 1 + 10 = 26. Code 136
  // uses material price 1 and 159 price 24, while 136.5 and 160 add nothing.
  post_masks(q, entries);
  post_mask_materials(part, q, test_rates(), entries);
  // Kind 1 side 1 at press 2's rate, kind 2 side 2 at the rate of press 0 (no second press),
  // each times its kind's factor, then the materials at their prices.
  expect_actual_materials(part, {{line::kStripping, 2 * 3 * 1.5f + 3 * 1 * 2 + 4 * 0.25f + 2 * 5}});
}

TEST(Posting, PlatesArePricedByKindAndSide) {
  CostingPart part = test_part();
  PostingQuantities q;
  // Code 117 is priced from plate_prices[2][1] and 119 from [2][3]. Code 121 is a second-side
  // plate, so it uses [0][2], as the part has no second press: 24 + 20 + 21 = 65.
  const std::vector<DailyEntryRecord> entries = {entry(117, 2), entry(119, 1), entry(121, 3), entry(117.5f, 9)};
  post_plates(part, q, test_rates(), entries);
  expect_actual_materials(part, {{line::kPlates, 2 * 12 + 1 * 20 + 3 * 7}});
}

TEST(Posting, PaperCountsBilledAndUnbilledSheets) {
  // Exactly 163 is billed: 2500 + 500 = 3000. A fraction after 163 makes the sheets unbilled, 100
  // + 7 = 107, so here a fraction sorts an entry and does not reject it.
  const std::vector<DailyEntryRecord> entries = {entry(163, 2500), entry(163, 500), entry(163.5f, 100),
                                                 entry(163.01f, 7), entry(164, 1000)};
  struct Case {
    float stock_price;
    float line_12;
  };
  // Without a price per 1,000 sheets the amount stored by an earlier costing stays.
  for (const Case c : {Case{40, 3000 * 40 / 1000.0f}, Case{0, 55.25f}}) {
    CostingPart part = test_part();
    part.stock_price = c.stock_price;
    // With a price the old amount is replaced, giving 3000 x 40 / 1000 = 120 and not 175.25; with
    // price 0 it must come through untouched.
    part.line(line::kFirstPress).actual_materials = 55.25f;
    PostingQuantities q;
    q.billed_sheets = 999;  // each posting counts afresh
    post_paper(part, q, entries);
    EXPECT_FLOAT_EQ(q.billed_sheets, 3000);
    EXPECT_FLOAT_EQ(q.unbilled_sheets, 107);
    expect_actual_materials(part, {{line::kFirstPress, c.line_12}});
  }
}

TEST(Posting, InksOfChargeableCodesArePricedIntoLine13) {
  CostingPart part = test_part();
  part.line(line::kSecondPress).actual_materials = 99;  // the inks start afresh
  const std::vector<DailyEntryRecord> entries = {
      entry(123, 2), entry(126, 1), entry(127, 0.5f), entry(132, 1), entry(135, 4),
      entry(133, 5), entry(134, 5),   // colour inks 7 and 8 have no price
      entry(130.5f, 9), entry(123.1f, 9)};
  post_inks(part, test_rates(), entries);
  expect_actual_materials(part, {{line::kSecondPress, 2 * 3 + 6 + 0.5f * 8 + 10 + 4 * 2.5f}});
}

TEST(Posting, BinderyMaterialsGoToTheSlotOfTheirOperationOrTheFirstFreeOne) {
  CostingPart part = test_part();
  part.line(line::bindery_line(1)).actual_materials = 99;  // the bindery lines start afresh
  std::vector<UnableToPost> unable;
  // The operation is the code less 163, so 166 is operation 3, 168 is 5 and 172 is 9. A small
  // fraction still counts here: 166.1 adds its 2 to the 10 of operation 3, but 166.5 is left out.
  const std::vector<DailyEntryRecord> entries = {entry(166, 0, 10), entry(168, 0, 4), entry(172, 0, 7),
                                                 entry(172, 0, 1), entry(166.5f, 0, 50), entry(166.1f, 0, 2)};
  post_bindery_items(part, entries, unable);
  // The second 172 entry must find the slot that the first one took, giving 7 + 1 = 8 on one line
  // and leaving slot 4 free.
  EXPECT_EQ(part.operation(3), 9);  // operation 9 took the third slot
  EXPECT_EQ(part.operation(4), 0);
  EXPECT_TRUE(unable.empty());
  expect_actual_materials(part, {{line::bindery_line(1), 12}, {line::bindery_line(2), 4}, {line::bindery_line(3), 8}});
}

TEST(Posting, BinderyMaterialsWithNoFreeSlotAreReportedNotLost) {
  CostingPart part = test_part();
  // With each slot holding the operation of its own number, 187 (operation 24) and 180 (operation
  // 17) have nowhere to go, while 170 finds operation 7 in slot 7.
  for (int s = 1; s <= kBinderySlotCount; ++s) part.operation(s) = s;
  std::vector<UnableToPost> unable;
  const std::vector<DailyEntryRecord> entries = {entry(187, 0, 6), entry(170, 0, 3), entry(180, 0, 1)};
  post_bindery_items(part, entries, unable);
  // The report names cost centres, which are the operation plus 21: 24 gives 45 and 17 gives 38.
  EXPECT_EQ(unable, (std::vector<UnableToPost>{{What::kBinderyMaterials, 45}, {What::kBinderyMaterials, 38}}));
  expect_actual_materials(part, {{line::bindery_line(7), 3}});
}

TEST(Posting, HoursOfPostedEntriesCostTheLineOfTheirCostCentre) {
  CostingPart part = test_part();
  part.line(line::kPlates).line_cost = 99;  // the costs start afresh
  std::vector<UnableToPost> unable;
  // The cost centre is the code less 1000; 1001.12 still goes to centre 1 and 1026.5 to centre 26.
  // Centre 13 is press 2, and 24 and 26 are operations 3 and 5, so these reach a line only through
  // the part's own press and slots. Code 163 is not an hours code and is skipped without a report.
  const std::vector<DailyEntryRecord> entries = {
      posted(1001, 20), posted(1001.12f, 5), posted(1011, 7), posted(1046, 3), posted(1013, 40),
      posted(1024, 11), posted(1026.5f, 2), entry(1001, 0, 1.5f, 99),  // flagged "*": no cost
      posted(1047, 1), posted(1012, 1), posted(1000, 1), posted(1030, 1), posted(163, 50)};
  post_hours(part, entries, unable);
  std::map<int, float> costs = {{1, 25}, {line::kPlates, 7}, {line::kStepAndRepeat, 3}, {line::kFirstPress, 40},
                                {line::bindery_line(1), 11}, {line::bindery_line(2), 2}};
  for (int n = 1; n <= line::kCount; ++n) {
    EXPECT_FLOAT_EQ(part.line(n).line_cost, costs.contains(n) ? costs[n] : 0.0f) << "line " << n;
  }
  // 47 has no line, press 1 (12) and operation 9 (30) are not the part's, 0 is no cost centre.
  EXPECT_EQ(unable, (std::vector<UnableToPost>{{What::kHours, 47}, {What::kHours, 12}, {What::kHours, 0},
                                               {What::kHours, 30}}));
}

TEST(Posting, TheBinderyPassGivesASlotItsOperationBeforeTheHoursAreCosted) {
  // The hours entry of operation 9 comes first in the file; the material entry that gives
  // operation 9 the free third slot comes after it.
  CostingPart part = test_part();
  PostingQuantities q;
  const std::vector<NumberedDailyEntry> file = {
      {2, posted(1030, 16)},
      {3, entry(172, 0, 7)},
      {4, [] { DailyEntryRecord other = posted(1001, 500); other.job_part_key = 260870; return other; }()},
      {5, entry(161, 0, 25)},
      {6, posted(1047, 1)},
      {7, entry(187, 0, 1)}};  // operation 24 takes the fourth slot
  const std::vector<DailyEntryRecord> own = entries_of_part(file, kKey);
  ASSERT_EQ(own.size(), 5u);
  // If the hours were costed before the bindery pass, centre 30 would find no slot for operation
  // 9, and its 16 would be reported as unposted.
  const std::vector<UnableToPost> unable = post_daily_entries(part, q, test_rates(), own);
  EXPECT_FLOAT_EQ(part.line(line::bindery_line(3)).line_cost, 16);
  EXPECT_FLOAT_EQ(part.line(1).line_cost, 0);  // the other part's hours
  EXPECT_EQ(part.operation(4), 24);
  expect_actual_materials(part, {{line::bindery_line(3), 7}, {line::bindery_line(4), 1}, {line::kOutsideWork, 25}});
  EXPECT_EQ(unable, (std::vector<UnableToPost>{{What::kHours, 47}}));
}

std::string printed_lines(JobPartKey key, const std::vector<UnableToPost>& unable) {
  testing::RecordsTempDir dir;
  Printer port;
  port.set_destination_setting(dir.file("out.prn"));
  print_unable_to_post(port, key, unable);
  port.close();
  return testing::read_whole_file(dir.file("out.prn"));
}

TEST(UnableToPost, EachEntryPrintsItsCostCentreJobAndPart) {
  const std::vector<UnableToPost> unable = {{What::kHours, 47}, {What::kBinderyMaterials, 45}};
  EXPECT_EQ(printed_lines(JobPartKey{260871}, unable),
            "COST CENTER:  47  UNABLE TO POST HOURS. JOB= 26087 \r\n"
            "PART:  1 \r\n"
            "COST CENTER:  45  UNABLE TO POST MATERIALS. JOB= 26087 \r\n"
            "PART:  1 \r\n");
  // Key 12340 ends in part index 0. The PART line is then blank but keeps its line break, so the
  // entry still takes two lines. Cost centre 0 is printed like the others.
  EXPECT_EQ(printed_lines(JobPartKey{12340}, {{What::kHours, 0}}),
            "COST CENTER:  0  UNABLE TO POST HOURS. JOB= 1234 \r\n\r\n");
  EXPECT_EQ(printed_lines(JobPartKey{12340}, {}), "");
}

}  // namespace
}  // namespace shop::korvine
