#include "common/console/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/console/terminal_colours.h"
#include "common/console/terminal_keys.h"
#include "common/runtime/env.h"
#include "common/settings/settings.h"
#include "common/signals/ending_signals.h"

// Function forms only: curses' macros (clear, move, refresh ...) would collide with our names.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

namespace shop {

namespace {

// A lone ESC is told from the start of an escape sequence after this long.
constexpr int kEscapeDelayMs = 25;

// Set while curses owns the terminal; read by the exit and signal handlers.
volatile std::sig_atomic_t g_curses_on = 0;

// endwin() leaves the cursor on the bottom line; a line end keeps whatever comes next (the
// shell's prompt, a message) from writing over the last row of the screen.
void restore_terminal() {
  if (!g_curses_on) return;
  g_curses_on = 0;
  endwin();
  ssize_t written = write(STDOUT_FILENO, "\n", 1);
  (void)written;
}

bool has_string(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1) && *capability != '\0';
}

// The end of a chain: curses ends, then the terminal's own colours and a cleared screen with
// the cursor at the top, so the shell's prompt comes back on a clean terminal.
void hand_back_cleared() {
  if (!g_curses_on) return;
  g_curses_on = 0;
  endwin();
  for (const char* capability : {"sgr0", "op", "clear"}) {
    char* text = tigetstr(capability);
    if (has_string(text)) putp(text);
  }
  std::fflush(stdout);
}

extern "C" void restore_at_exit() { restore_terminal(); }

// However the process ends, the terminal must not be left in raw mode without echo.
void install_restorers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(restore_at_exit);
  on_ending_signal(restore_terminal);
}

[[noreturn]] void give_up_on_terminal(const std::string& message) {
  report_on_stderr(message);
  env().end_process(2);
}

std::string needs_message(const std::string& why) {
  return "This program needs a terminal of at least " + std::to_string(Screen::kCols) +
         " columns and " + std::to_string(Screen::kRows) + " lines (" + why + ").";
}

[[noreturn]] void refuse_terminal(const std::string& why) { give_up_on_terminal(needs_message(why)); }

std::string size_text(int columns, int lines) {
  return "this one has " + std::to_string(columns) + "x" + std::to_string(lines);
}

// Why the terminal cannot show the screen, found before curses touches it; empty when fit.
std::string unfit_before_start() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return "standard input or output is not a terminal";
  }
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col < Screen::kCols || size.ws_row < Screen::kRows)) {
    return size_text(size.ws_col, size.ws_row);
  }
  return {};
}

// Curses needs the character type of a UTF-8 locale to put out the screen's line-drawing
// characters. Only LC_CTYPE is taken from the environment: number formatting stays "C", so a
// decimal comma locale cannot change how figures are read or written.
void use_utf8_characters() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The screens are drawn on the terminal's normal screen rather than the alternate one: the
// last screen of a program stays in view after it ends (as a message it leaves before ending
// must), and a hand-over goes from one program's screen to the next without a glimpse of the
// shell between. Curses has already queued the switch to the alternate screen; it is sent and
// at once undone, and both capability strings are blanked so that endwin() and a resumption
// do not switch again.
void stay_on_normal_screen() {
  char* enter = tigetstr("smcup");
  char* leave = tigetstr("rmcup");
  if (!has_string(enter) || !has_string(leave)) return;
  doupdate();
  putp(leave);
  std::fflush(stdout);
  clearok(curscr, TRUE);  // the normal screen still shows what was on it
  enter[0] = '\0';
  leave[0] = '\0';
}

bool screen_fits() { return LINES >= Screen::kRows && COLS >= Screen::kCols; }

// True when the terminal has hung up or gone away.
bool keyboard_gone() {
  struct pollfd input {STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) < 0) return false;
  return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::optional<terminal::InputEvent> read_curses_event(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  wint_t ch = 0;
  int result = wget_wch(stdscr, &ch);
  if (result == ERR) return std::nullopt;
  return terminal::InputEvent{result == KEY_CODE_YES, static_cast<int>(ch)};
}

