#pragma once
// The printed-report writer: lines on "LPT1:" counted page by page, a page header at the top of
// each page and the page end between pages. Where programs share the count of the page they
// print on (ACTUAL's hours entry report, DESKORA's job status report), it lives in work_counter
// of the shared block, so that one program's report goes on down the page the one before it
// left; other reports keep their own count.
//
//   PagedReport report(printer(), {50, LineCount::kWorkCounter, 7, print_header,
//                                  PageEnd::kFormFeedAndLineEnd});
//   report.start_page_if_due();          // a header at the top of a page
//   report.print("JOB 26087");
//   report.end_line(1);                  // line end, one line counted
//   ...
//   report.end_page();                   // the page end; the next report starts a new page
//
// Lines are built left to right as on the printer (print, tab; a tab left of the print position
// first starts a new line). The count is what the report says it is: end_line adds the lines it
// is told, as the programs count them, which need not be every line end printed.
//
// A printer fault goes to the program's printer prompt (the printer port asks it); "A" there
// throws PrinterAbort, which the screen runner turns into the continuation of the program's
// variant. A program that goes on right after an abandoned printout uses print_unless_abandoned.
#include <functional>
#include <string_view>

#include "common/printer/printer.h"

namespace shop {

// Where a report keeps the count of lines on its page.
enum class LineCount { kOwn, kWorkCounter };

// How a page ends before the next one begins.
enum class PageEnd {
  kFormFeed,            // printer_form_feed of the block, without a line end
  kFormFeedAndLineEnd,  // printer_form_feed, then a line end
  kFormFeedCharacter,   // the form feed character (12)
  kFormFeedCharacterAndLineEnd,  // the form feed character, then a line end
};

class PagedReport;

struct PageLayout {
  int lines_per_page = 50;  // a page is full once its count is above this
  LineCount count = LineCount::kOwn;
  int count_after_header = 0;  // the count once the header is printed
  std::function<void(PagedReport&)> print_header;
  PageEnd page_end = PageEnd::kFormFeed;
};

class PagedReport {
 public:
  PagedReport(Printer& printer, PageLayout layout);

  Printer& printer() { return printer_; }

  // The line being built.
  void print(std::string_view text) { printer_.print(text); }
  void tab(int column) { printer_.tab(column); }
  // A line end, and `counted` lines added to the count.
  void end_line(int counted = 0);

  // The count of the current page: 0 before its first line (a shared count may come in as
  // anything: only 0 is a page not started).
  double lines() const;
  void count(int lines);
  bool page_started() const { return lines() != 0; }
  bool page_full() const { return lines() > layout_.lines_per_page; }

  // The header, after which the count is count_after_header.
  void print_header();
  // The top of a page where one is due: nothing printed on the page yet, or the page full (the
  // page end first). A block of lines that must not be split starts with this.
  void start_page_if_due();
  // After a block of lines: when the page is full, the page end and a new header.
  void break_page_if_full();
  // The page end; the count goes back to 0, so whatever prints next starts a new page.
  void end_page();
  // The page end only when lines were printed on the page.
  void end_page_if_started();

 private:
  void set_lines(double lines);

  Printer& printer_;
  PageLayout layout_;
  double own_count_ = 0;
};

// Runs the printing; false when the printout was abandoned at the printer prompt ("A"), where
// the program goes on with what follows the printout.
bool print_unless_abandoned(const std::function<void()>& printing);

}  // namespace shop
