#pragma once
// The 80x25 text screen as a model: code-page-437 characters with PC attribute bytes, a cursor
// and the current colours. Programs draw only into this model; a console back end shows it (the
// terminal) or dumps it (the scripted back end used by tests). Rows and columns count from 1.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shop {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// PC attribute byte: background in bits 4-6 (bit 7 blink), foreground in bits 0-3.
// Foregrounds 16-31 are the blinking forms of 0-15, as the original COLOR statement took them.
std::uint8_t make_attribute(int foreground, int background);

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  // COLOR fg, bg: the attribute used by later clear() and print() calls.
  void set_colors(int foreground, int background);
  void set_attribute(std::uint8_t attr) { attr_ = attr; }
  std::uint8_t attribute() const { return attr_; }

  // CLS: blanks in the current attribute, cursor to row 1, column 1.
  void clear();
  // LOCATE row, col. Values outside the screen are clamped to it.
  void locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }

  // PRINT text; (no line end): characters are CP437 bytes, written at the cursor in the
  // current attribute. After column 80 writing continues at column 1 of the next row; a
  // character written at row 25, column 80 leaves the cursor there: the screen never scrolls.
  void print(std::string_view cp437_text);
  // PRINT with a line end: cursor to column 1 of the next row (stays on row 25).
  void new_line();
  // Print at a place without moving the cursor's row/column first (LOCATE + PRINT).
  void print_at(int row, int col, std::string_view cp437_text);

  // Direct cell access, for the window kit and the back ends.
  const Cell& cell(int row, int col) const;
  void set_cell(int row, int col, Cell value);

  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

  // One row as UTF-8 text (CP437 glyphs mapped to Unicode), trailing blanks dropped.
  std::string row_text(int row) const;
  // One row's attribute bytes as 160 hex digits.
  std::string row_attributes_hex(int row) const;
  // One row's characters as raw CP437 bytes (80 of them), for tests comparing exact bytes.
  std::string row_bytes(int row) const;

 private:
  std::array<Cell, kRows * kCols> cells_{};
  int row_ = 1;
  int col_ = 1;
  std::uint8_t attr_ = 0x07;
  bool cursor_visible_ = true;
};

// The Unicode code point shown for a CP437 byte (178 is U+2593 shaded block, 254 U+25A0 small
// square, the frame characters their box-drawing equivalents; 0 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t ch);
// UTF-8 encoding of one CP437 byte's glyph.
std::string cp437_to_utf8(std::uint8_t ch);

}  // namespace shop
