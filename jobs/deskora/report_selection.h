#pragma once
// The report chosen at the job status menu: one of ten choices, with the values its selection
// prompt took, which job parts it prints and how its page header names it.
#include <string>

#include "jobs/deskora/status_part.h"

namespace shop::deskora {

// The menu's choices.
namespace choice {
constexpr int kAllByCustomer = 1;
constexpr int kAllByJobNumber = 2;
constexpr int kAllBySalesman = 3;
constexpr int kAllByDueDate = 4;
constexpr int kAllByJobClass = 5;
constexpr int kCustomer = 6;
constexpr int kSalesman = 7;
constexpr int kJobRange = 8;
constexpr int kDueDateRange = 9;
constexpr int kJobClass = 10;
constexpr int kFirst = 1;
constexpr int kLast = 10;
}  // namespace choice

constexpr std::size_t kCustomerCodeWidth = 9;

struct ReportSelection {
  int choice = choice::kAllByCustomer;
  std::string customer_code{};  // 6: the code typed, padded with blanks to 9 characters
  double salesman = 0;        // 7
  double first_job = 0;       // 8, both included
  double last_job = 0;
  std::string first_due_key{};  // 9: due-date keys (due_date_key), both included
  std::string last_due_key{};
  double job_class = 0;       // 10: the number typed minus 1 (class 1 is class A)

  // Whether the report prints the part: every part for choices 1 to 5; for 6 to 10 a part of
  // that customer code, that salesman, a job number in the range, a due-date key in the range
  // (compared as text) or that class.
  bool selects(const StatusPart& part) const;

  // Line 6 of the page header and the position it is printed from: "ALL JOBS - BY ..." from 35
  // for choices 1 to 5, the selection with its values from 30 for the others.
  std::string heading() const;
  int heading_position() const;
};

// The code typed, padded with blanks (or cut) to 9 characters.
std::string padded_customer_code(const std::string& typed);

// "MM/DD/YY" of a due-date key ("880101" gives "01/01/88").
std::string date_of_due_key(const std::string& key);

}  // namespace shop::deskora
