// The tables of the cost-centre names and the finishing order (the input, its first byte picking
// which; the others are missing), read as the actual-hours program and the job status report
// read them.
#include "jobs/cost_centers/cost_center_names.h"
#include "jobs/cost_centers/finishing_order.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(cost_center_tables) {
  using namespace shop;
  const fuzz::Choice choice = fuzz::choose(input, std::size(fuzz::kCostCenterTables));
  fuzz::empty_scratch_folder();
  fuzz::write_scratch_file(fuzz::kCostCenterTables[choice.kind].name, choice.rest);
  const std::string& folder = fuzz::scratch_folder();

  load_cost_center_names(folder, OpenKind::Update, true);
  build_column_order(read_finishing_order_for_update(folder));
  build_column_order(read_finishing_order_shared(folder));
}
