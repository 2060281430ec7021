#pragma once
// The five orders of the job status report and the shop's gap sort of job_table in them.
#include <optional>
#include <vector>

#include "jobs/deskora/job_table.h"

namespace shop::deskora {

enum class SortKind {
  kCustomer = 1,     // customer code, then due date
  kJobNumber = 2,    // job number
  kSalesman = 3,     // salesman number, then due date
  kDueDate = 4,      // due date
  kJobClass = 5,     // job class, then due date
};

// The order of each menu choice (1-10): choices 1 to 5 their own kinds, 8 (a range of job
// numbers) by job number, 6, 7, 9 and 10 by due date.
SortKind sort_kind_of_choice(int choice);

// Whether entry a comes before entry b in the kind's order. Texts compare by character code
// (a key that begins the other is the lesser); the salesman and the class compare as numbers
// before their due dates, so that one salesman's or one class's parts stay together.
bool sorts_before(const JobTableEntry& a, const JobTableEntry& b, SortKind kind);

// Sorts the table in the kind's order with the shop's gap sort (it does not keep equal keys in
// their order, and leaves them where it leaves them every time).
void sort_job_table(std::vector<JobTableEntry>& table, SortKind kind);

// The table with the order it was last sorted in: sorted again only when a report needs another
// order.
struct SortedJobTable {
  std::vector<JobTableEntry> entries;
  std::optional<SortKind> sorted_by;

  void sort_for(SortKind kind);
};

}  // namespace shop::deskora
