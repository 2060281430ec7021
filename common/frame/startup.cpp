#include "common/frame/startup.h"

#include "common/block/carrier.h"
#include "common/block/costing_rates_file.h"
#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/forms/colours.h"
#include "common/frame/current_program.h"
#include "common/frame/error_trap.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_end.h"
#include "common/frame/program_variants.h"
#include "common/printer/printer.h"
#include "common/printer/printer_faults.h"
#include "common/records/record_file.h"
#include "common/runtime/env.h"
#include "common/settings/settings.h"
#include "common/window_kit/window_kit.h"

namespace shop {

namespace {

// Started from the shell with nothing to say which shop it works on: rather than make empty
// shop files in whatever directory it stands in, the program stops before it touches anything.
[[noreturn]] void stop_without_a_shop() {
  const std::string settings = kEnvSettings;
  report_on_stderr("No shop to work on: " + settings + " names no settings file, and no program handed");
  report_on_stderr("over to this one. Start the suite on the demo shop with scripts/demo (from the");
  report_on_stderr("top of the clone), or set " + settings + " to the shop's settings file, for example");
  report_on_stderr(settings + "=$PWD/demo-shop/shop.ini");
  env().end_process(2);
}

bool handed_over() { return env().variable(kEnvHandedOver).value_or("") == "1"; }

// Started from the shell, a program gets what its menu puts into the block before it starts it
// and the settings file does not hold: the job costing its rates, read as the "COST" menu reads
// them. Without them it does not start, with the message the menu shows.
void fill_what_the_menu_fills(ProgramId id) {
  if (id != ProgramId::kKorvine) return;
  const std::string refused = fill_block_from_costing_rates();
  if (refused.empty()) return;
  report_on_stderr(refused);
  env().end_process(2);
}

}  // namespace

void load_block_at_start() {
  guard_owned_carrier();
  Env& outside = env();
  if (const std::optional<std::string> refused = printer_faults_setting_error()) {
    report_on_stderr(*refused);
    outside.end_process(2);
  }
  try {
    if (handed_over()) {
      const std::string path = outside.variable(kEnvBlock).value_or("");
      if (path.empty()) {
        report_on_stderr(std::string(kEnvHandedOver) + " is set but " + kEnvBlock +
                         " names no block carrier");
        outside.end_process(2);
      }
      CarrierContents contents = read_carrier(path);
      common_block() = std::move(contents.block);
      if (contents.screen) console().screen() = *contents.screen;
    } else {
      if (outside.variable(kEnvSettings).value_or("").empty()) stop_without_a_shop();
      common_block() = block_from_settings(shop_settings());
    }
    printer().set_destination_setting(shop_settings().get("printer_destination").value_or(""));
  } catch (const SettingsError& e) {
    report_on_stderr(e.what());
    outside.end_process(2);
  } catch (const ShopError& e) {
    report_on_stderr(std::string("cannot read the shared block: ") + e.what());
    outside.end_process(2);
  }
}

double heading_half_length() {
  return static_cast<double>(common_block().firm_heading().size()) / 2.0;
}

void access_check() {
  if (common_block().access_value() == suite_access_value()) return;
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(13, 15, "PROGRAM ACCESS DENIED --- NO AUTHORIZATION");
  screen.new_line();
  screen.new_line();
  end_program(1);
}

void settle_block_colours() {
  CommonBlock& block = common_block();
  if (block.screen_foreground() == 0 && block.screen_background() == 0) {
    block.set_number(slot::kScreenForeground, 7);
  }
}

void sorter_access_check() {
  if (common_block().access_value() != 0) return;
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(13, 20, "PROGRAM ACCESS DENIED -- NO AUTHORIZATION");
  pause_minutes(0.1);
  end_program(1);
}

void program_startup(ProgramId id) {
  const ProgramVariant& variant = program_variant(id);
  set_current_program(id);
  console().set_program_name(std::string(program_name_of(id)));
  CommonBlock& block = common_block();
  Screen& screen = console().screen();

  // 1. The keyboard flags: Caps Lock (and Num Lock) on, everything else off.
  console().set_caps_lock(true);
  // 2. Colours.
  settle_block_colours();
  forms::use_normal_colours();
  // 3. The window kit.
  if (variant.sets_up_window_kit) {
    wk_initialise(4);
    wk_set_blink(1);
    WkVideoInfo video = wk_get_video_info();
    if (video.video_mode == 7) wk_set_mono_mapping(1);
    wk_reset_windows();
    wk_set_option(2, 1);
  }
  // 4. Clear the screen.
  if (variant.clears_screen_at_start) screen.clear();
  // The key sorter works in table_path when no data path came in the block, and hands the
  // block on so.
  if (variant.fills_empty_data_path && block.data_path().empty()) {
    block.set_text(slot::kDataPath, block.table_path());
  }
  // 5. The access test.
  switch (variant.access_test) {
    case AccessTest::kSuiteValue: access_check(); break;
    case AccessTest::kSorter: sorter_access_check(); break;
    case AccessTest::kNone: break;
  }
  // 7. The error trap; close any open files.
  if (variant.arms_error_trap_at_start) arm_error_trap();
  close_all_files();
  if (variant.sets_work_file_name) block.set_text(slot::kWorkFileName, "PASSB.EST");
}

void run_program(ProgramId id, const std::function<void()>& body) {
  run_to_the_end([&] {
    load_block_at_start();
    if (!handed_over()) fill_what_the_menu_fills(id);
    program_startup(id);
    run_under_error_trap(body);
  });
}

}  // namespace shop
