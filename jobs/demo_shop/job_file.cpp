// The demo shop's job file "JBFILE.EST": a few jobs as the estimate programs and the job ticket
// program leave them, with their bindery slots and their hours record (the estimate's hours and
// some hours already worked). The season program of the church has three parts. The bindery
// slots use the demo shop's operations 1-5 of "BINDERY.EST": cut & trim, fold, saddle stitch,
// drill and pad.
#include <algorithm>
#include <string>
#include <vector>

#include "common/records/bindery_records.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "jobs/hours/cost_center_hours_record.h"
#include "standins/demo_shop/demo_shop.h"

namespace {

using shop::Field;
using shop::OpenKind;
using shop::RecordFile;

struct DemoCustomer {
  const char* code;
  const char* name;
  const char* address;
  const char* city;
};

const DemoCustomer kRiverside = {"RIVERSIDE", "RIVERSIDE DENTAL GROUP", "77 WATER STREET", "HAMILTON, OH 45011"};
const DemoCustomer kCornerstone = {"CORNER", "CORNERSTONE CHURCH", "15 CHAPEL LANE", "MASON, OH 45040"};
const DemoCustomer kMaple = {"MAPLE", "MAPLE LEAF BAKERY", "118 ORCHARD ROAD", "SPRINGDALE, OH 45246"};
const DemoCustomer kAcorn = {"ACORN", "ACORN INSURANCE AGENCY", "4410 MAIN STREET", "SPRINGDALE, OH 45246"};
const DemoCustomer kBlueJay = {"BLUEJAY", "BLUE JAY ATHLETIC CLUB", "2900 STADIUM DRIVE", "FAIRFIELD, OH 45014"};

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
};

void zero(RecordFile& file) { std::fill(file.buffer().begin(), file.buffer().end(), 0); }

void write_header(RecordFile& file, std::int64_t record, const DemoPart& part) {
  namespace h = shop::job_header;
  zero(file);
  file.set_text(h::kStatus, std::string(1, part.status));
  file.set_text(h::kCustomerCode, part.customer->code);
  file.set_text(h::kCustomerName, part.customer->name);
  file.set_text(h::kCustomerExtra, "  ");
  file.set_single(h::kJobNumber, part.job_number);
  file.set_single(h::kQuoteNumber, part.quote_number);
  file.set_text(h::kJobDate, part.job_date);
  file.set_text(h::kDueDate, part.due_date);
  file.set_text(h::kCompletionDate, part.status == 'C' ? "11-21-26" : "");
  file.set_text(h::kJobDescription, part.description);
  file.set_single(h::kFinalQuantity, part.quantity);
  file.set_hundredths(h::kFinalSizeFirst, part.width);
  file.set_hundredths(h::kFinalSizeSecond, part.height);
  file.set_int16(h::kPages, part.pages);
  file.set_int16(h::kMultiples, 1);
  file.set_int16(h::kPaperGroup, 1);
  file.set_int16(h::kPaperSubGroup, 1);
  file.set_biased_size(h::kStockAcross, 23);
  file.set_biased_size(h::kStockWith, 35);
  file.set_text(h::kStockDescription, "");
  file.set_text(h::kCuttingMethod, "A");
  file.set_biased_size(h::kPressAcross, 11.5);
  file.set_biased_size(h::kPressWith, 17.5);
  file.set_int16(h::kDifficulty, 100);
  file.set_int16(h::kFirstPress, part.first_press);
  file.set_int16(h::kSecondPress, part.second_press);
  file.set_int16(h::kNumberOfParts, part.number_of_parts);
  file.set_text(h::kInvoiceDescription, part.invoice);
  file.set_int16(h::kPartNumber, part.part_number);
  file.write(record);
}

