#pragma once
// The print position of output that is built line by line, as the printer port and the box
// labels' output channel (console or file) build it: the column the next character lands in
// (from 1) and the line width. When a line is full a line end (CR LF) is put in before the next
// character; a tab to a column left of the print position first starts a new line.
#include <string>
#include <string_view>

namespace shop {

class LinePosition {
 public:
  // WIDTH 255: no line ends are put in.
  static constexpr int kUnlimitedWidth = 255;

  explicit LinePosition(int width) : width_(width) {}

  int width() const { return width_; }
  // Takes effect from the next character; the caller checks the range.
  void set_width(int width) { width_ = width; }
  int column() const { return column_; }

  // What sending `text` puts out from the current column: the text with the line ends the
  // width calls for, and the column after it. A CR returns to column 1, an LF leaves the
  // column as it is. Nothing moves until move_to.
  struct Laid {
    std::string bytes;
    int column = 1;
  };
  Laid lay_out(std::string_view text) const;

  // The text that moves to `column` (TAB): blanks, or a line end and blanks when the column
  // lies left of the print position. A column below 1 counts as 1; one beyond the width is
  // taken modulo the width. To be sent through lay_out like any other text.
  std::string tab_text(int column) const;

  // The text of a line end.
  static constexpr std::string_view kLineEnd = "\r\n";

  // The position after bytes have gone out.
  void move_to(int column) { column_ = column; }

 private:
  int width_;
  int column_ = 1;
};

}  // namespace shop
