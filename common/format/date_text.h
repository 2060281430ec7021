#pragma once
// Today's date as the reports and records write it.
#include <string>

#include "common/clock/clock.h"

namespace shop {

// "MM/DD/YY": the form of the dates kept in the job records.
std::string date_mm_dd_yy(const CalendarDate& date);
std::string today_mm_dd_yy();

// "MM-DD-YY": the completion date of a billed job part.
std::string date_mm_dd_yy_dashed(const CalendarDate& date);
std::string today_mm_dd_yy_dashed();

// "MM-DD-YYYY": the system date text (DATE$), printed after "RUN DATE: " and "DATE: ".
std::string date_mm_dd_yyyy(const CalendarDate& date);
std::string today_mm_dd_yyyy();

}  // namespace shop
