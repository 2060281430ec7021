/*
 * Builds the schedule file names that depend on a date or a cost centre number.
 */
#include "scheduling/schedule_files/schedule_file_names.h"

#include <algorithm>

#include "scheduling/schedule_files/calendar.h"

namespace shop::schedule {

std::string availability_file_name(const CalendarDate& today) {
  return "AV" + yymmdd(today) + ".EST";
}

std::string cost_center_list_name(int cost_center) {
  return "CC" + std::to_string(cost_center) + ".EST";
}

std::optional<std::string> day_list_name(std::string_view bucket_date) {
  // Without this check, size() - 6 would wrap around for a short text. A full date "20260315"
  // gives "DT260315.EST".
  if (bucket_date.size() < 6) return std::nullopt;
  const std::string_view six = bucket_date.substr(bucket_date.size() - 6);
  if (!std::all_of(six.begin(), six.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return "DT" + std::string(six) + ".EST";
}

}  // namespace shop::schedule
