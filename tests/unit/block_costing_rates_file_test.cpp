// The shop's costing rates: the rates file that fills the job costing's block (from the "COST"
// menu or at its start from the shell), the block extension it writes, and the job costing's
// reading of that extension at its byte offsets.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/block/common_block.h"
#include "common/block/costing_rates.h"
#include "common/block/costing_rates_file.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

// A range such as 12-13 gives the same values to both indexes, and text after # is skipped. The
// three values of a rate line go to three separate tables: hourly rate, cost factor and price
// factor.
const char* const kRatesText = R"(# rates of a small shop
rate 1 32.50 1.00 1.45        # typesetting
rate 12-13 65 1.1 1.6         # presses 1 and 2
rate 51 40 1 1.5
camera_item 20 0.75           # camera 2, first group, second item
camera_item 108 4.25
plate 0 2 6.5
plate 2 1-3 11
mask_rate 10 3.25
mask_kind_factor 4 1.2
mask_material 7 0.4           # item 142
black_ink 2 14
colour_ink 6 -3
varnish 9.5
price_column 3
sheets_per_inventory_unit 500
)";

TEST(CostingRates, TheMenuWritesTheRatesWhereTheBlockHoldsThem) {
  const RatesReading reading = parse_costing_rates(kRatesText);
  ASSERT_EQ(reading.error, "");
  CommonBlock block;
  // Writing the rates must leave other extension bytes alone, so this value is looked for again at
  // the end of the list below.
  block.set_extension_single(2000, 77.0f);  // a byte of the extension that no table names
  write_costing_rates(block, reading.rates);

  // The highest mask kind set in the text is 4, whose value ends at 4332; the size shows that the
  // tables are written whole, unset entries included.
  ASSERT_EQ(block.extension().size() + CommonBlock::kExtensionOffset, 4408u);
  // The offsets as the block lays them out, worked out by hand.
  struct Single {
    std::size_t offset;
    float value;
  };
  // A single lies at its table's start plus 4 times its index: the hourly rate of index 12 is at
  // 124 + 48 = 172. Camera item 20 is at 2552 + 4 x 65 = 2812. In the plate table the first number
  // of the line moves by one place and the second by eleven, so plate 2 1 is at 3416 + 4 x 13 =
  // 3468. The entries expected to be 0 have no line in the text and would show a value written one
  // place off.
  const Single singles[] = {
      {124 + 4 * 1, 32.5f},  {332 + 4 * 1, 1},      {540 + 4 * 1, 1.45f},  // rate index 1
      {124 + 4 * 12, 65},    {124 + 4 * 13, 65},    {332 + 4 * 13, 1.1f}, {540 + 4 * 12, 1.6f},
      {124 + 4 * 51, 40},    {540 + 4 * 51, 1.5f},  {124 + 4 * 14, 0},
      {2552 + 4 * (2 + 7 * 1 + 28 * 2), 0.75f},  // item 20 = 18(2-1) + 6(1-1) + 2
      {3332, 4.25f},                              // item 108: a 6, b 3, c 6
      {3416 + 4 * (0 + 11 * 2), 6.5f},
      {3416 + 4 * (2 + 11 * 1), 11},  {3416 + 4 * (2 + 11 * 3), 11}, {3416 + 4 * (1 + 11 * 1), 0},
      {3592 + 4 * 10, 3.25f},
      {4312 + 4 * 4, 1.2f},
      {3876 + 4 * (2 + 5 * 1 + 60), 0.4f},  // material 7 = 6(2-1) + 1
      {3748, 9.5f},
      {4304, 3},
      {4308, 500},
      {2000, 77},
  };
  for (const Single& s : singles) EXPECT_FLOAT_EQ(block.extension_single(s.offset), s.value) << s.offset;
  // Ink prices are two-byte integers, so the index counts double: black ink 2 is at 3662 and
  // colour ink 6 at 3680.
  EXPECT_EQ(block.extension_integer(3658 + 2 * 2), 14);
  EXPECT_EQ(block.extension_integer(3668 + 2 * 6), -3);

  // The job costing reads back what the menu wrote.
  EXPECT_EQ(read_costing_rates(block), reading.rates);
  const CostingRates rates = read_costing_rates(block);
  EXPECT_FLOAT_EQ(rates.camera_item_prices[20], 0.75f);
  EXPECT_FLOAT_EQ(rates.plate_prices[2][3], 11);
  EXPECT_FLOAT_EQ(rates.mask_material_prices[7], 0.4f);
  EXPECT_EQ(rates.colour_ink_prices[6], -3);
}

