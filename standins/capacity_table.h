#pragma once
// The shop's capacity table "CAPACITY.TXT" (in table_path), from which the hours-available
// stand-in BELMISK writes today's availability file. One line a cost centre or a range of them;
// "#" starts a comment; a later line overrides an earlier one for the same cost centre:
//
//   centre 12      1  8.00 16.00  4  MTWTF--           # press 1: one machine, 8:00-16:00
//   centre 22-45   1  8.00 16.00  2  MTWTF--
//   centre 13      1  8.00 16.00  4  MTWTF--  link 12  # shares press 1's crew
//
// The fields: the cost centre (1-45) or a range of them, the number of machines, the clock
// times at which the day starts and straight time ends (hours, 16.5 is 16:30), the hours of
// overtime possible after the day end, the days worked (seven places Monday to Sunday, a letter
// for a day worked, "-" for one not), and optionally "link" and the cost centre whose capacity
// this one shares. A cost centre the table does not name has no machines and no hours.
#include <array>
#include <stdexcept>
#include <string>

#include "common/clock/clock.h"
#include "scheduling/schedule_files/availability_file.h"

namespace shop::standins {

constexpr const char* kCapacityTableFile = "CAPACITY.TXT";

struct CostCenterCapacity {
  int machines = 0;
  float day_start = 0;
  float day_end = 0;
  float overtime = 0;  // hours a day after the day end
  std::array<bool, 7> works{};  // Monday to Sunday
  int link = 0;
};

// Indexed by cost centre 1-45; index 0 unused.
using CapacityTable = std::array<CostCenterCapacity, schedule::kCostCenterCount + 1>;

// A line of the table that cannot be read; what() names the line and the fault.
class CapacityTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

CapacityTable parse_capacity_table(const std::string& text);

// Today's availability: for each time bucket (its date the bucket's first day) and cost centre
// the day's clock times, the machines, and as capacity the machines' hours of straight time and
// of overtime on the days worked within the bucket; the shared capacities are the centre's own
// (a linked centre is charged against those of the centre it is linked to); nothing booked.
schedule::AvailabilityTable availability_from_capacity(const CapacityTable& table,
                                                       const CalendarDate& today);

}  // namespace shop::standins