class TerminalBackend final : public ConsoleBackend {
 public:
  TerminalBackend() : decoder_(read_curses_event, kEscapeDelayMs) {
    const std::string style = shop_settings().get("caps_lock").value_or("upper");
    decoder_.set_caps_lock_style(
        terminal::caps_lock_style_named(style).value_or(terminal::CapsLockStyle::kUpper));
    if (auto ahead = env().variable(kEnvKeysAhead)) decoder_.queue_keys(terminal::keys_from_text(*ahead));
  }

  void show(const Screen& screen) override {
    start(true);
    put_out(screen);
  }

  int wait_key(const Screen& screen) override {
    show(screen);
    if (waiting_key_) return take_waiting_key();
    for (;;) {
      int key = decoder_.next(-1);
      if (key == terminal::kResized) {
        redraw_after_resize();
        continue;
      }
      if (key == terminal::kNoKey) {
        // A blocking read comes back empty when a signal interrupts it, or when the terminal
        // has gone: then waiting on would spin for ever.
        if (keyboard_gone()) keys_exhausted();
        continue;
      }
      if (!screen_fits()) continue;  // keys typed blind while the size notice is up
      return key;
    }
  }

  bool key_waiting() override {
    if (waiting_key_) return true;
    start(true);
    for (;;) {
      int key = decoder_.next(0);
      if (key == terminal::kResized) {
        redraw_after_resize();
        continue;
      }
      if (key == terminal::kNoKey) {
        if (keyboard_gone()) keys_exhausted();  // a polling loop would spin on forever
        return false;
      }
      if (!screen_fits()) continue;
      waiting_key_ = key;
      return true;
    }
  }

  // A key typed ahead is the user's: a quick typist, or a remote link that delivers a burst of
  // keys at once, types into the next field, as with a key script. None is ever dropped.
  void discard_waiting_key(const Screen&) override {}

  void set_caps_lock(bool on) override { decoder_.set_caps_lock(on); }

  void shut_down(const Screen& screen) override {
    hold_keys();
    if (!g_curses_on) {
      // Once shut, nothing more. Never started: the last screen still goes out when there is
      // a terminal fit for it (a program may end on a message without waiting for a key).
      if (term_ != nullptr || !start(false)) return;
    }
    put_out(screen);
    // With colours of its own for the plain screen, endwin() blanks the bottom line to hand the
    // shell a line in the terminal's colours; with the terminal's defaults it leaves the last
    // row of the screen alone. Nothing is redrawn before the end, so no cell changes colour.
    if (foregrounds_ > 0) use_default_colors();
    restore_terminal();
  }

  std::vector<std::pair<std::string, std::string>> carry_over() override {
    hold_keys();
    return {{kEnvKeysAhead, terminal::keys_as_text(held_keys_)}};
  }

  void end_chain(const Screen& screen, bool keep_screen) override {
    if (!keep_screen) {
      // Nothing shown yet, or handed back already: there is nothing to clear.
      hand_back_cleared();
      return;
    }
    if (!g_curses_on && (term_ != nullptr || !start(false))) return;
    // The message stays, drawn in the terminal's own colours.
    if (foregrounds_ > 0) use_default_colors();
    put_out(screen, /*plain=*/true);
    restore_terminal();
  }

