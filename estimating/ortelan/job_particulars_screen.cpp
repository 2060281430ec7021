// The JOB SPECIFICATIONS screen: side by side for every part, the final quantity, the final size,
// the part's job description, the pages, signatures, pages per signature and multiples. The
// values of all parts are held while the screen runs and stored whenever it is left.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "common/records/job_file_record.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/typed_number.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

// One part's values in memory. job_specifications_screen fills it by position, so the order of the
// members has to match that list; swapping two of the int members would still compile and mix up
// the values.
struct Specifications {
  double final_quantity = 0;
  int final_size_first = 0;   // hundredths
  int final_size_second = 0;
  std::string job_description;
  int pages = 0;
  int signatures = 0;
  int pages_per_signature = 0;
  int multiples = 0;
};
using PartSpecifications = std::array<Specifications, kWorkFilePartCount>;

// Parts 1, 2 and 3 start at columns 20, 40 and 60.
int column_of(int part) { return 20 * part; }

// 850 hundredths are formatted from 8.5 inches. The pattern is five characters wide, which with
// the " x " puts the second size at column + 8, where enter_specification asks for it.
std::string size_text(int hundredths) { return format_using("##.##", hundredths / 100.0); }

void show_quantity(int part, const Specifications& v) {
  show_field_value(9, column_of(part), format_using("#######", v.final_quantity));
}
void show_size(int part, const Specifications& v) {
  show_field_value(10, column_of(part), size_text(v.final_size_first) + " x " +
                                            size_text(v.final_size_second));
}
// Descriptions of 25 characters do not fit the 20-column spacing, so they stand one below the
// other, in rows 12 to 14 for three parts.
void show_description(int part, const Specifications& v) {
  console().screen().print_at(11 + part, 35, v.job_description);
}
void show_count(int row, int part, int value) {
  show_field_value(row, column_of(part), format_using("###", value));
}

std::optional<double> accept_quantity(double v) {
  // A quantity is a count: never negative, and held in a 4-byte number.
  if (!std::isfinite(v) || v < 0 || v > 3.4e38) return std::nullopt;
  return v;
}

std::optional<int> accept_count(double v) { return whole_count(v); }
std::optional<int> accept_size(double v) { return hundredths_from_inches(v); }
// Anything below 1 becomes 1 instead of being asked again: 0, 0.5 and -3 all give 1. Larger values
// are left to whole_count.
std::optional<int> accept_multiples(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  if (v < 1) return 1;  // 0 or a negative number of multiples is one
  return whole_count(v);
}

// An empty entry brings no new value, and the redraw from v puts the old one back on the screen.
// Nothing reaches the file here; that is left to store_job_specifications.
void enter_specification(int entry, int part, Specifications& v) {
  const int column = column_of(part);
  switch (entry) {
    case 1:
      if (auto q = ask_number<double>(9, column, 7, accept_quantity)) v.final_quantity = *q;
      show_quantity(part, v);
      break;
    case 2:
      if (auto d = ask_number<int>(10, column, 5, accept_size)) v.final_size_first = *d;
      show_size(part, v);
      if (auto d = ask_number<int>(10, column + 8, 5, accept_size)) v.final_size_second = *d;
      show_size(part, v);
      break;
    case 3: {
      const FieldEntry text = enter_at(11 + part, 35, 25);
      if (!text.text.empty()) {
        v.job_description = text.text;
        // Padded with blanks to the 25 bytes of the header field, so the redraw also wipes the
        // rest of a longer old text.
        v.job_description.resize(25, ' ');
      }
      show_description(part, v);
      break;
    }
    case 4:
      if (auto n = ask_number<int>(15, column, 3, accept_count)) v.pages = *n;
      show_count(15, part, v.pages);
      break;
    case 5:
      if (auto n = ask_number<int>(16, column, 3, accept_count)) v.signatures = *n;
      show_count(16, part, v.signatures);
      break;
    case 6:
      if (auto n = ask_number<int>(17, column, 3, accept_count)) v.pages_per_signature = *n;
      show_count(17, part, v.pages_per_signature);
      break;
    case 7:
      if (auto n = ask_number<int>(19, column, 3, accept_multiples)) v.multiples = *n;
      // An empty entry does not pass through accept_multiples, so a 0 loaded with the part is
      // raised to 1 here.
      if (v.multiples < 1) v.multiples = 1;
      show_count(19, part, v.multiples);
      break;
    default: break;
  }
}

