#pragma once
// What the demo shop's files of job groups share (the job file, the quote file, the history
// file): the customers as the jobs name them, the estimate every demo part carries, and the
// writing of a file of groups behind its record count.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records/job_group.h"
#include "common/records/record_file.h"

namespace shop::demo {

struct DemoCustomer {
  const char* code;
  const char* name;
  const char* address;
  const char* city;
};

inline const DemoCustomer kRiverside = {"RIVERSIDE", "RIVERSIDE DENTAL GROUP", "77 WATER STREET", "HAMILTON, OH 45011"};
inline const DemoCustomer kCornerstone = {"CORNER", "CORNERSTONE CHURCH", "15 CHAPEL LANE", "MASON, OH 45040"};
inline const DemoCustomer kMaple = {"MAPLE", "MAPLE LEAF BAKERY", "118 ORCHARD ROAD", "SPRINGDALE, OH 45246"};
inline const DemoCustomer kAcorn = {"ACORN", "ACORN INSURANCE AGENCY", "4410 MAIN STREET", "SPRINGDALE, OH 45246"};
inline const DemoCustomer kBlueJay = {"BLUEJAY", "BLUE JAY ATHLETIC CLUB", "2900 STADIUM DRIVE", "FAIRFIELD, OH 45014"};

// The part's quantity, final size (inches) and pages, on the demo shop's one paper: group 1/1,
// 23 x 35 stock cut grain same into 11.5 x 17.5 press sheets, one multiple, normal difficulty.
inline void set_demo_estimate(JobHeaderRecord& header, double quantity, double width,
                              double height, int pages) {
  header.final_quantity = quantity;
  header.final_size_first = static_cast<int>(scale_and_round(width, 100));
  header.final_size_second = static_cast<int>(scale_and_round(height, 100));
  header.pages = pages;
  header.multiples = 1;
  header.paper_group = 1;
  header.paper_sub_group = 1;
  header.stock = {23000, 35000};
  header.cutting_method = 'A';
  header.press = {11500, 17500};
  header.difficulty = 100;
}

// Bindery slot `slot` (from 0): one run of the operation over the quantity.
inline void set_demo_bindery(JobGroup& group, std::size_t slot, int operation, double count,
                             double quantity) {
  BinderySlot& s = group.bindery.slots[slot];
  s.operation = operation;
  s.counts[0] = count;
  s.quantities[0] = quantity;
  s.difficulty = 1;
  s.spoilage = 3;
}

// The customer as the part's ordering customer and ship-to address.
inline void set_demo_addresses(JobGroup& group, const DemoCustomer& customer) {
  const AddressBlock address{customer.name, customer.address, customer.city, ""};
  group.ordering_customer.customer = address;
  group.ship_to.ship_to = address;
}

// A file of `count` groups from record 2 on, each group_size records: every record zero bytes
// first, record 1 the count, then save_group(file, header_record, index) fills group `index`
// (from 0) and header bytes 30-31 are set to blanks, as the shop's quote and job programs keep
// them.
template <class SaveGroup>
void write_demo_groups(const std::string& path, std::size_t count, int group_size,
                       SaveGroup save_group) {
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  const auto groups = static_cast<std::int64_t>(count);
  const std::int64_t last_record = group_first_record(groups, group_size) + group_size - 1;
  std::fill(file.buffer().begin(), file.buffer().end(), 0);
  for (std::int64_t r = 1; r <= last_record; ++r) file.write(r);
  file.set(estimate_file_header::kRecordCount, static_cast<double>(last_record));
  file.write(1);
  for (std::int64_t g = 1; g <= groups; ++g) {
    const std::int64_t header = group_first_record(g, group_size);
    save_group(file, header, static_cast<std::size_t>(g - 1));
    file.read(header);
    file.set(job_header::kCustomerExtra, {' ', ' '});
    file.write(header);
  }
  file.close();
}

}  // namespace shop::demo
