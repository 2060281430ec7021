/*
 * Reads the capacity table text into one entry per cost centre, then spreads those entries over
 * the time buckets as hours of capacity. Parsing is all or nothing: the first bad line throws
 * CapacityTableError through fail, and the helpers take the line number only for that message. The
 * second step does no checks of its own and relies on the ranges the parser has enforced.
 */
#include "standins/capacity_table.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <vector>

#include "scheduling/schedule_files/calendar.h"

namespace shop::standins {

namespace {

[[noreturn]] void fail(int line, const std::string& what) {
  throw CapacityTableError("line " + std::to_string(line) + ": " + what);
}

// The whole text read by `read` (std::stoi, std::stof), or nothing.
template <class Read>
auto read_whole(const std::string& text, Read read) -> std::optional<decltype(read(text, nullptr))> {
  try {
    std::size_t used = 0;
    const auto value = read(text, &used);
    // Trailing characters make the text invalid: for "12x" std::stoi uses 2 of 3 characters, so
    // nothing is returned. Empty or out-of-range text makes it throw, which ends the same way.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// A sign is accepted, so "-1" passes here and the callers must check the range.
int whole_number(const std::string& text, int line, const char* what) {
  const auto value = read_whole(text, [](const std::string& t, std::size_t* used) { return std::stoi(t, used); });
  if (!value) fail(line, std::string(what) + " \"" + text + "\" is no whole number");
  return *value;
}

float hours(const std::string& text, int line, const char* what) {
  const auto value = read_whole(text, [](const std::string& t, std::size_t* used) { return std::stof(t, used); });
  // Written so that "nan", which std::stof reads, is refused as well.
  if (!value || !(*value >= 0 && *value <= 48)) fail(line, std::string(what) + " \"" + text + "\" is no number of hours");
  return *value;
}

int cost_center(const std::string& text, int line) {
  const int cc = whole_number(text, line, "cost centre");
  // The message spells out 1-45, so it has to change together with kCostCenterCount.
  if (cc < 1 || cc > schedule::kCostCenterCount) fail(line, "cost centre " + text + " is not 1-45");
  return cc;
}

std::array<bool, 7> days_worked(const std::string& text, int line) {
  if (text.size() != 7) fail(line, "days \"" + text + "\" are not seven places, Monday to Sunday");
  std::array<bool, 7> works{};
  // The place decides the day, not the letter: any character but "-" counts as worked.
  for (std::size_t d = 0; d < 7; ++d) works[d] = text[d] != '-';
  return works;
}

// Monday 0 to Sunday 6.
int weekday_of(const CalendarDate& date) {
  namespace c = std::chrono;
  const c::sys_days day = c::year{date.year} / c::month{static_cast<unsigned>(date.month)} /
                          c::day{static_cast<unsigned>(date.day)};
  // The library counts Sunday as 0, so Monday gives (1 + 6) % 7 = 0 and Sunday (0 + 6) % 7 = 6.
  return static_cast<int>((c::weekday{day}.c_encoding() + 6) % 7);
}

}  // namespace

CapacityTable parse_capacity_table(const std::string& text) {
  // Every entry starts with no machines and no hours, which is what a centre named on no line
  // keeps.
  CapacityTable table{};
  std::istringstream lines(text);
  std::string raw;
  for (int line = 1; std::getline(lines, raw); ++line) {
    // Without a "#", find gives npos and the whole line is kept. A carriage return at the end is
    // white space to the word reader and drops out.
    const std::string content = raw.substr(0, raw.find('#'));
    std::istringstream words(content);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    if (fields.empty()) continue;
    if (fields[0] != "centre") fail(line, "\"" + fields[0] + "\" is not \"centre\"");
    if (fields.size() != 7 && !(fields.size() == 9 && fields[7] == "link")) {
      fail(line, "not: centre N MACHINES START END OVERTIME DAYS [link N]");
    }
    // "22-45" splits into 22 and 45, and a plain "12" serves as both first and last. "-5" has an
    // empty first part, which cost_center refuses.
    const std::size_t dash = fields[1].find('-');
    const int first = cost_center(fields[1].substr(0, dash), line);
    const int last = dash == std::string::npos ? first : cost_center(fields[1].substr(dash + 1), line);
    if (last < first) fail(line, "range " + fields[1] + " runs backwards");
    CostCenterCapacity capacity;
    capacity.machines = whole_number(fields[2], line, "machines");
    if (capacity.machines < 0 || capacity.machines > 99) fail(line, "machines " + fields[2] + " are not 0-99");
    capacity.day_start = hours(fields[3], line, "day start");
    capacity.day_end = hours(fields[4], line, "day end");
    if (capacity.day_end < capacity.day_start) fail(line, "the day ends before it starts");
    capacity.overtime = hours(fields[5], line, "overtime");
    capacity.works = days_worked(fields[6], line);
    if (fields.size() == 9) capacity.link = cost_center(fields[8], line);
    // Replaces the whole entry, so a later line without "link" also clears a link set earlier.
    for (int cc = first; cc <= last; ++cc) table[static_cast<std::size_t>(cc)] = capacity;
  }
  return table;
}

schedule::AvailabilityTable availability_from_capacity(const CapacityTable& table,
                                                       const CalendarDate& today) {
  schedule::AvailabilityTable availability;
  for (int bucket = 1; bucket <= schedule::kBucketCount; ++bucket) {
    const int first_day = schedule::bucket_first_day(bucket);
    const CalendarDate start = schedule::add_days(today, first_day);
    std::array<int, 7> days_of_weekday{};
    // kBucketDays gives the day offset at which the bucket ends, itself not included. The weekdays
    // are counted once per bucket and then serve all cost centres.
    for (int d = first_day; d < schedule::kBucketDays[bucket]; ++d) {
      ++days_of_weekday[static_cast<std::size_t>(weekday_of(schedule::add_days(today, d)))];
    }
    for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
      const CostCenterCapacity& c = table[static_cast<std::size_t>(cc)];
      int days_worked = 0;
      for (std::size_t d = 0; d < 7; ++d) days_worked += c.works[d] ? days_of_weekday[d] : 0;
      // One machine working Monday to Friday in a bucket of seven days gives 5 machine days. With
      // a day from 8 to 16 and 4 hours of overtime, that is 40 straight hours and 20 overtime
      // hours.
      const auto machine_days = static_cast<float>(c.machines * days_worked);
      schedule::AvailabilityRecord& r = availability.at(bucket, cc);
      // Resets the record first, so fields not set below keep their defaults.
      r = schedule::AvailabilityRecord{};
      r.bucket_date = schedule::yyyymmdd(start);
      r.day_start = c.day_start;
      r.day_end = c.day_end;
      r.overtime_window = c.overtime;
      r.machines = c.machines;
      r.straight_capacity = machine_days * (c.day_end - c.day_start);
      r.overtime_capacity = machine_days * c.overtime;
      // Filled from the centre's own hours even when it has a link; the link is only recorded, and
      // no capacity is moved or added up here.
      r.shared_straight_capacity = r.straight_capacity;
      r.shared_overtime_capacity = r.overtime_capacity;
      r.linked_cost_center = c.link;
    }
  }
  return availability;
}

}  // namespace shop::standins
