#include "estimating/bindery/haskiro_session.h"

#include <algorithm>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/job_file_record.h"

namespace shop::haskiro {

namespace {

constexpr ScreenRow<HaskiroSession, Place> kScreens[] = {
    {Place::kMenu, step::kSelectionMenu, [](HaskiroSession& s) { return s.selection_menu(); }},
    {Place::kBindery, 0, [](HaskiroSession& s) { return s.bindery_section(); }},
    {Place::kMisc, 0, [](HaskiroSession& s) { return s.misc_section(); }},
};

}  // namespace

const ProgramScreens<HaskiroSession, Place> kProgram{
    ProgramId::kHaskiro, step::kStart, [](HaskiroSession& s) { return s.start(); }, kScreens};

Place HaskiroSession::start() {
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

  if (code_ == selection::kBindery || code_ == selection::kAllSections) return Place::kBindery;
  if (code_ == selection::kExtraCharges) return Place::kMisc;
  return Place::kMenu;
}

}  // namespace shop::haskiro
