// The estimate tables as the paper and class screens read them: empty names, names cut at their
// first double blank, and short tables.
#include <gtest/gtest.h>

#include "common/records/record_file.h"
#include "estimating/shop_tables.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::estimating {
namespace {

TEST(TableNames, BlanksAndZeroBytesAreEmpty) {
  EXPECT_TRUE(is_empty_name(""));
  EXPECT_TRUE(is_empty_name("               "));
  EXPECT_TRUE(is_empty_name(std::string(15, '\0')));
  // The length is passed because a string built from a plain literal would end at its first zero
  // byte. Blanks and zero bytes mixed still count as empty.
  EXPECT_TRUE(is_empty_name(std::string("  \0 ", 4)));
  EXPECT_FALSE(is_empty_name("  BOND  "));
}

TEST(TableNames, CutAtTheFirstDoubleBlank) {
  EXPECT_EQ(name_up_to_double_blank("COATED BOOK    "), "COATED BOOK");
  // The cut comes at the first pair of blanks even inside a name, so everything after TEXT is
  // dropped. Single blanks stay, and a name that fills all 15 characters comes back whole.
  EXPECT_EQ(name_up_to_double_blank("TEXT  & COVER  "), "TEXT");
  EXPECT_EQ(name_up_to_double_blank("FIFTEEN CHARS!!"), "FIFTEEN CHARS!!");
  EXPECT_EQ(name_up_to_double_blank("ENDS IN ONE   X"), "ENDS IN ONE");
  EXPECT_EQ(name_up_to_double_blank(std::string("BOND\0\0\0", 7)), "BOND");
}

TEST(StockSizes, ARecordPastTheEndOfAShortTableIsEmpty) {
  testing::RecordsTempDir dir;
  RecordFile sizes;
  sizes.open(dir.file("SIZES.EST"), stock_size_record::kLength, OpenKind::Update);
  sizes.set(stock_size_record::across(1), 17000);
  sizes.set(stock_size_record::with(1), 22000);
  sizes.set_single(stock_size_record::price(1), 38.5);
  sizes.write(stock_size_record_number(1, 1));  // record 2; nothing after it

  const StockSizes first = read_stock_sizes(sizes, 1, 1);
  EXPECT_EQ(first[0].size, (SheetSize{17000, 22000}));
  // The price is stored in single precision, so it is compared as a float.
  EXPECT_FLOAT_EQ(static_cast<float>(first[0].price), 38.5f);

  // Past the end: empty slots, not sizes of 32.768 inches read from zero bytes.
  for (const StockSize& s : read_stock_sizes(sizes, 1, 2)) EXPECT_TRUE(s.size.is_empty());
  for (const StockSize& s : read_stock_sizes(sizes, 45, 10)) EXPECT_TRUE(s.size.is_empty());
  // The 45 by 10 combinations follow record 1, so their 450 records run from 2 to 451.
  EXPECT_EQ(stock_size_record_number(45, 10), 451);
}

TEST(PaperGroups, NamesOfEveryGroupWithTheTwoOfHand) {
  testing::RecordsTempDir dir;
  RecordFile paper;
  paper.open(dir.file("PAPER.EST"), paper_group_record::kLength, OpenKind::Update);
  paper.set_text(paper_group_record::kName, "BOND");
  paper.set_text(paper_group_record::sub_group_name(2), "20# COLORS");
  paper.set_int16(paper_group_record::height(2), 45);
  paper.write(paper_group_record_number(1));

  const PaperGroupNames names = read_paper_group_names(paper);
  // Element 0 is group 1, and a name comes back padded to 15 characters.
  EXPECT_EQ(names[0], "BOND           ");
  EXPECT_TRUE(is_empty_name(names[1]));  // past the end of the table
  // The file holds group 1 alone, so these two names cannot have been read from it; they must be
  // there whatever the table's length.
  EXPECT_EQ(names[45], "CUSTOMER PROVIDED");
  EXPECT_EQ(names[46], "SPECIAL ORDER");
  const PaperGroup bond = read_paper_group(paper, 1);
  EXPECT_TRUE(is_empty_name(bond.sub_groups[0].name));
  // Sub group 2 is element 1. Sub group 1 was not filled in, so its name is empty.
  EXPECT_EQ(bond.sub_groups[1].height_tenths, 45);
}

}  // namespace
}  // namespace shop::estimating
