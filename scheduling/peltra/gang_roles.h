#pragma once
// find_gang: which job parts lead a gang run in a cost centre, and which run along as partners
// and book nothing there. Built once from the gang-run file, then looked up per job step.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "scheduling/schedule_files/schedule_records.h"

namespace shop::peltra {

enum class GangRole { kNone, kLead, kPartner };

class GangRoles {
 public:
  GangRoles() = default;
  explicit GangRoles(const std::vector<schedule::GangRun>& runs);

  // The job part's role in the cost centre: lead when a run of the centre names it as lead
  // (even when another names it as partner), partner when one names it as partner only.
  GangRole role(int cost_center, float job_part_key) const;

 private:
  static std::uint64_t key_of(int cost_center, float job_part_key);

  std::unordered_map<std::uint64_t, GangRole> roles_;
};

}  // namespace shop::peltra
