/*
 * Keeps the text screen as one array of cells, row after row, which print() fills from the cursor
 * on in the colours current at that moment. locate(), print() and new_line() hold the cursor
 * within the screen, which is why print() can index the array without a check. Finished rows are
 * read back through cell() as text, hex or raw bytes.
 */
#include "common/console/screen.h"

#include <algorithm>
#include <cstdio>

namespace shop {

// Foreground 30 on background 1 gives blink 0x80 and colour 14, so 0x80 | 0x10 | 0x0e = 0x9e.
std::uint8_t make_attribute(int foreground, int background) {
  int blink = 0;
  if (foreground >= 16) {
    blink = 0x80;
    foreground -= 16;
  }
  return static_cast<std::uint8_t>(blink | ((background & 0x07) << 4) | (foreground & 0x0f));
}

Screen::Screen() { clear(); }

void Screen::set_colors(int foreground, int background) {
  attr_ = make_attribute(foreground, background);
}

void Screen::clear() {
  cells_.fill(Cell{' ', attr_});
  row_ = 1;
  col_ = 1;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

void Screen::print(std::string_view text) {
  for (char c : text) {
    cells_[(row_ - 1) * kCols + (col_ - 1)] = Cell{static_cast<std::uint8_t>(c), attr_};
    if (col_ < kCols) {
      ++col_;
    } else if (row_ < kRows) {
      col_ = 1;
      ++row_;
    }
    // At row 25, column 80 the cursor stays put: the screen never scrolls.
  }
}

void Screen::new_line() {
  col_ = 1;
  if (row_ < kRows) ++row_;
}

void Screen::print_at(int row, int col, std::string_view text) {
  locate(row, col);
  print(text);
}

const Cell& Screen::cell(int row, int col) const {
  return cells_[(std::clamp(row, 1, kRows) - 1) * kCols + (std::clamp(col, 1, kCols) - 1)];
}

void Screen::set_cell(int row, int col, Cell value) {
  // A place outside the screen is ignored, whereas cell() clamps it and gives the nearest cell.
  if (row < 1 || row > kRows || col < 1 || col > kCols) return;
  cells_[(row - 1) * kCols + (col - 1)] = value;
}

std::string Screen::row_text(int row) const {
  // A 0 byte counts as a blank; a row of nothing else gives an empty text.
  int last = kCols;
  while (last > 0 && (cell(row, last).ch == ' ' || cell(row, last).ch == 0)) --last;
  std::string out;
  for (int c = 1; c <= last; ++c) out += cp437_to_utf8(cell(row, c).ch);
  return out;
}

std::string Screen::row_attributes_hex(int row) const {
  std::string out;
  char buf[3];
  for (int c = 1; c <= kCols; ++c) {
    std::snprintf(buf, sizeof buf, "%02x", cell(row, c).attr);
    out += buf;
  }
  return out;
}

std::string Screen::row_bytes(int row) const {
  std::string out;
  for (int c = 1; c <= kCols; ++c) out += static_cast<char>(cell(row, c).ch);
  return out;
}

}  // namespace shop
