/*
 * Prepares the session for the screens: names first, then the maintenance file, with the step set
 * before each so that an error shows how far the start came.
 */
#include "scheduling/lundari/lundari_session.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/records/file_handles.h"
#include "scheduling/lundari/lundari_steps.h"

namespace shop::lundari {

namespace {
constexpr int kMaintenanceFileHandle = 1;
}  // namespace

// The qualified name is needed because this member hides the free function of the same name.
void Session::read_repair() { values = shop::lundari::read_repair(*file, cost_center, repair); }

void start_lundari(Session& session) {
  close_all_files();
  set_step(step::kNames);
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 25, "NOW READING FILES, PLEASE BE PATIENT");
  const std::string& tables = common_block().table_path();
  session.names = load_cost_center_names(tables, OpenKind::SharedRead, false);

  set_step(step::kMaintenanceFile);
  RecordFile& file = file_handle(kMaintenanceFileHandle);
  open_maintenance_file(file, tables);
  // The session only points to the handle and does not own it.
  session.file = &file;
}

}  // namespace shop::lundari
