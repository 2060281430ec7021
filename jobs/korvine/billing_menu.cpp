#include "jobs/korvine/billing_menu.h"

#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/forms/colours.h"
#include "common/forms/number_entry.h"
#include "common/forms/prompt_line.h"
#include "common/format/number_pattern.h"
#include "jobs/korvine/job_header.h"

namespace shop::korvine {

namespace {

constexpr int kFiguresRow = 10;
constexpr int kFirstChoiceRow = 12;
constexpr int kPromptRow = 20;
constexpr int kPromptColumn = 2;
constexpr int kEntryWidth = 8;

constexpr const char* kChoices[] = {
    "1. BILL ESTIMATED PRICE",
    "2. BILL FOR ADJUSTED PRICE",
    "3. BILL FOR DIFFERENT AMOUNT",
    "4. BILL FOR DIFFERENT QUANTITY",
    "5. RETURN TO INPUT SECTION FOR THIS JOB",
    "6. DO NOT BILL, PAID FOR IN ADVANCE",
    "7. EXIT TO MAIN MENU, DO NOT SAVE INPUTS",
};

std::string price_text(double price) { return format_using("$$######.##", price, NumberPrecision::kDouble); }

// The number typed at the prompt, or none (ESC, an empty entry, text that is no number).
std::optional<double> ask_number(std::string_view prompt) {
  const FieldEntry entry = forms::ask({prompt, kPromptRow, kPromptColumn}, kEntryWidth);
  if (forms::escaped(entry)) return std::nullopt;
  return forms::entered_number(entry.text);
}

}  // namespace

void show_billing_screen(const CostingPart& part, const BillingFigures& figures) {
  show_job_header(part);
  forms::print_reversed_at(kFiguresRow, 1,
                           " QTY=" + format_using("#######", figures.billing_quantity) + " ESTIMATED PRICE = " +
                               price_text(figures.estimated_price) + " " + " ADJUSTED PRICE = " +
                               price_text(figures.adjusted_price));
  Screen& screen = console().screen();
  int row = kFirstChoiceRow;
  for (const char* choice : kChoices) screen.print_at(row++, 1, choice);
}

BillingChoice ask_billing_choice() {
  for (;;) {
    const FieldEntry entry = forms::ask({"ENTER CHOICE------------>", kPromptRow, kPromptColumn}, 1);
    if (entry.text.size() == 1 && entry.text[0] >= '1' && entry.text[0] <= '7') {
      return static_cast<BillingChoice>(entry.text[0] - '0');
    }
  }
}

void enter_billing_amount(BillingFigures& figures) {
  if (const std::optional<double> amount = ask_number("ENTER NEW BILLING AMOUNT FOR THIS JOB--->")) {
    figures.adjusted_price = *amount;
  }
}

void enter_billing_quantity(BillingFigures& figures) {
  const std::optional<double> quantity = ask_number("ENTER QUANTITY FOR BILLING---->");
  if (quantity && *quantity > 0) rescale_to_quantity(figures, static_cast<float>(*quantity));
}

void rescale_to_quantity(BillingFigures& figures, float quantity) {
  if (figures.billing_quantity > 0) {
    figures.estimated_price = figures.estimated_price * quantity / figures.billing_quantity;
  }
  figures.billing_quantity = quantity;
}

}  // namespace shop::korvine
