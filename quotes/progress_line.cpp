#include "quotes/progress_line.h"

#include <string>

#include "common/format/free_format.h"

namespace shop::quotes {

namespace {

void show_progress(Screen& screen, int first_column, const std::string& first,
                   const std::string& second) {
  screen.print_at(kProgressRow, first_column, first);
  // Past column 40: blanks to the end of the row, so that nothing of a longer line before
  // stays, and on at the next row.
  if (screen.col() > kProgressSecondColumn) {
    screen.print(std::string(static_cast<std::size_t>(Screen::kCols + 1 - screen.col()), ' '));
  }
  screen.print(std::string(static_cast<std::size_t>(kProgressSecondColumn - screen.col()), ' '));
  screen.print(second);
}

}  // namespace

void show_number_progress(Screen& screen, const LookupVariant& variant, const GroupHeader& group) {
  const ProgressLine& line = variant.number_progress;
  show_progress(screen, line.first_column, line.first(group), line.second(group));
}

void show_description_progress(Screen& screen, const LookupVariant& variant,
                               const GroupHeader& group) {
  show_progress(screen, 1,
                std::string(variant.description_progress_label) +
                    free_format(group_key(variant, group)) + " " + group.job_description,
                "CUSTOMER CODE: " + group.customer_code);
}

}  // namespace shop::quotes
