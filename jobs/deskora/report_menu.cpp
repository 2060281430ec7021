/*
 * Runs the keyboard dialogue that settles which job status report is wanted. ask_menu_choice
 * redraws the menu until an entry matches a choice or ESC ends it. ask_selection then goes by the
 * choice already stored in the selection, so the caller must set that first, and fills in just the
 * fields this choice needs. The helpers turn a typed field into a number or a due-date key and
 * pass ESC back as nullopt, which ask_selection turns into kEscaped.
 */
#include "jobs/deskora/report_menu.h"

#include <array>
#include <string_view>

#include "common/console/console.h"
#include "common/forms/colours.h"
#include "common/forms/program_title.h"
#include "common/forms/prompt_line.h"
#include "jobs/entry/leading_number.h"

namespace shop::deskora {

namespace {

constexpr int kMenuColumn = 5;
constexpr std::array<std::string_view, 5> kAllJobsLines = {
    "1. ALL JOBS - by Customer", "2. ALL JOBS - by Job Number", "3. ALL JOBS - by Salesman",
    "4. ALL JOBS - by Due Date", "5. ALL JOBS - by Job Classification"};
constexpr std::array<std::string_view, 5> kSelectionLines = {
    "6. SPECIFIC CUSTOMER - by Due Date", "7. SPECIFIC SALESMAN - by Due Date",
    "8. SPECIFIC RANGE OF JOBS - by Job Number", "9. SPECIFIC RANGE OF DUE DATES - by Due Date",
    "10. SPECIFIC JOB CLASS - by Due Date"};

constexpr forms::Prompt kChoicePrompt{"ENTER NUMBER OF CHOICE, <ESC>=Exit--->", 23, kMenuColumn};
constexpr forms::Prompt kCustomerPrompt{"ENTER CUSTOMER CODE FOR REPORT, <ESC>=Exit-->", 10, 10};
constexpr forms::Prompt kViewOrPrintPrompt{"<V>iew on Screen, <P>rint-out --->", 10, 10};
constexpr forms::Prompt kSalesmanPrompt{"ENTER SALESMAN NUMBER FOR REPORT, <ESC>=Exit-->", 10, 10};
constexpr forms::Prompt kFirstJobPrompt{"ENTER BEGINNING JOB NUMBER FOR REPORT, <ESC>=Exit -->", 10, 1};
// Placed two rows below the first job prompt, because the screen is not cleared between the two
// and the first answer stays in view.
constexpr forms::Prompt kLastJobPrompt{"ENTER ENDING JOB NUMBER FOR REPORT, <ESC>=Exit->", 12, 1};
constexpr forms::Prompt kFirstDatePrompt{"ENTER BEGINNING DUE DATE FOR REPORT (MMDDYY), <ESC>=Exit-->", 10, 1};
constexpr forms::Prompt kLastDatePrompt{"ENTER ENDING DUE DATE FOR REPORT (MMDDYY), <ESC>=Exit-->", 12, 1};
constexpr forms::Prompt kClassPrompt{"ENTER JOB CLASSIFICATION NUMBER FOR REPORT, <ESC>=Exit-->", 10, 10};

constexpr int kChoiceWidth = 2;
constexpr int kSalesmanWidth = 2;
// Seven digits reach 9999999, below 2^24 (16777216), so a whole job number survives the single
// precision of leading_number exactly.
constexpr int kJobNumberWidth = 7;
constexpr int kDateWidth = 6;
constexpr int kClassWidth = 2;

// One index draws both lists, so the two arrays must keep the same length: entry i goes to rows 5
// + i and 11 + i, which leaves row 10 blank between the groups.
void show_menu() {
  forms::use_normal_colours();
  forms::show_program_title("JOB STATUS REPORT", 30, 0);
  Screen& screen = console().screen();
  for (std::size_t i = 0; i < kAllJobsLines.size(); ++i) {
    screen.print_at(5 + static_cast<int>(i), kMenuColumn, kAllJobsLines[i]);
    screen.print_at(11 + static_cast<int>(i), kMenuColumn, kSelectionLines[i]);
  }
}

// A prompt on a cleared screen.
FieldEntry ask_on_clear_screen(const forms::Prompt& prompt, int width) {
  console().screen().clear();
  return forms::ask(prompt, width);
}

// A number typed at a prompt; nullopt for ESC.
std::optional<double> ask_number(const forms::Prompt& prompt, int width) {
  const FieldEntry entry = forms::ask(prompt, width);
  if (forms::escaped(entry)) return std::nullopt;
  return leading_number(entry.text);
}

// A date "MMDDYY" as a due-date key (its last two characters, then its first four), asked
// again until six characters are typed; nullopt for ESC.
std::optional<std::string> ask_due_key(const forms::Prompt& prompt, bool clear_first) {
  // With clear_first each retry starts on an empty screen; without it the prompt is asked again
  // over what is already shown.
  for (;;) {
    if (clear_first) console().screen().clear();
    const FieldEntry entry = forms::ask(prompt, kDateWidth);
    if (forms::escaped(entry)) return std::nullopt;
    // The length test also keeps both substr calls inside the text.
    if (entry.text.size() >= static_cast<std::size_t>(kDateWidth)) {
      // The year goes in front so that keys compare as text by year, then month, then day:
      // "123187" becomes "87" + "1231" = "871231".
      return entry.text.substr(4, 2) + entry.text.substr(0, 4);
    }
  }
}

SelectionAnswer ask_customer(ReportSelection& selection) {
  const FieldEntry code = ask_on_clear_screen(kCustomerPrompt, static_cast<int>(kCustomerCodeWidth));
  if (forms::escaped(code)) return SelectionAnswer::kEscaped;
  // Stored before the view-or-print question, so ESC at that second prompt returns kEscaped with
  // the new code already in the selection.
  selection.customer_code = padded_customer_code(code.text);
  const FieldEntry answer = ask_on_clear_screen(kViewOrPrintPrompt, 1);
  if (forms::escaped(answer)) return SelectionAnswer::kEscaped;
  return answer.text == "V" ? SelectionAnswer::kView : SelectionAnswer::kPrint;
}

}  // namespace

std::optional<int> ask_menu_choice() {
  for (;;) {
    show_menu();
    const FieldEntry entry = forms::ask(kChoicePrompt, kChoiceWidth);
    if (forms::escaped(entry)) return std::nullopt;
    const float value = leading_number(entry.text);
    for (int c = choice::kFirst; c <= choice::kLast; ++c) {
      // Whole numbers this small are exact in a float, so equality is enough. "3" and "3A" both
      // read as 3 and are taken; "0" and ".5" match no choice and bring the menu back.
      if (value == static_cast<float>(c)) return c;
    }
  }
}

// Each case returns kEscaped as soon as a prompt is escaped. kView can come only from the customer
// case; the other selections leave the switch and print.
SelectionAnswer ask_selection(ReportSelection& selection) {
  switch (selection.choice) {
    case choice::kCustomer:
      return ask_customer(selection);
    case choice::kSalesman: {
      console().screen().clear();
      const std::optional<double> salesman = ask_number(kSalesmanPrompt, kSalesmanWidth);
      if (!salesman) return SelectionAnswer::kEscaped;
      selection.salesman = *salesman;
      break;
    }
    case choice::kJobRange: {
      console().screen().clear();
      const std::optional<double> first = ask_number(kFirstJobPrompt, kJobNumberWidth);
      if (!first) return SelectionAnswer::kEscaped;
      const std::optional<double> last = ask_number(kLastJobPrompt, kJobNumberWidth);
      if (!last) return SelectionAnswer::kEscaped;
      // Both ends are stored only after both are answered, so ESC at the second prompt leaves the
      // earlier range untouched.
      selection.first_job = *first;
      selection.last_job = *last;
      break;
    }
    case choice::kDueDateRange: {
      // Just the first date clears the screen; the second is asked beneath it with the first
      // answer still visible.
      const std::optional<std::string> first = ask_due_key(kFirstDatePrompt, true);
      if (!first) return SelectionAnswer::kEscaped;
      const std::optional<std::string> last = ask_due_key(kLastDatePrompt, false);
      if (!last) return SelectionAnswer::kEscaped;
      selection.first_due_key = *first;
      selection.last_due_key = *last;
      break;
    }
    case choice::kJobClass: {
      console().screen().clear();
      const std::optional<double> number = ask_number(kClassPrompt, kClassWidth);
      if (!number) return SelectionAnswer::kEscaped;
      // Classes are numbered from 0 in the job header, so a typed 1 is kept as 0; an entry with no
      // number reads as 0 and becomes -1.
      selection.job_class = *number - 1;
      break;
    }
    // Choices 1 to 5 need no values and go straight to printing.
    default:
      break;
  }
  return SelectionAnswer::kPrint;
}

}  // namespace shop::deskora
