#pragma once
// One box label: 42 lines with the "from" block, the ship-to address, the job's description
// with the quantity in the box, the box's number of the number of boxes, and the reference
// text, purchase order and job number.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records/job_order_records.h"

namespace shop::quentaro {

constexpr int kLabelLines = 42;

// What "from" block the labels carry.
enum class LabelOption {
  kFromOurFirm = 1,       // the firm lines 1 to 3
  kPrePrinted = 2,        // the labels have it printed: the block stays blank
  kFromOrderingCustomer = 3,  // the job's ordering customer
};

struct BoxLabel {
  // The "from" block's three lines; none for pre-printed labels.
  std::vector<std::string> from;
  AddressBlock ship_to;
  std::string label_text;      // 10 characters, record +7
  std::string purchase_order;  // 10 characters, record +5
  std::string description;     // line one of the invoice description, 45 characters
  double job_number = 0;
  std::int64_t box = 0;
  std::int64_t quantity = 0;   // in this box
  std::int64_t boxes = 0;
};

// The label's lines, without line ends; a blank line holds one blank.
std::vector<std::string> box_label_lines(const BoxLabel& label);

// The lines after which the label asks for a page break, and the count of lines it adds then:
// after line 18 the count is set to 18; after each later one the lines written since.
struct LabelBreak {
  int after_line;
  bool sets_count;  // the count becomes after_line instead of growing
};
constexpr std::array<LabelBreak, 13> kLabelBreaks = {{
    {18, true}, {23, false}, {25, false}, {27, false}, {29, false}, {32, false}, {34, false},
    {36, false}, {38, false}, {39, false}, {40, false}, {41, false}, {42, false},
}};

}  // namespace shop::quentaro
