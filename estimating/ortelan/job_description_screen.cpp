// The JOB DESCRIPTION screen: the number of parts (stocks) of the estimate, the two-line
// description for the invoice and the estimator's initials. Each entry is written into all three
// part slots of the work file at once.
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/format/number_pattern.h"
#include "common/frame/screen_title.h"
#include "common/records/job_file_record.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_screen.h"
#include "estimating/estimate_work_file.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/selection_code.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

std::string line_one(const EstimatePart& p) {
  // Line one is split over two fields: 25 characters in the description and 20 more at the front
  // of the continuation.
  return p.invoice_description + p.invoice_continuation.substr(0, 20);
}
// substr throws when the continuation is shorter than 20 characters, so its blank padding must be
// kept.
std::string line_two(const EstimatePart& p) { return p.invoice_continuation.substr(20); }

void show_number_of_parts(const Session& s) {
  console().screen().print_at(8, 34, format_using("#", s.number_of_parts));
}

void enter_number_of_parts(Session& s) {
  const auto accept = [](double v) -> std::optional<int> {
    // A fraction is cut off, so 2.9 gives 2, but 3.5 is above the three parts and is refused.
    if (v < 1 || v > kWorkFilePartCount) return std::nullopt;
    return static_cast<int>(v);
  };
  if (std::optional<int> parts = ask_number<int>(8, 34, 1, accept)) {
    // The file, the session count and the loaded part are changed together, so a later loop over
    // the parts sees the same number.
    write_number_of_parts(s.work_file, *parts);
    s.number_of_parts = *parts;
    s.part.number_of_parts = *parts;
  }
  show_number_of_parts(s);
}

void enter_invoice_description(Session& s) {
  EstimatePart& p = s.part;
  Screen& screen = console().screen();
  const FieldEntry first = enter_at(9, 34, 45);
  if (!first.text.empty()) {
    write_invoice_line_one(s.work_file, first.text);
    // With 30 characters typed, head takes 25 and tail the other 5 plus 15 blanks, so nothing of a
    // longer earlier text remains. Only the first 20 characters of the continuation are replaced;
    // line two stays.
    const std::string head = first.text.substr(0, 25);
    std::string tail = first.text.size() > 25 ? first.text.substr(25, 20) : std::string();
    tail.resize(20, ' ');
    p.invoice_description = head;
    p.invoice_description.resize(25, ' ');
    p.invoice_continuation.replace(0, 20, tail);
    // A one-part job without a job description of its own takes the first 25 characters of line
    // one.
    if (s.number_of_parts == 1 && is_blank_text(p.job_description)) {
      write_job_description(s.work_file, 1, head);
      p.job_description = p.invoice_description;
    }
  }
  screen.print_at(9, 34, line_one(p));
  const FieldEntry second = enter_at(10, 10, 50);
  if (!second.text.empty()) {
    write_invoice_line_two(s.work_file, second.text);
    std::string rest = second.text;
    // The field takes 50 characters but 60 are replaced, which clears the old line and keeps the
    // continuation at its length.
    rest.resize(60, ' ');
    p.invoice_continuation.replace(20, 60, rest);
  }
  screen.print_at(10, 10, line_two(p));
}

void enter_estimator_initials(Session& s) {
  const FieldEntry entry = enter_at(11, 34, 3);
  if (!entry.text.empty()) {
    write_estimator_initials(s.work_file, entry.text);
    s.part.estimator_initials = entry.text;
    s.part.estimator_initials.resize(3, ' ');
  }
  console().screen().print_at(11, 34, s.part.estimator_initials);
}

std::vector<forms::ChangeItem> entries(Session& s) {
  return {{1, [&s] { enter_number_of_parts(s); }},
          {2, [&s] { enter_invoice_description(s); }},
          {3, [&s] { enter_estimator_initials(s); }}};
}

}  // namespace

Next job_description_screen(Session& s) {
  s.load_part(1);
  show_screen_title();
  Screen& screen = console().screen();
  screen.print_at(5, 32, "JOB DESCRIPTION");
  screen.print_at(6, 32, std::string(15, '_'));
  screen.print_at(8, 1, "1. NUMBER OF PARTS IN JOB---->");
  show_number_of_parts(s);
  screen.print_at(9, 1, "2. DESCRIPTION FOR INVOICE--->");
  screen.print_at(9, 34, line_one(s.part));
  screen.print_at(10, 10, line_two(s.part));
  screen.print_at(11, 1, "3. ESTIMATOR'S INITIALS------>");
  screen.print_at(11, 34, s.part.estimator_initials);

  const std::vector<forms::ChangeItem> items = entries(s);
  // A blank description is taken as an estimate not filled in yet. The number of parts has to be
  // asked first, because the description entry copies its text to the job description only for a
  // one-part job.
  if (is_blank_text(s.part.invoice_description)) {
    forms::show_prompt(forms::kNoChangeHint);
    for (const forms::ChangeItem& item : items) item.change();
  }
  const forms::ChangeMenu menu = change_menu(
      " NUMBER = CHANGE, <ENTER>=NEXT, <ESC>=Exit, <F9>=RESTART EST.---->", {false, true});
  switch (forms::run_change_menu(menu, items)) {
    // Neither case has a break: leave_estimate must not return, or a restart would run on into the
    // exit.
    case forms::MenuAnswer::kRestart: leave_estimate(kNuveltas);
    case forms::MenuAnswer::kExit: leave_estimate(kKalumer);
    default: return Next::kSelectionMenu;
  }
}

}  // namespace shop::ortelan
