#include "common/console/scripted_backend.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/console/keys.h"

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
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "SHOP_KEYS: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ScriptedBackend* g_active = nullptr;

}  // namespace

ScriptedBackend::ScriptedBackend(ScriptedBackendOptions options)
    : options_(std::move(options)),
      offset_(options_.start_offset),
      screen_number_(options_.first_screen_number) {
  g_active = this;
}

int ScriptedBackend::parse_key(const std::string& script, std::size_t& offset) {
  while (offset < script.size() && (script[offset] == '\n' || script[offset] == '\r')) ++offset;
  if (offset >= script.size()) return 0;
  char c = script[offset];
  if (c != '{') {
    ++offset;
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
    if (end && *end == '\0' && code >= 1 && code <= 255) {
      offset = close + 1;
      return static_cast<int>(code);
    }
  }
  throw std::invalid_argument("unknown key token {" + name + "} at byte " +
                              std::to_string(offset));
}

int ScriptedBackend::wait_key(const Screen& screen) {
  dump(screen);
  int key = 0;
  try {
    key = parse_key(options_.keys, offset_);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "SHOP_KEYS: %s\n", e.what());
    std::exit(2);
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
  int number = screen_number_++;
  if (options_.screens_path.empty()) return;
  std::FILE* out = std::fopen(options_.screens_path.c_str(), "ab");
  if (!out) return;
  std::fprintf(out, "--- screen %d %s ---\n", number, console().program_name().c_str());
  for (int r = 1; r <= Screen::kRows; ++r) std::fprintf(out, "%s\n", screen.row_text(r).c_str());
  if (options_.with_attributes) {
    for (int r = 1; r <= Screen::kRows; ++r) {
      std::fprintf(out, "%s\n", screen.row_attributes_hex(r).c_str());
    }
  }
  std::fclose(out);
}

std::unique_ptr<ScriptedBackend> make_scripted_backend_from_environment() {
  ScriptedBackendOptions options;
  const char* keys_path = std::getenv(kEnvKeys);
  if (keys_path) options.keys = read_file(keys_path);
  if (const char* offset = std::getenv(kEnvKeysOffset)) {
    options.start_offset = std::strtoull(offset, nullptr, 10);
  }
  if (const char* screens = std::getenv(kEnvScreens)) options.screens_path = screens;
  if (const char* attrs = std::getenv(kEnvAttrs)) options.with_attributes = std::string(attrs) == "1";
  if (const char* number = std::getenv(kEnvScreenNumber)) {
    options.first_screen_number = std::max(1, std::atoi(number));
  }
  return std::make_unique<ScriptedBackend>(std::move(options));
}

std::vector<std::pair<std::string, std::string>> scripted_carry_over() {
  if (!g_active || g_active != console().backend()) return {};
  return {{kEnvKeysOffset, std::to_string(g_active->offset())},
          {kEnvScreenNumber, std::to_string(g_active->next_screen_number())}};
}

}  // namespace shop