TEST(CostingRates, EveryTableValueHasBytesOfItsOwn) {
  // Every value a different number: a value whose bytes overlapped another's would not read
  // back as written.
  CostingRates rates;
  float next = 1;
  // The counter is captured by reference and runs on from table to table, so no number comes
  // twice. The numbers stay small and whole, which singles and two-byte integers both hold
  // exactly. Tables started at 1 keep their default in element 0.
  auto number_all = [&next](auto& values, std::size_t first) {
    for (std::size_t i = first; i < values.size(); ++i) values[i] = next++;
  };
  number_all(rates.hourly_rates, 0);
  number_all(rates.cost_factors, 0);
  number_all(rates.price_factors, 0);
  number_all(rates.camera_item_prices, 1);
  for (auto& press : rates.plate_prices) number_all(press, 1);
  number_all(rates.mask_press_rates, 0);
  number_all(rates.black_ink_prices, 1);
  number_all(rates.colour_ink_prices, 1);
  rates.varnish_price = next++;
  number_all(rates.mask_material_prices, 1);
  // This number is beyond the 1-5 that a rates file may give; the limit belongs to the parsing,
  // and the block carries the value unchanged.
  rates.price_column = next++;
  rates.sheets_per_inventory_unit = next++;
  number_all(rates.mask_kind_factors, 1);
  CommonBlock block;
  write_costing_rates(block, rates);
  EXPECT_EQ(block.extension().size(), 4408u - 124u);
  EXPECT_EQ(read_costing_rates(block), rates);
}

TEST(CostingRates, ARatesFileThatIsNotOneNamesItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"rate 1 2 3 4\nrates 2 1 1 1\n", "LINE 2: UNKNOWN ENTRY rates"},
      {"rate 1 2 3\n", "LINE 1: rate TAKES 4 NUMBERS"},
      {"rate 52 1 1 1\n", "LINE 1: 52 IS NOT A WHOLE NUMBER 1-51"},
      {"camera_item 0 1\n", "LINE 1: 0 IS NOT A WHOLE NUMBER 1-108"},
      {"plate 11 1 5\n", "LINE 1: 11 IS NOT A WHOLE NUMBER 0-10"},
      {"black_ink 1 2.5\n", "LINE 1: 2.5 IS NOT A WHOLE NUMBER -32768-32767"},
      {"varnish 1,5\n", "LINE 1: NOT A NUMBER: 1,5"},
      {"varnish nan\n", "LINE 1: NOT A NUMBER: nan"},
      {"mask_material 9-3 1\n", "LINE 1: RANGE 9-3 RUNS BACKWARDS"},
      {"price_column 6\n", "LINE 1: 6 IS NOT A WHOLE NUMBER 1-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_costing_rates(c.text).error, c.error) << c.text;
  // Blank lines and comments, indented or not, are no error and leave the default rates.
  EXPECT_EQ(parse_costing_rates("\n  # nothing\n\n").rates, CostingRates{});
}

TEST(CostingRates, TheMenuFillsTheBlockFromTheShopsFile) {
  testing::RecordsTempDir dir;
  CommonBlock& block = common_block();
  // The block is shared by the whole process, so it is put back at the end for later tests. The
  // checks are EXPECT rather than ASSERT, so a failed one still lets the test reach that line.
  const CommonBlock saved = block;
  block = CommonBlock{};
  block.set_text(slot::kTablePath, dir.prefix());
  EXPECT_EQ(fill_block_from_costing_rates(), "NO COSTING RATES: COSTRATE.TXT NOT FOUND");
  EXPECT_TRUE(block.extension().empty());

  std::ofstream(dir.file("costrate.txt")) << "varnish 2\nvarnish x\n";
  EXPECT_EQ(fill_block_from_costing_rates(), "COSTRATE.TXT LINE 2: NOT A NUMBER: x");
  EXPECT_TRUE(block.extension().empty());

  std::ofstream(dir.file("costrate.txt")) << kRatesText;
  EXPECT_EQ(fill_block_from_costing_rates(), "");
  EXPECT_FLOAT_EQ(block.extension_single(3748), 9.5f);
  block = saved;
}

}  // namespace
}  // namespace shop
