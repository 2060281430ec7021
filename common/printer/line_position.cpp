/*
 * Works out which line ends and blanks a text or a tab needs at the current column, leaving the
 * position alone until the caller commits the new column with move_to.
 */
#include "common/printer/line_position.h"

namespace shop {

LinePosition::Laid LinePosition::lay_out(std::string_view text) const {
  Laid laid;
  laid.bytes.reserve(text.size() + 2);
  int column = column_;
  for (const char c : text) {
    if (c == '\r') {
      column = 1;
    } else if (c != '\n') {
      // Tested before a character is placed, so at width 80 a text of exactly 80 characters gets
      // no line end; the 81st brings it.
      if (width_ != kUnlimitedWidth && column > width_) {
        laid.bytes += kLineEnd;
        column = 1;
      }
      ++column;
    }
    laid.bytes.push_back(c);
  }
  laid.column = column;
  return laid;
}

std::string LinePosition::tab_text(int column) const {
  if (column < 1) column = 1;
  // With width 80, column 81 becomes 1 and column 160 becomes 80.
  if (width_ != kUnlimitedWidth && column > width_) column = (column - 1) % width_ + 1;
  if (column < column_) return std::string(kLineEnd) + std::string(column - 1, ' ');
  return std::string(column - column_, ' ');
}

}  // namespace shop
