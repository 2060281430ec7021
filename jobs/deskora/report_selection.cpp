/*
 * Decides which parts belong to the chosen report and words its page heading. The selects and
 * heading methods switch on the same choice and read the same stored values, so a new choice has
 * to be handled in both, and a value kept in another form than it was typed is turned back in the
 * heading.
 */
#include "jobs/deskora/report_selection.h"

#include <array>
#include <string_view>

#include "common/format/free_format.h"
#include "jobs/deskora/job_table.h"

namespace shop::deskora {

namespace {

constexpr std::array<std::string_view, 5> kAllJobsHeadings = {
    "ALL JOBS - BY CUSTOMER", "ALL JOBS - BY JOB NUMBER", "ALL JOBS - BY SALESMAN",
    "ALL JOBS - BY DUE DATE", "ALL JOBS - BY JOB CLASSIFICATION"};

constexpr int kAllJobsHeadingPosition = 35;
constexpr int kSelectionHeadingPosition = 30;

}  // namespace

std::string padded_customer_code(const std::string& typed) {
  std::string code = typed.substr(0, kCustomerCodeWidth);
  code.resize(kCustomerCodeWidth, ' ');
  return code;
}

std::string date_of_due_key(const std::string& key) {
  // Padding to six characters keeps the substr starts in range: an empty key gives blanks around
  // the slashes instead of an exception. "871231" gives "12/31/87".
  std::string k = key;
  k.resize(6, ' ');
  return k.substr(2, 2) + "/" + k.substr(4, 2) + "/" + k.substr(0, 2);
}

bool ReportSelection::selects(const StatusPart& part) const {
  const JobHeaderRecord& header = part.header;
  switch (choice) {
    // The comparison is exact, trailing blanks included, which is why the typed code is padded
    // first.
    case choice::kCustomer:
      return header.customer_code == customer_code;
    case choice::kSalesman:
      return part.salesman == salesman;
    case choice::kJobRange:
      return header.job_number >= first_job && header.job_number <= last_job;
    case choice::kDueDateRange: {
      // The header's date is turned into the same year-first key as the bounds. A first bound
      // above the last selects nothing.
      const std::string key = due_date_key(header.due_date);
      return key >= first_due_key && key <= last_due_key;
    }
    case choice::kJobClass:
      return header.job_class == job_class;
    default:
      return true;
  }
}

std::string ReportSelection::heading() const {
  switch (choice) {
    case choice::kCustomer:
      return "FOR CUSTOMER CODE #: " + customer_code;
    case choice::kSalesman:
      return "FOR SALESMAN #: " + free_format(salesman);
    case choice::kJobRange:
      return "FOR JOB #'S " + free_format(first_job) + " THROUGH " + free_format(last_job);
    case choice::kDueDateRange:
      return "FOR DUE DATES " + date_of_due_key(first_due_key) + " THROUGH " + date_of_due_key(last_due_key);
    case choice::kJobClass:
      return "FOR JOB CLASSIFICATION NUMBER: " + free_format(job_class + 1);
    default:
      // Choice 1 takes index 0. The at call throws for a choice outside the menu, such as 0 or 11,
      // rather than reading past the table.
      return std::string(kAllJobsHeadings.at(static_cast<std::size_t>(choice - 1)));
  }
}

int ReportSelection::heading_position() const {
  return choice < choice::kCustomer ? kAllJobsHeadingPosition : kSelectionHeadingPosition;
}

}  // namespace shop::deskora