 private:
  // Starts curses, or resumes it after a shut-down. An unfit terminal is refused (message and
  // exit status 2) when refuse_unfit is set; otherwise start() just returns false.
  bool start(bool refuse_unfit) {
    if (g_curses_on) return true;
    if (term_ != nullptr) {
      decoder_.queue_keys(held_keys_);  // a shut-down console that starts again reads them itself
      held_keys_.clear();
      g_curses_on = 1;
      if (foregrounds_ > 0) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
      clearok(curscr, TRUE);
      doupdate();
      return true;
    }
    std::string why = unfit_before_start();
    if (!why.empty()) {
      if (refuse_unfit) refuse_terminal(why);
      return false;
    }
    use_utf8_characters();
    install_restorers();
    term_ = newterm(nullptr, stdout, stdin);
    if (term_ == nullptr) {
      if (refuse_unfit) {
        const std::string type = env().variable("TERM").value_or("");
        give_up_on_terminal("This program cannot use this terminal: its type \"" + type +
                            "\" (TERM) is not known.");
      }
      return false;
    }
    set_term(term_);
    g_curses_on = 1;
    if (!screen_fits()) {
      why = size_text(COLS, LINES);
      restore_terminal();
      delscreen(term_);
      term_ = nullptr;
      if (refuse_unfit) refuse_terminal(why);
      return false;
    }
    stay_on_normal_screen();
    raw();  // every control key reaches the program, as on the PC; Ctrl-C interrupts nothing
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    set_up_colours();
    return true;
  }

  void set_up_colours() {
    foregrounds_ = 0;
    if (!has_colors() || start_color() == ERR) return;
    foregrounds_ = terminal::foreground_count(true, COLORS, COLOR_PAIRS);
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);  // pair 0: the plain screen
    for (int foreground = 0; foreground < foregrounds_; ++foreground) {
      for (int background = 0; background < 8; ++background) {
        int pair = terminal::colour_pair(foreground, background);
        if (pair != 0) init_pair(static_cast<short>(pair), static_cast<short>(foreground),
                                 static_cast<short>(background));
      }
    }
  }

  // plain: every cell in the terminal's own colours, without attributes.
  void put_out(const Screen& screen, bool plain = false) {
    if (!g_curses_on) return;
    last_shown_ = screen;
    if (!screen_fits()) {
      show_size_notice();
      return;
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= Screen::kCols; ++col) draw_cell(row, col, screen.cell(row, col), plain);
    }
    // A character written at the very last cell leaves the cursor nowhere; put it back.
    wmove(stdscr, screen.row() - 1, screen.col() - 1);
    curs_set(screen.cursor_visible() ? 1 : 0);
    wnoutrefresh(stdscr);
    doupdate();
  }

  void draw_cell(int row, int col, Cell cell, bool plain) {
    terminal::CellLook look =
        plain ? terminal::CellLook{} : terminal::look_for_attribute(cell.attr, foregrounds_);
    attr_t attributes = A_NORMAL;
    if (look.bold) attributes |= A_BOLD;
    if (look.blink) attributes |= A_BLINK;
    if (look.reverse) attributes |= A_REVERSE;
    wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, attributes, static_cast<short>(look.pair), nullptr);
    // At the bottom right corner this reports that the cursor cannot move on; the glyph is
    // in place all the same.
    mvwadd_wch(stdscr, row - 1, col - 1, &glyph);
  }

  void show_size_notice() {
    werase(stdscr);
    std::string notice = needs_message(size_text(COLS, LINES));
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), -1);
    wnoutrefresh(stdscr);
    doupdate();
  }

  void redraw_after_resize() {
    werase(stdscr);
    clearok(curscr, TRUE);
    put_out(last_shown_);
  }

  // Takes the keys read from the terminal and not used yet out of the decoder, while curses can
  // still finish an escape sequence begun; the console is going away.
  void hold_keys() {
    if (waiting_key_) held_keys_.push_back(take_waiting_key());
    if (!g_curses_on && term_ != nullptr) return;  // held at the shut-down already
    for (int key : decoder_.take_held_keys()) held_keys_.push_back(key);
  }

  int take_waiting_key() {
    int key = *waiting_key_;
    waiting_key_.reset();
    return key;
  }

  SCREEN* term_ = nullptr;
  int foregrounds_ = 0;
  Screen last_shown_;
  std::optional<int> waiting_key_;
  std::vector<int> held_keys_;
  terminal::KeyDecoder decoder_;
};

}  // namespace

std::unique_ptr<ConsoleBackend> make_terminal_backend() {
  return std::make_unique<TerminalBackend>();
}

}  // namespace shop
