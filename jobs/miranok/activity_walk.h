#pragma once
// The body of the job activity report: the daily entries of a job part taken cost centre by
// cost centre in the shop's fixed order of groups, each group's codes in their order, and the
// entries of one code in the order of their records.
//
//   group (cost centre)                  codes, in this order
//   1, 2, 3 (a group each)               hours 1001; 1002; 1003
//   cameras k = 1-6: k + 3               hours 1000 + k + 3, items 18(k - 1) + 1 to 18k
//   10 stripping                         hours 1010, items 109-116 (masks), 136-159 (materials)
//   11 plates                            hours 1011, items 117-122
//   46 step and repeat                   hours 1046
//   presses: 12-21                       hours 1000 + cost centre
//   47 paper                             item 163
//   48 inks                              items 123-135
//   bindery operations n = 1-24: n + 21  hours 1021 + n, item 163 + n
//   49, once for each of 160, 161, 162   item 160; item 161; item 162
// An entry is taken by the integer part of its code. Codes outside the table (hours codes
// 1047 and above, item 0, items 188 and above) are never reported and enter no total.
#include <map>
#include <vector>

#include "common/records/daily_entry_record.h"
#include "common/records/job_part_key.h"
#include "jobs/miranok/activity_report.h"

namespace shop::miranok {

struct ActivityGroup {
  int cost_center = 0;
  std::vector<int> codes;  // integer parts of operation codes
};

// The groups in the order above.
const std::vector<ActivityGroup>& activity_groups();

// The daily entries by the job part they are booked against, each part's in file order. Read
// once at the start: the report holds the file against writers for its whole run, so it cannot
// change meanwhile.
class EntriesByPart {
 public:
  explicit EntriesByPart(std::vector<NumberedDailyEntry> entries);
  // The entries whose key is stored as the part's key (an empty list for a part without any).
  const std::vector<NumberedDailyEntry>& of(JobPartKey key) const;

 private:
  std::map<float, std::vector<NumberedDailyEntry>> by_key_;  // keys as the singles stored
};

// Reports one part: its header and customer line, every entry group by group, its totals.
void report_part(ActivityReport& report, const ReportedPart& part,
                 const std::vector<NumberedDailyEntry>& entries);

}  // namespace shop::miranok
