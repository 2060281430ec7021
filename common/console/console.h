#pragma once
// The console: the screen model plus a keyboard, over one of two back ends. Programs reach it
// through console() (one per runtime, runtime.h); the back end comes from the Env on first use
// (the scripted one when SHOP_KEYS is set, else the terminal) and can be replaced by tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/console/keys.h"
#include "common/console/screen.h"

namespace shop {

// What a back end does with the model: show it and supply keys.
class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Shows the screen as it stands (a terminal refresh; the scripted back end does nothing).
  virtual void show(const Screen& screen) = 0;
  // Called each time the program waits for a key; returns the key in the suite's codes
  // (keys.h). The scripted back end appends the screen to SHOP_SCREENS here and, when its
  // script has run out, calls the console's keys-exhausted action (which does not return).
  virtual int wait_key(const Screen& screen) = 0;
  // Called when the program pauses with the screen in view (a message that stands for a
  // moment): the terminal shows it; the scripted back end appends it to SHOP_SCREENS as it does
  // at a key wait.
  virtual void show_for_pause(const Screen& screen) { show(screen); }
  // True when a key is already waiting to be read (never true under a key script).
  virtual bool key_waiting() = 0;
  // Where the field editor drops a key struck before its field was drawn: reads and drops a
  // waiting key. The terminal keeps it instead (see there).
  virtual void discard_waiting_key(const Screen& screen) {
    if (key_waiting()) wait_key(screen);
  }
  // Caps Lock as the keyboard flags set it. The terminal cannot see its own keyboard's Caps
  // Lock or Shift, so what Caps Lock does to typed letters is the shop's setting "caps_lock"
  // (by default small letters arrive as capitals). The scripted back end ignores it: key
  // scripts arrive exactly as written.
  virtual void set_caps_lock(bool on) = 0;
  // The program ends or hands over: last screen out, terminal restored. Safe to call twice.
  virtual void shut_down(const Screen& screen) = 0;
  // The chain ends here (the program ends without handing over): as shut_down, and the
  // terminal goes back to the shell in its own colours. keep_screen: the program ends on a
  // message, which stays in view; otherwise the screen is cleared.
  virtual void end_chain(const Screen& screen, bool /*keep_screen*/) { shut_down(screen); }
  // The environment a hand-over passes to the next program, after shut_down(), so that it goes
  // on where this one stopped: where a key script reads on, the keys a terminal has typed ahead.
  virtual std::vector<std::pair<std::string, std::string>> carry_over() { return {}; }
};

class Console {
 public:
  Screen& screen() { return screen_; }

  // Waits for one key (no echo) and returns its code.
  int read_key();
  // True when a key is waiting ("INKEY$" not empty).
  bool key_waiting();
  // Reads and drops a key if one is waiting, where the back end drops keys typed ahead.
  void discard_waiting_key();
  // Refreshes the terminal with the model.
  void show();
  // Shows the screen as it stands, then waits: a message that stands for a moment before the
  // program goes on. Under a key script the screen goes to SHOP_SCREENS and no time passes.
  void pause(double seconds);
  void set_caps_lock(bool on);
  // Ends the console: the last screen goes out and the terminal is restored. Later calls of
  // read_key() would restart nothing; programs call this only on their way out.
  void shut_down();
  // As shut_down, for the last program of a chain (see ConsoleBackend::end_chain).
  void end_chain(bool keep_screen);

  void set_backend(std::unique_ptr<ConsoleBackend> backend);
  ConsoleBackend* backend();

  // The name written in the scripted back end's screen headers ("--- screen N NAME ---").
  void set_program_name(std::string name) { program_name_ = std::move(name); }
  const std::string& program_name() const { return program_name_; }

 private:
  void ensure_backend();

  Screen screen_;
  std::unique_ptr<ConsoleBackend> backend_;
  std::string program_name_;
};

// The current runtime's console.
Console& console();

// The timed pause by the time of day: shows the screen as Console::pause does, then returns
// once the time of day has advanced by more than `minutes` (fractions allowed: 0.2 is 12
// seconds). The clock counts whole seconds, so 0.2 minutes ends after 13 of them and 0 after
// one; less than 0 returns at once. Passing midnight, where the time of day starts again at 0,
// does not end the pause early or make it last a day. It waits on the clock (no polling); under
// a key script the clock moves on without real time passing.
void pause_minutes(double minutes);

// A key script that has run out, or a terminal that has gone: the last screen is written, all
// files are closed and the program ends with status 3.
[[noreturn]] void keys_exhausted();

}  // namespace shop
