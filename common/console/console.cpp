#include "common/console/console.h"

#include <cmath>

#include "common/clock/clock.h"
#include "common/frame/program_end.h"
#include "common/runtime/runtime.h"

namespace shop {

Console& console() { return runtime().console; }

void Console::ensure_backend() {
  if (!backend_) backend_ = env().open_console();
}

int Console::read_key() {
  ensure_backend();
  backend_->show(screen_);
  return backend_->wait_key(screen_);
}

bool Console::key_waiting() {
  ensure_backend();
  return backend_->key_waiting();
}

void Console::discard_waiting_key() {
  ensure_backend();
  backend_->discard_waiting_key(screen_);
}

void Console::show() {
  ensure_backend();
  backend_->show(screen_);
}

void Console::pause(double seconds) {
  ensure_backend();
  backend_->show_for_pause(screen_);
  pause_seconds(seconds);
}

void Console::set_caps_lock(bool on) {
  ensure_backend();
  backend_->set_caps_lock(on);
}

void Console::shut_down() {
  // Also a program that never waited for a key leaves its last screen (a hand-over straight
  // through, a message before the end).
  ensure_backend();
  backend_->shut_down(screen_);
}

void Console::end_chain(bool keep_screen) {
  if (backend_) backend_->end_chain(screen_, keep_screen);
}

void Console::set_backend(std::unique_ptr<ConsoleBackend> backend) { backend_ = std::move(backend); }

ConsoleBackend* Console::backend() {
  ensure_backend();
  return backend_.get();
}

void pause_minutes(double minutes) {
  constexpr int kSecondsPerDay = 24 * 60 * 60;
  console().pause(0);
  const double limit = minutes * 60;
  int last = seconds_since_midnight();
  long elapsed = 0;
  while (!(static_cast<double>(elapsed) > limit)) {
    // The first whole second past the limit.
    pause_seconds(std::floor(limit) + 1 - static_cast<double>(elapsed));
    const int now = seconds_since_midnight();
    elapsed += (now - last + kSecondsPerDay) % kSecondsPerDay;
    last = now;
  }
}

void keys_exhausted() {
  // The program ends as if stopped at this key, with its files closed.
  end_program(3);
}

}  // namespace shop
