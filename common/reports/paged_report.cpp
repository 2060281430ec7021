/*
 * Keeps a line count beside the printer output and decides from it when a page ends and a header
 * is due. The count is read and set through one pair of methods, which choose the shared block or
 * the report's own field by the layout.
 */
#include "common/reports/paged_report.h"

#include "common/block/common_block.h"

namespace shop {

PagedReport::PagedReport(Printer& printer, PageLayout layout)
    : printer_(printer), layout_(std::move(layout)) {}

void PagedReport::end_line(int counted) {
  printer_.new_line();
  count(counted);
}

double PagedReport::lines() const {
  return layout_.count == LineCount::kWorkCounter ? common_block().work_counter() : own_count_;
}

void PagedReport::set_lines(double lines) {
  if (layout_.count == LineCount::kWorkCounter) {
    common_block().set_number(slot::kWorkCounter, static_cast<float>(lines));
  } else {
    own_count_ = lines;
  }
}

void PagedReport::count(int lines) { set_lines(this->lines() + lines); }

void PagedReport::print_header() {
  if (layout_.print_header) layout_.print_header(*this);
  // Replaces whatever end_line added while the header printed.
  set_lines(layout_.count_after_header);
}

void PagedReport::start_page_if_due() {
  // The order matters: at 50 lines per page a count of 51 ends the page and becomes 0, so the next
  // test prints the header. A count of exactly 50 is not yet full.
  if (page_full()) end_page();
  if (!page_started()) print_header();
}

void PagedReport::break_page_if_full() {
  if (!page_full()) return;
  end_page();
  print_header();
}

void PagedReport::end_page() {
  switch (layout_.page_end) {
    case PageEnd::kFormFeed:
      printer_.send_control(common_block().printer_form_feed());
      break;
    case PageEnd::kFormFeedAndLineEnd:
      printer_.send_control(common_block().printer_form_feed());
      printer_.new_line();
      break;
    case PageEnd::kFormFeedCharacter:
      printer_.print("\f");
      break;
    case PageEnd::kFormFeedCharacterAndLineEnd:
      printer_.print("\f");
      printer_.new_line();
      break;
  }
  set_lines(0);
}

void PagedReport::end_page_if_started() {
  if (page_started()) end_page();
}

bool print_unless_abandoned(const std::function<void()>& printing) {
  try {
    printing();
    return true;
  } catch (const PrinterAbort&) {
    return false;
  }
}

}  // namespace shop
