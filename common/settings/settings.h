#pragma once
// The shop's settings file, from which the menu programs (and a program started from the shell
// without a block) fill the shared block.
//
// One "name = value" a line; a line whose first non-blank character is '#' is a comment, and
// blank lines are skipped. Names are those of the block's named slots ("access_value",
// "program_path", "table_path", "data_path", "no_swap_flag", "work_counter", "sort_selector",
// "next_program", "return_program", the six printer texts, "screen_foreground",
// "screen_background", "work_file_name", "firm_heading"), plus "printer_destination" (where the
// printer port "LPT1:" writes: a file path, "lp" or "lp:QUEUE" for the system spooler) and
// "caps_lock" (what the programs' Caps Lock does to letters typed on a terminal: "upper", the
// default, "swap" or "off"; any other value is an error).
// Values are trimmed; a value in double quotes keeps its blanks. C-style escapes (\x1b, \n, \r,
// \t, \\, \", \ooo) are allowed in texts. A missing name takes its default; an unknown name, a
// line without "=", a bad escape or a number that does not read as one is an error naming the
// line.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/block/common_block.h"

namespace shop {

constexpr const char* kEnvSettings = "SHOP_SETTINGS";

// The access value the suite's menus store in slot 0 and access_check expects, when the
// settings do not name one.
constexpr float kDefaultAccessValue = 3.0f;

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  std::map<std::string, std::string> values;  // name -> unescaped value
  std::optional<std::string> get(const std::string& name) const;
};

// Parses settings text; `source` names it in error messages ("shop.ini line 4: ...").
Settings parse_settings(const std::string& text, const std::string& source);
// Reads and parses a settings file. Throws SettingsError when it cannot be read or parsed.
Settings load_settings(const std::string& path);

// The settings named by SHOP_SETTINGS, read once; empty settings when the variable is unset.
// Throws SettingsError for a file that cannot be read or parsed.
const Settings& shop_settings();

// Fills a block from settings: every named slot from its setting or its default
// (program_path: the directory of the running program, ending in '/'; access_value: the
// suite's access value; numbers 0 and texts empty otherwise).
CommonBlock block_from_settings(const Settings& settings);

// The suite's access value: "access_value" of the shop's settings, else the default.
float suite_access_value();

// The directory of the running program, ending in '/'.
std::string running_program_directory();

}  // namespace shop
