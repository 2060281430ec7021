/*
 * Turns the gang runs into one hash map from cost centre and job part to role, so that a job step
 * needs a single lookup. Building and looking up both go through key_of, so the two always agree
 * on a key.
 */
#include "scheduling/peltra/gang_roles.h"

#include <bit>
#include <cmath>

namespace shop::peltra {

GangRoles::GangRoles(const std::vector<schedule::GangRun>& runs) {
  for (const schedule::GangRun& run : runs) {
    // A run whose cost centre is no whole number of 1-45 matches no job step.
    const float cc = run.cost_center;
    // The negated range test also turns away a NaN, before the cast to int that could not
    // represent it.
    if (!(cc >= 1 && cc <= schedule::kCostCenterCount) || cc != std::floor(cc)) continue;
    const int centre = static_cast<int>(cc);
    // A NaN key differs from itself and is left out. Assignment overwrites an earlier partner
    // entry, while try_emplace leaves an earlier lead alone, so the order of the runs does not
    // matter.
    if (run.lead_key == run.lead_key) roles_[key_of(centre, run.lead_key)] = GangRole::kLead;
    if (run.partner_key == run.partner_key) {
      roles_.try_emplace(key_of(centre, run.partner_key), GangRole::kPartner);
    }
  }
}

GangRole GangRoles::role(int cost_center, float job_part_key) const {
  if (roles_.empty()) return GangRole::kNone;
  const auto found = roles_.find(key_of(cost_center, job_part_key));
  return found == roles_.end() ? GangRole::kNone : found->second;
}

std::uint64_t GangRoles::key_of(int cost_center, float job_part_key) {
  // Keys compare as numbers: -0 is 0.
  const float key = job_part_key == 0 ? 0.0f : job_part_key;
  return (static_cast<std::uint64_t>(cost_center) << 32) | std::bit_cast<std::uint32_t>(key);
}

}  // namespace shop::peltra
