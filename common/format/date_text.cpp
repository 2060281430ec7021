#include "common/format/date_text.h"

#include <cstdio>

namespace shop {

namespace {

// Each part is shown with the given number of digits; the year keeps only its last digits.
std::string join(const CalendarDate& date, char separator, int year_digits) {
  const int year = year_digits == 2 ? date.year % 100 : date.year;
  char text[16];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%0*d", date.month % 100, separator,
                date.day % 100, separator, year_digits, year % 10000);
  return text;
}

}  // namespace

std::string date_mm_dd_yy(const CalendarDate& date) { return join(date, '/', 2); }

std::string today_mm_dd_yy() { return date_mm_dd_yy(today()); }

std::string date_mm_dd_yy_dashed(const CalendarDate& date) { return join(date, '-', 2); }

std::string today_mm_dd_yy_dashed() { return date_mm_dd_yy_dashed(today()); }

std::string date_mm_dd_yyyy(const CalendarDate& date) { return join(date, '-', 4); }

std::string today_mm_dd_yyyy() { return date_mm_dd_yyyy(today()); }

}  // namespace shop
