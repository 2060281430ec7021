/*
 * Decides the order in which a part's daily entries are reported. EntriesByPart files entries
 * under their part key, activity_groups gives the fixed sequence of cost-centre groups with their
 * codes, and report_part walks that sequence, handing the matching entries to the ActivityReport
 * between begin_part and end_part. The order thus comes from the group list; only entries with the
 * same whole code keep the order of the input.
 */
#include "jobs/miranok/activity_walk.h"

#include <cmath>

#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::miranok {

namespace {

namespace item = material_item;
constexpr int kHours = hours_code::kFirstCode;

void add_range(std::vector<int>& codes, int first, int last) {
  for (int code = first; code <= last; ++code) codes.push_back(code);
}

std::vector<ActivityGroup> build_groups() {
  namespace cc = cost_center;
  std::vector<ActivityGroup> groups;
  for (int c : {cc::kTypesetting, cc::kLayouts, cc::kPasteups}) groups.push_back({c, {kHours + c}});
  for (int k = 1; k <= cc::kCameraCount; ++k) {
    ActivityGroup camera{cc::of_camera(k), {kHours + cc::of_camera(k)}};
    // Camera 2 gets the hours code of its cost centre, then items 18 * 1 + 1 = 19 to 18 * 2 = 36.
    add_range(camera.codes, item::kItemsPerCamera * (k - 1) + 1, item::kItemsPerCamera * k);
    groups.push_back(camera);
  }
  ActivityGroup stripping{cc::kStripping, {kHours + cc::kStripping}};
  add_range(stripping.codes, item::kMaskFirst, item::kMaskLast);
  add_range(stripping.codes, item::kMaskMaterialFirst, item::kMaskMaterialLast);
  groups.push_back(stripping);
  ActivityGroup plates{cc::kPlates, {kHours + cc::kPlates}};
  add_range(plates.codes, item::kPlateFirst, item::kPlateLast);
  groups.push_back(plates);
  groups.push_back({activity_center::kStepAndRepeat, {kHours + activity_center::kStepAndRepeat}});
  for (int p = 1; p <= cc::kPressCount; ++p) groups.push_back({cc::of_press(p), {kHours + cc::of_press(p)}});
  groups.push_back({activity_center::kPaper, {item::kPaper}});
  ActivityGroup inks{activity_center::kInks, {}};
  // Relies on black inks, colour inks and varnish being numbered without a gap, 123 to 135.
  add_range(inks.codes, item::kBlackInkFirst, item::kVarnish);
  groups.push_back(inks);
  for (int n = 1; n <= cc::kBinderyOperationCount; ++n) {
    groups.push_back({cc::of_bindery_operation(n), {kHours + cc::of_bindery_operation(n), item::kPaper + n}});
  }
  for (int i : {item::kExtraCharges, item::kOutsideWork, item::kDelivery}) {
    // Three groups of one item each share cost centre 49: they are closed one by one with their
    // own subtotals, while the summary adds them into one slot.
    groups.push_back({activity_center::kExtraCharges, {i}});
  }
  return groups;
}

}  // namespace

const std::vector<ActivityGroup>& activity_groups() {
  static const std::vector<ActivityGroup> groups = build_groups();
  return groups;
}

EntriesByPart::EntriesByPart(std::vector<NumberedDailyEntry> entries) {
  for (NumberedDailyEntry& e : entries) {
    // Keys are turned into float here and again in of(), so that both sides match exactly. A NaN
    // does not equal itself and could not serve as a key.
    const float key = static_cast<float>(e.entry.job_part_key);
    if (std::isnan(key)) continue;  // names no part
    by_key_[key].push_back(std::move(e));
  }
}

const std::vector<NumberedDailyEntry>& EntriesByPart::of(JobPartKey key) const {
  static const std::vector<NumberedDailyEntry> none;
  const auto found = by_key_.find(static_cast<float>(key.value));
  return found == by_key_.end() ? none : found->second;
}

void report_part(ActivityReport& report, const ReportedPart& part,
                 const std::vector<NumberedDailyEntry>& entries) {
  report.begin_part(part);
  // The part's entries by the integer part of their codes, each code's in file order.
  std::map<std::int64_t, std::vector<const DailyEntryRecord*>> by_code;
  // by_code points into entries, which must stay unchanged during the walk. Entries whose code is
  // not valid are dropped, and a code that stands in no group is never looked up.
  for (const NumberedDailyEntry& e : entries) {
    const OperationCode code = e.entry.code();
    if (code.valid()) by_code[code.integer_part()].push_back(&e.entry);
  }
  for (const ActivityGroup& group : activity_groups()) {
    report.begin_group(group.cost_center);
    for (int code : group.codes) {
      const auto found = by_code.find(code);
      if (found == by_code.end()) continue;
      for (const DailyEntryRecord* entry : found->second) {
        if (code >= kHours) {
          report.hours_entry(*entry);
        } else {
          report.material_entry(*entry);
        }
      }
    }
  }
  report.end_part();
}

}  // namespace shop::miranok