void store_job_specifications(Session& s, const PartSpecifications& all) {
  for (int part = 1; part <= s.number_of_parts; ++part) {
    const Specifications& v = all[part - 1];
    // The part is read again and only this screen's values are replaced before saving, so the
    // other fields are those the file holds. The loop ends with the last part in s.part.
    s.load_part(part);
    EstimatePart& p = s.part;
    p.final_quantity = v.final_quantity;
    p.final_size_first = v.final_size_first;
    p.final_size_second = v.final_size_second;
    p.job_description = v.job_description;
    p.pages = v.pages;
    p.signatures = v.signatures;
    p.pages_per_signature = v.pages_per_signature;
    p.multiples = v.multiples;
    s.save_part();
  }
}

}  // namespace

Next job_specifications_screen(Session& s) {
  show_screen_title();
  Screen& screen = console().screen();
  screen.print_at(5, 32, "JOB SPECIFICATIONS");
  screen.print_at(6, 32, std::string(20, '_'));

  // Loading part 1 sets number_of_parts, which bounds the loops below and must not exceed the size
  // of the array.
  s.load_part(1);
  const int parts = s.number_of_parts;
  PartSpecifications all{};
  for (int part = 1; part <= parts; ++part) {
    s.load_part(part);
    const EstimatePart& p = s.part;
    all[part - 1] = {p.final_quantity, p.final_size_first, p.final_size_second, p.job_description,
                     p.pages, p.signatures, p.pages_per_signature, p.multiples};
  }

  screen.print_at(9, 1, "1. FINAL QTY.--->");
  screen.print_at(10, 1, "2. FINAL SIZE--->");
  screen.print_at(11, 1, "3. JOB DESCRIPTION:");
  screen.print_at(15, 1, "4. NUMBER PAGES->");
  screen.print_at(16, 1, "5. # SIGNATURES->");
  screen.print_at(17, 1, "6. PAGES/SIG.--->");
  screen.print_at(18, 10, "(If Applicable)");
  screen.print_at(19, 1, "7. # MULTIPLES-->");
  for (int part = 1; part <= parts; ++part) {
    const Specifications& v = all[part - 1];
    forms::print_reversed_at(7, column_of(part), " STOCK " + free_format(part) + " ");
    show_quantity(part, v);
    show_size(part, v);
    screen.print_at(11 + part, 20, "STOCK #" + free_format(part) + "-->");
    show_description(part, v);
    show_count(15, part, v.pages);
    show_count(16, part, v.signatures);
    show_count(17, part, v.pages_per_signature);
    show_count(19, part, v.multiples);
  }
  forms::print_reversed_at(20, 10, " Multiples Refers to Press Sheets. Non-Press entries from ");
  forms::print_reversed_at(21, 15, " type to bindery can be multiplied by this number.");

  std::vector<forms::ChangeItem> items;
  for (int number = 1; number <= 7; ++number) {
    // number is copied into the function because the loop variable moves on, while all is shared
    // by reference, so that the entries land in the array stored at the end. One item asks its
    // value for every part in turn.
    items.push_back({number, [number, parts, &all] {
                       for (int part = 1; part <= parts; ++part) {
                         enter_specification(number, part, all[part - 1]);
                       }
                     }});
  }
  const Specifications& first = all[0];
  // Only part 1 decides: with no quantity and no size there, items 1 to 3 are asked at once.
  // Pages, signatures and multiples are left to the menu.
  if (first.final_quantity + first.final_size_first + first.final_size_second == 0) {
    forms::show_prompt(forms::kNoChangeHint);
    for (int number = 1; number <= 3; ++number) forms::change_item(items, number);
  }
  const forms::ChangeMenu menu =
      change_menu(" NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=Exit----->");
  const forms::MenuAnswer answer = forms::run_change_menu(menu, items);
  // Stored whatever the answer, so ESC and F5 keep the entries as well.
  store_job_specifications(s, all);
  // The paper section follows only after ENTER in a run through all sections; everything else
  // returns to the menu.
  if (answer == forms::MenuAnswer::kNext && s.all_sections_run()) return Next::kPaperPartChooser;
  return Next::kSelectionMenu;
}

}  // namespace shop::ortelan
