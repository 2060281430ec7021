/*
 * Resolves runtime() on each call to the runtime installed last or, with none, to one built lazily
 * over the real Env; nested installations must end in reverse order.
 */
#include "common/runtime/runtime.h"

namespace shop {

namespace {

Runtime& process_runtime() {
  static Runtime the_runtime(posix_env());
  return the_runtime;
}

Runtime* g_installed = nullptr;

}  // namespace

Runtime& runtime() { return g_installed ? *g_installed : process_runtime(); }

Env& env() { return runtime().env(); }

RuntimeInstallation::RuntimeInstallation(Runtime& installed) : previous_(g_installed) {
  g_installed = &installed;
}

RuntimeInstallation::~RuntimeInstallation() { g_installed = previous_; }

}  // namespace shop
