/*
 * Turns "name = value" text into checked settings and fills a block from them. Each line goes
 * through trimming, a name check, quote removal, unescaping and a value check, and the first bad
 * line throws, so a parsed Settings holds known names and readable numbers. shop_settings() keeps
 * its result in the current runtime, so another runtime loads its own. Values stay text until
 * block_from_settings() or suite_access_value() converts them.
 */
#include "common/settings/settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "common/console/terminal_keys.h"
#include "common/runtime/runtime.h"

namespace shop {

namespace {

constexpr const char* kExtraNames[] = {"printer_destination", "caps_lock"};

bool known_name(const std::string& name) {
  if (CommonBlock::slot_position(name) >= 0) return true;
  for (const char* extra : kExtraNames) {
    if (name == extra) return true;
  }
  return false;
}

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Resolves C-style escapes; returns false on a bad one.
bool unescape(const std::string& in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= in.size()) return false;
    char e = in[i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case 'e': out += '\x1b'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case '\'': out += '\''; break;
      case 'x': {
        int value = 0, digits = 0;
        // At most two hex digits are taken: \x1b gives 1 * 16 + 11 = 27, and in \x41B the B stays
        // a plain letter.
        while (digits < 2 && i + 1 < in.size() && hex_value(in[i + 1]) >= 0) {
          value = value * 16 + hex_value(in[++i]);
          ++digits;
        }
        if (digits == 0) return false;
        out += static_cast<char>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0', digits = 1;
          while (digits < 3 && i + 1 < in.size() && in[i + 1] >= '0' && in[i + 1] <= '7') {
            value = value * 8 + (in[++i] - '0');
            ++digits;
          }
          // Three octal digits can exceed a byte: \377 is 255 and passes, \400 is 256 and is
          // refused.
          if (value > 255) return false;
          out += static_cast<char>(value);
        } else {
          return false;
        }
    }
  }
  return true;
}

bool parse_number(const std::string& text, float& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // strtod must have used up the whole text, so "12a" is refused; value is written only on
  // success.
  if (!end || *end != '\0') return false;
  // "nan", "inf" and values beyond a single read as numbers to strtod, not to the block.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace

std::optional<std::string> Settings::get(const std::string& name) const {
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

Settings parse_settings(const std::string& text, const std::string& source) {
  Settings settings;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::string body = trim(line);
    if (body.empty() || body[0] == '#') continue;
    auto where = [&] { return source + " line " + std::to_string(number) + ": "; };
    // The split is at the first '=', so a value may itself contain one.
    std::size_t eq = body.find('=');
    if (eq == std::string::npos) throw SettingsError(where() + "expected name = value");
    std::string name = trim(body.substr(0, eq));
    std::string raw = trim(body.substr(eq + 1));
    if (!known_name(name)) throw SettingsError(where() + "unknown name '" + name + "'");
    // Quotes go after trimming and before unescaping. Blanks inside them survive, and "ab\" loses
    // its last quote, which leaves a trailing backslash that unescape refuses. A lone quote mark
    // is too short to match and stays in the value.
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    std::string value;
    if (!unescape(raw, value)) throw SettingsError(where() + "bad escape in the value of " + name);
    int position = CommonBlock::slot_position(name);
    float ignored;
    // The parsed number is thrown away: this check is made here so that the error can name the
    // line, and the stored text is parsed again when it is used.
    if (position >= 0 && !CommonBlock::slot_is_text(position) && !parse_number(value, ignored)) {
      throw SettingsError(where() + name + " must be a number, not '" + value + "'");
    }
    if (name == "caps_lock" && !terminal::caps_lock_style_named(value)) {
      throw SettingsError(where() + "caps_lock must be upper, swap or off, not '" + value + "'");
    }
    // A name given twice keeps its last value.
    settings.values[name] = value;
  }
  return settings;
}

Settings load_settings(const std::string& path) {
  const std::optional<std::string> text = read_whole_file(path);
  if (!text) throw SettingsError("cannot read the settings file " + path);
  return parse_settings(*text, path);
}

const Settings& shop_settings() {
  std::optional<Settings>& settings = runtime().settings;
  if (!settings) {
    // An unset variable and an empty one both give empty settings. If loading throws, nothing is
    // cached and the next call tries again.
    const std::string path = env().variable(kEnvSettings).value_or("");
    settings = path.empty() ? Settings{} : load_settings(path);
  }
  return *settings;
}

std::string running_program_directory() { return env().running_program_directory(); }

CommonBlock block_from_settings(const Settings& settings) {
  CommonBlock block;
  for (int position = 0; position < CommonBlock::kCommonSlots; ++position) {
    std::string name = CommonBlock::slot_name(position);
    if (name.empty()) continue;
    auto value = settings.get(name);
    if (CommonBlock::slot_is_text(position)) {
      block.set_text(position, value ? *value : "");
    } else {
      float number = 0.0f;
      // A failed parse leaves the 0 in place, which matters for a Settings that parse_settings did
      // not build.
      if (value) parse_number(*value, number);
      block.set_number(position, number);
    }
  }
  // The loop has already stored empty text or 0 for names without a setting, so these two defaults
  // must come after it. A setting that is present but empty counts as given: program_path = ""
  // stays empty.
  if (!settings.get("program_path")) block.set_text(slot::kProgramPath, running_program_directory());
  if (!settings.get("access_value")) block.set_number(slot::kAccessValue, kDefaultAccessValue);
  return block;
}

float suite_access_value() {
  float value = kDefaultAccessValue;
  if (auto text = shop_settings().get("access_value")) parse_number(*text, value);
  return value;
}

}  // namespace shop
