#pragma once
// The runtime of one running program: every piece of state the runtime's modules keep from the
// program's start to its end (the console, the shared block, the printer, the window kit, the
// numbered file handles, the current step and program, the error trap's and the clock's state),
// in one object over one Env. The modules reach their part through their own accessors
// (console(), common_block(), printer(), ...), which all ask runtime().
//
// A program runs on the process's runtime, made on first use over the real Env. A test makes a
// fresh one (TestRuntime, test_runtime.h), so nothing a test before it left behind carries over.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/block/common_block.h"
#include "common/clock/clock_state.h"
#include "common/console/console.h"
#include "common/frame/program_id.h"
#include "common/frame/trap_state.h"
#include "common/printer/printer.h"
#include "common/printer/printer_faults.h"
#include "common/records/file_handles.h"
#include "common/records/record_file.h"
#include "common/runtime/env.h"
#include "common/settings/settings.h"
#include "common/window_kit/kit_state.h"

namespace shop {

class Runtime {
 public:
  explicit Runtime(Env& env) : env_(&env) {}
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Env& env() const { return *env_; }

  Console console;
  CommonBlock block;
  Printer printer;
  PrinterFaultState printer_faults;
  wk_detail::KitState window_kit;
  std::array<RecordFile, kMaxFileHandles> file_handles;
  int step = 0;  // the "IN LINE" number of an error report
  ProgramId program = ProgramId::kOrtelan;
  TrapState trap;
  ClockState clock;
  std::optional<Settings> settings;  // the shop's settings, read once
  std::string carrier_path;          // the block carrier of this chain, once known
  // What show_field_value (field_editor.h) last printed at each place (row, column).
  std::map<std::pair<int, int>, std::string> shown_field_values;

 private:
  Env* env_;
};

// The current runtime: the one a test installed, else the process's own.
Runtime& runtime();

// Makes a runtime the current one for the life of this object; the one current before is
// current again afterwards.
class RuntimeInstallation {
 public:
  explicit RuntimeInstallation(Runtime& installed);
  ~RuntimeInstallation();
  RuntimeInstallation(const RuntimeInstallation&) = delete;
  RuntimeInstallation& operator=(const RuntimeInstallation&) = delete;

 private:
  Runtime* previous_;
};

}  // namespace shop
