/*
 * Turns a menu choice into a sort order and sorts the job table in place by it. sort_for remembers
 * the last order in sorted_by and skips the work when the same one is asked for again.
 * sorts_before holds the comparison for every order, and sort_job_table passes it to the shell
 * sort.
 */
#include "jobs/deskora/job_table_sort.h"

#include <span>
#include <tuple>

#include "common/sort/shell_sort.h"

namespace shop::deskora {

SortKind sort_kind_of_choice(int choice) {
  switch (choice) {
    case 1: return SortKind::kCustomer;
    case 2:
    case 8: return SortKind::kJobNumber;
    case 3: return SortKind::kSalesman;
    case 5: return SortKind::kJobClass;
    // Choice 4 and the selections 6, 7, 9 and 10 end here, so one customer's parts follow each
    // other by due date.
    default: return SortKind::kDueDate;
  }
}

bool sorts_before(const JobTableEntry& a, const JobTableEntry& b, SortKind kind) {
  // std::string compares by unsigned character code, a prefix first.
  switch (kind) {
    case SortKind::kCustomer:
      return std::tie(a.customer_code, a.due_date_key) < std::tie(b.customer_code, b.due_date_key);
    case SortKind::kJobNumber:
      // Parts of one job compare equal here, and a shell sort does not promise to keep them in
      // file order.
      return a.job_number < b.job_number;
    case SortKind::kSalesman:
      // The date counts only between equal salesmen: salesman 3 with "871231" comes before
      // salesman 4 with "870105".
      return std::tie(a.salesman, a.due_date_key) < std::tie(b.salesman, b.due_date_key);
    case SortKind::kDueDate:
      return a.due_date_key < b.due_date_key;
    case SortKind::kJobClass:
      return std::tie(a.job_class, a.due_date_key) < std::tie(b.job_class, b.due_date_key);
  }
  return false;
}

void sort_job_table(std::vector<JobTableEntry>& table, SortKind kind) {
  shell_sort(std::span<JobTableEntry>(table),
             [kind](const JobTableEntry& a, const JobTableEntry& b) { return sorts_before(a, b, kind); });
}

void SortedJobTable::sort_for(SortKind kind) {
  // Only the order is compared, not the entries, so code that changes entries after a sort must
  // also reset sorted_by.
  if (sorted_by == kind) return;
  sort_job_table(entries, kind);
  sorted_by = kind;
}

}  // namespace shop::deskora
