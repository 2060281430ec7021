#pragma once
// The names of the schedule files, all in table_path (matched without regard to case).
#include <optional>
#include <string>
#include <string_view>

#include "common/clock/clock.h"

namespace shop::schedule {

constexpr std::string_view kSortedJobsFile = "SORTF.EST";
constexpr std::string_view kGangRunFile = "DCDGANG.EST";
constexpr std::string_view kGangKeyFile = "DCDKEY.EST";
constexpr std::string_view kScheduleFile = "PELTRA.EST";
constexpr std::string_view kScheduleStampFile = "SCHDATE.EST";

// Today's availability file: "AV" + yymmdd + ".EST".
std::string availability_file_name(const CalendarDate& today);

// The list of cost centre n: "CC" + n without blanks or leading zeros + ".EST".
std::string cost_center_list_name(int cost_center);

// The day list of a bucket date: "DT" + its last six characters + ".EST"; none when those are
// not six digits (a bucket date the hours-available program left blank or mangled names no
// file).
std::optional<std::string> day_list_name(std::string_view bucket_date);

}  // namespace shop::schedule
