/*
 * Picks one customer's header records out of the job table, then loads each part from the job file
 * and shows its marked cost centres page by page. show_customer_status computes the marks of a
 * part and hands them to show_part, which turns them into a list of rows, draws the heading anew
 * for each page and waits for a key. ESC comes back from show_part as false and ends the loop over
 * the remaining parts.
 */
#include "jobs/deskora/customer_screen.h"

#include <vector>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/forms/prompt_line.h"

namespace shop::deskora {

namespace {

constexpr int kArrowColumn = 25;
constexpr int kJobColumn = 20;
constexpr int kDescriptionShown = 15;
constexpr forms::Prompt kContinuePrompt{"PRESS ANY KEY TO CONTINUE, <ESC>=Exit", 20, 20};

struct MarkedCostCenter {
  std::string name;
  char mark;
};

std::vector<MarkedCostCenter> marked_cost_centers(const StatusMarks& marks, const ReportColumns& columns) {
  std::vector<MarkedCostCenter> marked;
  // Columns count from 1 in both marks and name_of. The rows keep the report's column order,
  // without gaps for unmarked columns.
  for (int c = 1; c <= kReportColumns; ++c) {
    if (marks[c] != kNoMark) marked.push_back({columns.name_of(c), marks[c]});
  }
  return marked;
}

void show_part_head(const StatusPart& part) {
  const JobHeaderRecord& header = part.header;
  Screen& screen = console().screen();
  forms::use_normal_colours();
  screen.clear();
  screen.print_at(1, 1, "CUSTOMER STATUS REPORT FOR: " + header.customer_name);
  screen.print_at(2, 1, "F=Complete,  %=In Progress");
  std::string job_line = " COST CENTER";
  // Pads the 12 characters of " COST CENTER" to 19, so that "JOB: " starts in column 20.
  job_line.resize(kJobColumn - 1, ' ');
  job_line += "JOB: " + free_format(header.job_number) + " = " + header.job_description.substr(0, kDescriptionShown) +
              "  DUE DATE: " + header.due_date + " ";
  forms::print_reversed_at(3, 1, job_line);
}

// Shows the part in pages of kListRows marked cost centres; false when ESC ended the view.
bool show_part(const StatusPart& part, const StatusMarks& marks, const ReportColumns& columns) {
  const std::vector<MarkedCostCenter> marked = marked_cost_centers(marks, columns);
  std::size_t next = 0;
  // The test comes last, so a part without marks still gets its heading and prompt once. next
  // carries on from page to page: 20 marks fill rows 4 to 19 with the first 16, then a second page
  // with 4, while exactly 16 marks give no empty second page.
  do {
    show_part_head(part);
    Screen& screen = console().screen();
    for (int row = kFirstListRow; row < kFirstListRow + kListRows && next < marked.size(); ++row, ++next) {
      screen.print_at(row, 1, marked[next].name);
      screen.print_at(row, kArrowColumn, std::string("-------->") + marked[next].mark);
    }
    if (forms::escaped(forms::ask(kContinuePrompt, 1))) return false;
  } while (next < marked.size());
  return true;
}

}  // namespace

void show_customer_status(RecordFile& job_file, const SortedJobTable& table, const std::string& code,
                          const ReportColumns& columns) {
  std::vector<std::int64_t> parts;
  for (const JobTableEntry& entry : table.entries) {
    // The whole text must match, blanks included, so a code not padded to the table's 9 characters
    // finds nothing.
    if (entry.customer_code == code) parts.push_back(entry.header_record);
  }
  for (const std::int64_t header_record : parts) {
    const StatusPart part = load_status_part(job_file, header_record);
    if (!show_part(part, compute_status_marks(part, columns.order), columns)) return;
  }
}

}  // namespace shop::deskora
