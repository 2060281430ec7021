/*
 * Checks the in-memory screen cell by cell: where printed text lands and where the cursor stops,
 * how colours combine into one attribute byte, and how a row reads back as UTF-8 or as raw bytes.
 */
#include <gtest/gtest.h>

#include "common/console/screen.h"

namespace shop {
namespace {

TEST(Screen, PrintWrapsAtColumn80AndNeverScrolls) {
  Screen screen;
  screen.print_at(3, 79, "ABC");
  EXPECT_EQ(screen.cell(3, 79).ch, 'A');
  EXPECT_EQ(screen.cell(3, 80).ch, 'B');
  EXPECT_EQ(screen.cell(4, 1).ch, 'C');

  // Row 1 is marked first, so that a scroll at the bottom would show as a lost "TOP".
  screen.print_at(1, 1, "TOP");
  screen.print_at(25, 79, "XYZ");
  EXPECT_EQ(screen.cell(25, 79).ch, 'X');
  EXPECT_EQ(screen.cell(25, 80).ch, 'Z');  // the last cell is written over, nothing scrolls
  EXPECT_EQ(screen.row_text(1), "TOP");
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 80);
  screen.new_line();
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
}

TEST(Screen, ColoursMakePcAttributes) {
  EXPECT_EQ(make_attribute(7, 0), 0x07);
  EXPECT_EQ(make_attribute(14, 1), 0x1e);
  // 23 is 16 + 7: 0x80 for blinking, 0x10 for background 1, and 7.
  EXPECT_EQ(make_attribute(23, 1), 0x97);  // 16-31 blink
  Screen screen;
  screen.set_colors(0, 7);
  screen.clear();
  EXPECT_EQ(screen.cell(12, 40).attr, 0x70);
  EXPECT_EQ(screen.row_attributes_hex(1).substr(0, 4), "7070");
}

TEST(Screen, RowsShowCp437GlyphsAsUtf8) {
  Screen screen;
  screen.print_at(1, 1, std::string("\xb2\xfe\xc9\xcd\xbb", 5));
  EXPECT_EQ(screen.row_text(1), "\u2593\u25a0\u2554\u2550\u2557");
  EXPECT_EQ(screen.row_bytes(1).substr(0, 5), std::string("\xb2\xfe\xc9\xcd\xbb", 5));
}

}  // namespace
}  // namespace shop
