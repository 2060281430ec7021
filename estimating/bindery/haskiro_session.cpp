#include "estimating/bindery/haskiro_session.h"

#include <algorithm>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/job_file_record.h"

namespace shop::bindery {

void HaskiroSession::run() {
  set_step(step::kStart);
  const CommonBlock& block = common_block();
  close_all_files();
  work_file_.open(block.table_path() + block.work_file_name(), kJobFileRecordLength,
                  OpenKind::Update);

  // Record 1 tells where to begin and how many parts the estimate has. A count outside 0 to 3
  // (a damaged header) is held to the three part slots the work file has.
  const PartHeader first = load_part_header(work_file_, 1);
  code_ = first.code;
  parts_ = std::clamp(first.number_of_parts, 0, kWorkFilePartCount);
  for (int p = 1; p <= parts_; ++p) {
    part_descriptions_[static_cast<std::size_t>(p - 1)] =
        load_part_header(work_file_, p).description;
  }

  Place place = Place::kMenu;
  if (code_ == selection::kBindery || code_ == selection::kAllSections) place = Place::kBindery;
  if (code_ == selection::kExtraCharges) place = Place::kMisc;
  for (;;) {
    switch (place) {
      case Place::kBindery:
        place = bindery_section();
        break;
      case Place::kMisc:
        place = misc_section();
        break;
      case Place::kMenu:
        place = selection_menu();
        break;
    }
  }
}

}  // namespace shop::bindery
