#pragma once
// The scripted back end for tests: keys come from a script, screens go to a dump file.
//
// Script tokens: any printable character stands for itself; {ENTER} {ESC} {BS} {TAB}
// {F1}..{F10} {UP} {DOWN} {LEFT} {RIGHT} {HOME} {END} {PGUP} {PGDN} {INS} {DEL}; {CHR n} any
// code 1-255; {{ a literal brace; line ends are ignored. Characters arrive exactly as written.
//
// Screen dump (screen_dump.h): each time the program waits for a key or pauses with a message,
// and once when it ends or hands over, the whole screen is appended as "--- screen N PROGRAM ---"
// and 25 lines of UTF-8 text (trailing blanks dropped), followed by 25 lines of attribute bytes
// in hex when attributes are asked for.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/console/console.h"

namespace shop {

struct ScriptedBackendOptions {
  std::string keys;                // the script text itself
  std::size_t start_offset = 0;    // where in the script to begin (a chain reads on)
  std::string screens_path;        // empty: no dump
  bool with_attributes = false;
  int first_screen_number = 1;
};

class ScriptedBackend : public ConsoleBackend {
 public:
  explicit ScriptedBackend(ScriptedBackendOptions options);

  void show(const Screen&) override {}
  int wait_key(const Screen& screen) override;
  void show_for_pause(const Screen& screen) override { dump(screen); }
  bool key_waiting() override { return false; }
  void set_caps_lock(bool) override {}
  void shut_down(const Screen& screen) override;
  std::vector<std::pair<std::string, std::string>> carry_over() override;

  // Parses the next key at offset; returns 0 at the end of the script. Throws
  // std::invalid_argument for an unknown {TOKEN}.
  static int parse_key(const std::string& script, std::size_t& offset);

 private:
  void dump(const Screen& screen);

  ScriptedBackendOptions options_;
  std::size_t offset_;
  int screen_number_;
  bool shut_ = false;
};

// Environment names of the contract.
constexpr const char* kEnvKeys = "SHOP_KEYS";
constexpr const char* kEnvScreens = "SHOP_SCREENS";
constexpr const char* kEnvAttrs = "SHOP_ATTRS";
// Internal: carried by a hand-over so the next program reads on in the same script and numbers
// its screens on from the last one.
constexpr const char* kEnvKeysOffset = "SHOP_KEYS_OFFSET";
constexpr const char* kEnvScreenNumber = "SHOP_SCREEN_NUMBER";

class Env;

// Builds the scripted back end from the variables SHOP_KEYS, SHOP_SCREENS, SHOP_ATTRS and the
// carried values of the Env.
std::unique_ptr<ScriptedBackend> make_scripted_backend(Env& env);

}  // namespace shop
