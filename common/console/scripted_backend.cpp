/*
 * Plays a key script in place of a keyboard and records what the program showed. At each key wait
 * the screen is dumped first, then parse_key() takes the next key from the script text at offset_.
 * When the script runs out the program is ended, and shut_ keeps that last screen from being
 * written twice. Offset and screen number are the state that carry_over() hands to the next
 * program and make_scripted_backend() picks up again from the environment.
 */
#include "common/console/scripted_backend.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/console/keys.h"
#include "common/console/screen_dump.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", keys::kEnter}, {"ESC", keys::kEsc},     {"BS", keys::kBackspace},
    {"TAB", keys::kTab},     {"F1", keys::kF1},       {"F2", keys::kF2},
    {"F3", keys::kF3},       {"F4", keys::kF4},       {"F5", keys::kF5},
    {"F6", keys::kF6},       {"F7", keys::kF7},       {"F8", keys::kF8},
    {"F9", keys::kF9},       {"F10", keys::kF10},     {"UP", keys::kUp},
    {"DOWN", keys::kDown},   {"LEFT", keys::kLeft},   {"RIGHT", keys::kRight},
    {"HOME", keys::kHome},   {"END", keys::kEnd},     {"PGUP", keys::kPgUp},
    {"PGDN", keys::kPgDn},   {"INS", keys::kIns},     {"DEL", keys::kDel},
    {"BTAB", keys::kShiftTab},
};

std::string read_keys_file(Env& env, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report_on_stderr("SHOP_KEYS: cannot read " + path);
    env.end_process(2);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ScriptedBackend::ScriptedBackend(ScriptedBackendOptions options)
    : options_(std::move(options)),
      offset_(options_.start_offset),
      screen_number_(options_.first_screen_number) {}

// Returns the next key and moves offset past it, or 0 at the end of the script. Line ends are
// skipped, so a script may be broken into lines and the Enter key is written {ENTER}. A token that
// cannot be read throws with offset still at its opening brace, the byte the message names.
int ScriptedBackend::parse_key(const std::string& script, std::size_t& offset) {
  while (offset < script.size() && (script[offset] == '\n' || script[offset] == '\r')) ++offset;
  if (offset >= script.size()) return 0;
  char c = script[offset];
  if (c != '{') {
    ++offset;
    // Through unsigned char, so that bytes above 127 give 128 to 255 and not negative codes.
    return static_cast<unsigned char>(c);
  }
  if (offset + 1 < script.size() && script[offset + 1] == '{') {
    offset += 2;
    return '{';
  }
  std::size_t close = script.find('}', offset);
  if (close == std::string::npos) {
    throw std::invalid_argument("unclosed { at byte " + std::to_string(offset));
  }
  std::string name = script.substr(offset + 1, close - offset - 1);
  for (const auto& named : kNamedKeys) {
    if (name == named.name) {
      offset = close + 1;
      return named.code;
    }
  }
  if (name.rfind("CHR ", 0) == 0) {
    char* end = nullptr;
    long code = std::strtol(name.c_str() + 4, &end, 10);
    // The number must fill the rest of the token: {CHR 200} gives 200, while {CHR 65x} and {CHR 0}
    // end in the error below. Refusing 0 keeps it free to mean the end of the script.
    if (end && *end == '\0' && code >= 1 && code <= 255) {
      offset = close + 1;
      return static_cast<int>(code);
    }
  }
  throw std::invalid_argument("unknown key token {" + name + "} at byte " +
                              std::to_string(offset));
}

int ScriptedBackend::wait_key(const Screen& screen) {
  // Before the script is read, so the screen is recorded even if no key follows or the token is
  // bad.
  dump(screen);
  int key = 0;
  try {
    key = parse_key(options_.keys, offset_);
  } catch (const std::invalid_argument& e) {
    report_on_stderr(std::string("SHOP_KEYS: ") + e.what());
    env().end_process(2);
  }
  if (key == 0) {
    // The screen just dumped is the last one; the end of the program writes no other.
    shut_ = true;
    keys_exhausted();
  }
  return key;
}

void ScriptedBackend::shut_down(const Screen& screen) {
  if (shut_) return;
  shut_ = true;
  dump(screen);
}

void ScriptedBackend::dump(const Screen& screen) {
  // Counted on even when no dump file is named, so the number carried over stays in step with the
  // screens.
  int number = screen_number_++;
  if (options_.screens_path.empty()) return;
  // Appending keeps the screens already in the file, such as those of earlier programs in the
  // chain.
  std::FILE* out = std::fopen(options_.screens_path.c_str(), "ab");
  if (!out) return;
  const std::string text =
      screen_dump_text(number, console().program_name(), screen, options_.with_attributes);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
}

std::unique_ptr<ScriptedBackend> make_scripted_backend(Env& env) {
  ScriptedBackendOptions options;
  if (auto keys_path = env.variable(kEnvKeys)) options.keys = read_keys_file(env, *keys_path);
  if (auto offset = env.variable(kEnvKeysOffset)) {
    options.start_offset = std::strtoull(offset->c_str(), nullptr, 10);
  }
  if (auto screens = env.variable(kEnvScreens)) options.screens_path = *screens;
  options.with_attributes = env.variable(kEnvAttrs).value_or("") == "1";
  if (auto number = env.variable(kEnvScreenNumber)) {
    // A text that is no number reads as 0 and so becomes 1.
    options.first_screen_number = std::max(1, std::atoi(number->c_str()));
  }
  return std::make_unique<ScriptedBackend>(std::move(options));
}

// The next program of the chain reads on in the same script and numbers its screens on.
std::vector<std::pair<std::string, std::string>> ScriptedBackend::carry_over() {
  // Both already point at what comes next: after screens 1 to 3 the number passed on is 4.
  return {{kEnvKeysOffset, std::to_string(offset_)}, {kEnvScreenNumber, std::to_string(screen_number_)}};
}

}  // namespace shop
