/*
 * Checks the path from settings text to the common block: parse_settings turns lines into named
 * values or throws SettingsError with the file name and line, and block_from_settings fills a
 * block from them, with defaults for the names left out.
 */
#include <gtest/gtest.h>

#include "common/settings/settings.h"

namespace shop {
namespace {

TEST(Settings, ReadsNamesValuesCommentsAndEscapes) {
  Settings s = parse_settings(
      "# the shop\n"
      "\n"
      "   # indented comment\n"
      "table_path = /shop/tables/\n"
      "firm_heading = \"  HILLTOP PRINTING  \"\n"
      "printer_init=\\x1b@\n"
      "printer_form_feed = \\f\n"
      "printer_wide_b = \\017\\\\\n"
      "screen_background = 1\n"
      "printer_destination = lp:front\n"
      "caps_lock = swap\n",
      "shop.ini");
  EXPECT_EQ(*s.get("table_path"), "/shop/tables/");
  EXPECT_EQ(*s.get("firm_heading"), "  HILLTOP PRINTING  ");
  EXPECT_EQ(*s.get("printer_init"), "\x1b@");
  EXPECT_EQ(*s.get("printer_form_feed"), "\f");
  EXPECT_EQ(*s.get("printer_wide_b"), "\x0f\\");
  EXPECT_EQ(*s.get("printer_destination"), "lp:front");
  EXPECT_EQ(*s.get("caps_lock"), "swap");
  EXPECT_FALSE(s.get("data_path").has_value());
}

TEST(Settings, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Blank and comment lines count towards the line number. nan, inf and 1e39 are refused although
  // they look like numbers: 1e39 is beyond the largest float, about 3.4e38.
  const Case cases[] = {
      {"table_path = x\ncolour = 7\n", "shop.ini line 2: unknown name 'colour'"},
      {"# ok\njust words\n", "shop.ini line 2: expected name = value"},
      {"printer_init = \\q\n", "shop.ini line 1: bad escape"},
      {"work_counter = twelve\n", "shop.ini line 1: work_counter must be a number"},
      {"access_value =\n", "shop.ini line 1: access_value must be a number"},
      {"access_value = nan\n", "shop.ini line 1: access_value must be a number"},
      {"screen_foreground = inf\n", "shop.ini line 1: screen_foreground must be a number"},
      {"work_counter = 1e39\n", "shop.ini line 1: work_counter must be a number"},
      {"\ncaps_lock = on\n", "shop.ini line 2: caps_lock must be upper, swap or off, not 'on'"},
  };
  for (const Case& c : cases) {
    try {
      parse_settings(c.text, "shop.ini");
      // Reached only when nothing was thrown; without it a text that is wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
          << e.what() << " / expected " << c.expected;
    }
  }
}

TEST(Settings, BlockTakesDefaultsForMissingNames) {
  CommonBlock block = block_from_settings(parse_settings("data_path = /d/\nsort_selector = 2\n", "t"));
  EXPECT_EQ(block.data_path(), "/d/");
  EXPECT_FLOAT_EQ(block.sort_selector(), 2.0f);
  EXPECT_FLOAT_EQ(block.access_value(), kDefaultAccessValue);
  EXPECT_EQ(block.program_path(), running_program_directory());
  EXPECT_FALSE(block.program_path().empty());
  EXPECT_EQ(block.program_path().back(), '/');
  EXPECT_EQ(block.firm_heading(), "");
  // A missing heading must still leave a text slot holding an empty text, not a number slot.
  EXPECT_TRUE(block.raw_slot(slot::kFirmHeading).is_text);
}

}  // namespace
}  // namespace shop