void write_bindery_records(RecordFile& file, std::int64_t header, const DemoPart& part) {
  using namespace shop;
  for (int offset : {group_record::kBinderyFirst, group_record::kBinderySecond}) {
    zero(file);
    for (std::size_t i = 0; i < part.bindery.size(); ++i) {
      const int s = static_cast<int>(i + 1);
      const BinderySlotPlace place = bindery_slot_place(s);
      if (place.record_offset != offset) continue;
      const DemoBinderySlot& slot = part.bindery[i];
      if (slot.operation == 0) continue;
      file.set_int16(field_within(place.entry, bindery_slot_entry::kCountA), slot.count);
      file.set_int16(field_within(place.entry, bindery_slot_entry::kDifficulty), 100);
      file.set_single(field_within(place.entry, bindery_slot_entry::kQuantityA), slot.quantity);
      file.set_int16(field_within(place.entry, bindery_slot_entry::kSpoilage), 3);
      file.set_int16(field_within(place.entry, bindery_slot_entry::kOperationNumber), slot.operation);
    }
    if (offset == group_record::kBinderyFirst) {
      for (int i = 1; i <= bindery_slots_record::kOvertimePercentageCount; ++i) {
        file.set_int16(bindery_slots_record::overtime_percentage(i), 50);
      }
    } else {
      file.set_text(bindery_flags_record::kFlagsWithBlank, std::string(50, multiples_flags::kClear) + " ");
      file.set_text(bindery_second_record::kEstimatorInitials, "JRM");
      file.set_int16(bindery_second_record::kSalesmanNumber, 1);
    }
    file.write(group_record_number(header, offset));
  }
}

void write_customer_records(RecordFile& file, std::int64_t header, const DemoPart& part) {
  using namespace shop;
  zero(file);
  file.set_text(ordering_customer_record::kName, part.customer->name);
  file.set_text(ordering_customer_record::kAddress, part.customer->address);
  file.set_text(ordering_customer_record::kCityLine, part.customer->city);
  file.set_text(ordering_customer_record::kFourthLine, "");
  file.set_text(ordering_customer_record::kPurchaseOrder, part.purchase_order);
  file.write(group_record_number(header, group_record::kOrderingCustomer));
  zero(file);
  file.set_text(ship_to_record::kName, part.customer->name);
  file.set_text(ship_to_record::kAddress, part.customer->address);
  file.set_text(ship_to_record::kCityLine, part.customer->city);
  file.set_text(ship_to_record::kFourthLine, "");
  file.set_text(ship_to_record::kLabelText, "");
  file.write(group_record_number(header, group_record::kShipTo));
  zero(file);
  file.set_text(invoice_continuation_record::kContinuation, "");
  file.write(group_record_number(header, group_record::kInvoiceContinuation));
}

void write_hours_record(RecordFile& file, std::int64_t header, const DemoPart& part) {
  shop::HoursSlots slots{};
  for (const DemoHours& h : part.hours) {
    slots[h.slot] = {h.estimated_straight, h.estimated_overtime, h.to_date_straight, h.to_date_overtime};
  }
  zero(file);
  shop::encode_hours_record(slots, file.buffer());
  file.write(shop::group_record_number(header, shop::hours_record::kRecordOffset));
}

void write_job_file(const std::string& dir) {
  using namespace shop;
  RecordFile file;
  file.open(dir + std::string(kJobFileName), kJobFileRecordLength, OpenKind::Update);
  // Every record of every group first, zero bytes, so that the groups are whole.
  const auto groups = static_cast<std::int64_t>(kParts.size());
  const std::int64_t last_record = group_first_record(groups, kJobGroupSize) + kJobGroupSize - 1;
  zero(file);
  for (std::int64_t r = 1; r <= last_record; ++r) file.write(r);
  file.set_single(estimate_file_header::kRecordCount, static_cast<double>(last_record));
  file.write(1);
  for (std::int64_t g = 1; g <= groups; ++g) {
    const DemoPart& part = kParts[g - 1];
    const std::int64_t header = group_first_record(g, kJobGroupSize);
    write_header(file, header, part);
    write_bindery_records(file, header, part);
    write_customer_records(file, header, part);
    write_hours_record(file, header, part);
  }
  file.close();
}

const shop::demo::DemoShopPart kJobFilePart("41-job-file", write_job_file);

}  // namespace
