// The demo shop's seven key files, sorted by the key sorter's own passes from the customer and
// receivables job files of the base shop, so that the look-up lists find them from the start.
// Written last, after every part that adds customers or jobs.
#include <memory>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/demo_shop/demo_shop_part.h"
#include "sorting/key_passes.h"

namespace {

void write_key_files(const std::string& dir) {
  // The passes draw their banners on the screen model; no terminal is wanted here.
  shop::console().set_backend(
      std::make_unique<shop::ScriptedBackend>(shop::ScriptedBackendOptions{}));
  shop::CommonBlock& block = shop::common_block();
  block.set_text(shop::slot::kDataPath, dir);
  block.set_text(shop::slot::kNoSwapFlag, "Y");
  shop::sorting::build_customer_keys();
  shop::sorting::build_job_keys();
}

const shop::demo::DemoShopPart kKeyFilesPart("90-key-files", write_key_files);

}  // namespace
