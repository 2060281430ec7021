/*
 * Lays out a box label as a fixed number of text lines, padding with blanks so that values start
 * at set columns. Lines that get no value stay a single blank.
 */
#include "shipping/labels/box_label.h"

#include "common/format/free_format.h"
#include "shipping/print_control/format_number.h"

namespace shop::quentaro {

namespace {

const std::string kBlankLine = " ";
const std::string kIndent(5, ' ');

// The text followed by blanks up to (not including) the column, counted from 1; a text that
// already reaches it is left as it is.
std::string up_to_column(std::string text, std::size_t column) {
  // Column 44 means 43 characters before it, so whatever is appended next starts in column 44. The
  // column must be at least 1.
  if (text.size() < column - 1) text.resize(column - 1, ' ');
  return text;
}

std::string in_mask(std::int64_t value, std::string_view mask) {
  double number = static_cast<double>(value);
  return pcf::format_number(number, mask);
}

}  // namespace

std::vector<std::string> box_label_lines(const BoxLabel& label) {
  std::vector<std::string> lines(kLabelLines, kBlankLine);
  const auto line = [&](int n) -> std::string& { return lines[static_cast<std::size_t>(n - 1)]; };

  for (std::size_t i = 0; i < label.from.size() && i < 3; ++i) {
    line(4 + 2 * static_cast<int>(i)) = kIndent + label.from[i];
  }
  line(14) = kIndent + label.ship_to.name;
  line(16) = kIndent + label.ship_to.address;
  line(18) = kIndent + label.ship_to.city_line;
  line(24) = kIndent + label.ship_to.fourth_line;
  // The cut at 34 includes the 8 leading blanks, which leaves 26 characters of description.
  line(28) = up_to_column((std::string(8, ' ') + label.description).substr(0, 34), 44) +
             in_mask(label.quantity, "######");
  line(33) = up_to_column(std::string(35, ' ') + in_mask(label.box, "####"), 46) +
             in_mask(label.boxes, "#######");
  // Nothing is cut here: label text over 13 characters pushes the purchase order past column 19.
  line(37) = up_to_column(up_to_column(kIndent + label.label_text, 19) + label.purchase_order, 36) +
             free_format(label.job_number);
  return lines;
}

}  // namespace shop::quentaro
