#include "common/signals/ending_signals.h"

#include <csignal>

namespace shop {

namespace {

constexpr int kMostCleanups = 8;

// Written only before the handler can see a new entry: the count goes up after the slot is set.
SignalCleanup g_cleanups[kMostCleanups] = {};
volatile std::sig_atomic_t g_cleanup_count = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT};

extern "C" void run_cleanups_and_end(int signal_number) {
  std::signal(signal_number, SIG_DFL);  // a second fault while cleaning up ends at once
  for (int i = g_cleanup_count - 1; i >= 0; --i) g_cleanups[i]();
  std::raise(signal_number);
}

void install_handler() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int signal_number : kEndingSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = run_cleanups_and_end;
    sigemptyset(&action.sa_mask);
    for (int blocked : kEndingSignals) sigaddset(&action.sa_mask, blocked);
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

void on_ending_signal(SignalCleanup cleanup) {
  for (int i = 0; i < g_cleanup_count; ++i) {
    if (g_cleanups[i] == cleanup) return;
  }
  if (g_cleanup_count < kMostCleanups) {
    g_cleanups[g_cleanup_count] = cleanup;
    g_cleanup_count = g_cleanup_count + 1;
  }
  install_handler();
}

}  // namespace shop
