#include "common/console/console.h"

#include <cstdlib>

#include "common/console/scripted_backend.h"
#include "common/console/terminal_backend.h"
#include "common/frame/program_end.h"

namespace shop {

namespace {
KeysExhaustedAction g_keys_exhausted;
}

Console& console() {
  static Console the_console;
  return the_console;
}

void Console::ensure_backend() {
  if (!backend_) backend_ = make_backend_from_environment();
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

void Console::set_caps_lock(bool on) {
  ensure_backend();
  backend_->set_caps_lock(on);
}

void Console::shut_down() {
  if (backend_) backend_->shut_down(screen_);
}

void Console::end_chain(bool keep_screen) {
  if (backend_) backend_->end_chain(screen_, keep_screen);
}

void Console::set_backend(std::unique_ptr<ConsoleBackend> backend) { backend_ = std::move(backend); }

ConsoleBackend* Console::backend() {
  ensure_backend();
  return backend_.get();
}

std::unique_ptr<ConsoleBackend> make_backend_from_environment() {
  if (std::getenv(kEnvKeys)) return make_scripted_backend_from_environment();
  return make_terminal_backend();
}

void set_keys_exhausted_action(KeysExhaustedAction action) { g_keys_exhausted = std::move(action); }

void keys_exhausted() {
  if (g_keys_exhausted) g_keys_exhausted();
  // The default: the program ends as if stopped at this key, with its files closed.
  end_program(3);
}

}  // namespace shop
