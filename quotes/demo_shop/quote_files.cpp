// The demo shop's quote file "QTFILE.EST" and history file "HSTFILE.EST", in the data
// directory, as the quote and job programs of the shop leave them: a stored quote keeps records
// +0 to +9 of each part, a finished job all 13. The church's season program was quote 1179
// before it became job 26087 of the job file; the dental group's quote has its second part
// further down the file, behind another quote; one quote was deleted (its place kept, blank).
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/job_group.h"
#include "jobs/demo_shop/demo_job_groups.h"

namespace {

using shop::JobGroup;
using shop::demo::DemoCustomer;
using shop::demo::kAcorn;
using shop::demo::kBlueJay;
using shop::demo::kCornerstone;
using shop::demo::kMaple;
using shop::demo::kRiverside;

struct DemoMiscLine {
  const char* description;
  double charge;
};

struct DemoPart {
  char status;
  const DemoCustomer* customer;
  float job_number;
  float quote_number;
  const char* date;
  const char* description;
  float quantity;
  double width, height;  // final size, inches
  int pages;
  int number_of_parts;
  int part_number;
  const char* invoice_line_one;  // up to 45 characters
  const char* invoice_line_two;  // up to 60
  std::vector<int> bindery;      // operations of "BINDERY.EST" in slots 1, 2, ...
  std::vector<DemoMiscLine> misc;
  const char* ship_to;           // where this part goes (its own address), or nullptr
};

const char* const kSeason = "SEASON PROGRAM 24 PAGES + COVER";
const char* const kSeasonTwo = "SADDLE STITCHED, 1500 COPIES, DELIVERED TO THE CHURCH";
const char* const kDental = "APPOINTMENT CARDS AND RECALL POSTCARDS";
const char* const kDentalTwo = "TWO SIDES, 1/1 BLACK, CARDS TRIMMED TO 2 X 3.5";

const std::vector<DemoPart> kQuotes = {
    {'*', &kCornerstone, 0, 1179, "11/20/26", "PROGRAM COVER 4/4 GLOSS", 1500, 8.5, 11, 4, 3, 1,
     kSeason, kSeasonTwo, {1}, {{"DELIVERY", 35}}, nullptr},
    {'*', &kCornerstone, 0, 1179, "11/20/26", "PROGRAM TEXT 24 PAGES", 1500, 8.5, 11, 24, 3, 2,
     kSeason, kSeasonTwo, {2, 3, 1}, {{"PROOFS BY COURIER", 18}}, nullptr},
    {'*', &kCornerstone, 0, 1179, "11/20/26", "RESPONSE CARD INSERT", 1500, 4, 6, 2, 3, 3,
     kSeason, kSeasonTwo, {1}, {}, "CORNERSTONE CHURCH OFFICE"},
    {'*', &kMaple, 0, 1183, "11/27/26", "BAKERY MENU 11X17 FOLDED", 2500, 11, 17, 2, 1, 1,
     "BAKERY MENUS 11 X 17, FOLDED", "TWO COLOURS, HEAVY COVER STOCK", {2, 1}, {}, nullptr},
    {'*', &kRiverside, 0, 1188, "12/01/26", "APPOINTMENT CARDS 2X3.5", 5000, 2, 3.5, 2, 2, 1,
     kDental, kDentalTwo, {1}, {}, nullptr},
    // Deleted: the look-ups blanked its status, customer code and numbers.
    {' ', nullptr, 0, 0, "10/02/26", "RATE SHEET 8.5X11", 500, 8.5, 11, 1, 1, 1,
     "RATE SHEETS", "", {}, {}, nullptr},
    {'*', &kAcorn, 0, 1191, "12/04/26", "LETTERHEAD 2/0 24# BOND", 2000, 8.5, 11, 1, 1, 1,
     "AGENCY LETTERHEAD, TWO COLOURS", "RAISED INK LOGO, 24# BOND", {5}, {}, nullptr},
    {'*', &kRiverside, 0, 1188, "12/01/26", "RECALL POSTCARDS 4X6", 3000, 4, 6, 2, 2, 2,
     kDental, kDentalTwo, {1}, {{"MAILING LIST", 40}}, "RIVERSIDE DENTAL - NORTH"},
};

const char* const kSpring = "SPRING SCHEDULE CARDS AND POSTERS";
const char* const kSpringTwo = "CARDS 3.5 X 2 FOLDED, POSTERS 11 X 17 ON COVER STOCK";

const std::vector<DemoPart> kHistory = {
    {'C', &kBlueJay, 25980, 1140, "03/02/26", "SCHEDULE CARDS FOLDED", 4000, 3.5, 2, 4, 2, 1,
     kSpring, kSpringTwo, {2, 1}, {}, nullptr},
    {'C', &kBlueJay, 25980, 1140, "03/02/26", "SCHEDULE POSTERS 11X17", 200, 11, 17, 1, 2, 2,
     kSpring, kSpringTwo, {}, {{"DELIVERY", 25}}, "BLUE JAY CLUBHOUSE"},
    {'C', &kMaple, 25991, 1144, "03/18/26", "HOLIDAY MENU 8.5X14", 1000, 8.5, 14, 2, 1, 1,
     "HOLIDAY MENUS 8.5 X 14", "FOLDED TO 8.5 X 7", {2}, {}, nullptr},
    {'C', &kCornerstone, 26002, 1150, "04/06/26", "EASTER BULLETIN COVER", 800, 8.5, 11, 4, 2, 1,
     "EASTER BULLETINS", "COVER 4/4, INSERT 1/1", {2}, {}, nullptr},
    {'C', &kCornerstone, 26002, 1150, "04/06/26", "EASTER BULLETIN INSERT", 800, 8.5, 11, 2, 2, 2,
     "EASTER BULLETINS", "COVER 4/4, INSERT 1/1", {2}, {}, nullptr},
    {'I', &kAcorn, 26010, 1153, "04/20/26", "BUSINESS CARDS 2X3.5", 2000, 3.5, 2, 2, 1, 1,
     "BUSINESS CARDS, FOUR AGENTS", "PAID IN ADVANCE", {1}, {}, nullptr},
};

// Line one's first 25 characters go to the header, its rest and line two to record +8.
void set_invoice(JobGroup& group, const std::string& line_one, const std::string& line_two) {
  group.header.invoice_description = line_one.substr(0, std::min<std::size_t>(25, line_one.size()));
  group.invoice_continuation.line_one_tail = line_one.size() > 25 ? line_one.substr(25) : "";
  group.invoice_continuation.line_two = line_two;
}

JobGroup demo_group(const DemoPart& part) {
  using namespace shop;
  JobGroup group;
  JobHeaderRecord& h = group.header;
  h.status = part.status;
  if (part.customer) {
    h.customer_code = part.customer->code;
    h.customer_name = part.customer->name;
  }
  h.job_number = part.job_number;
  h.quote_number = part.quote_number;
  h.job_date = part.date;
  h.completion_date = part.status == 'C' ? "05-01-26" : "";
  h.job_description = part.description;
  shop::demo::set_demo_estimate(h, part.quantity, part.width, part.height, part.pages);
  h.first_press = 1;
  h.number_of_parts = part.number_of_parts;
  h.part_number = part.part_number;
  set_invoice(group, part.invoice_line_one, part.invoice_line_two);
  for (std::size_t i = 0; i < part.bindery.size(); ++i) {
    shop::demo::set_demo_bindery(group, i, part.bindery[i], 1, part.quantity);
  }
  for (std::size_t i = 0; i < part.misc.size(); ++i) {
    group.bindery.lines[i] = {'E', part.misc[i].description, part.misc[i].charge, 'N'};
  }
  group.bindery.overtime.fill(50);
  group.staff = {"JRM", 2};
  if (part.customer) {
    shop::demo::set_demo_addresses(group, *part.customer);
    if (part.ship_to) group.ship_to.ship_to.name = part.ship_to;
  }
  return group;
}

// The parts' groups, as many records a group as the file keeps.
void write_groups(const std::string& path, const std::vector<DemoPart>& parts, int group_size) {
  shop::demo::write_demo_groups(
      path, parts.size(), group_size,
      [&parts, group_size](shop::RecordFile& file, std::int64_t header, std::size_t index) {
        shop::kJobGroupRecords.save(file, header, demo_group(parts[index]), group_size);
      });
}

void write_quote_files(const std::string& dir) {
  write_groups(dir + std::string(shop::kQuoteFileName), kQuotes, shop::kQuoteGroupSize);
  write_groups(dir + std::string(shop::kHistoryFileName), kHistory, shop::kJobGroupSize);
}

const shop::demo::DemoShopPart kQuoteFilesPart("70-quote-files", write_quote_files);

}  // namespace
