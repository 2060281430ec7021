// The shop's capacity table ("CAPACITY.TXT", the input as text) and the availability the
// hours-available program makes from a table it takes: hours within a day and a half, a day
// that ends after it starts, and capacities that are numbers of hours, never below 0.
#include <cmath>

#include "standins/capacity_table.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

bool hours_of_a_day(float hours) { return hours >= 0 && hours <= 48; }

}  // namespace

SHOP_FUZZ_TARGET(capacity_table) {
  using namespace shop;
  using namespace shop::standins;
  CapacityTable table;
  try {
    table = parse_capacity_table(fuzz::text_of(input));
  } catch (const CapacityTableError&) {
    return;
  }
  for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
    const CostCenterCapacity& c = table[static_cast<std::size_t>(cc)];
    fuzz::require(c.machines >= 0 && c.machines <= 99, "machines other than 0-99");
    fuzz::require(hours_of_a_day(c.day_start) && hours_of_a_day(c.day_end) && hours_of_a_day(c.overtime) &&
                      c.day_start <= c.day_end,
                  "clock times or overtime that are no hours of a day");
    fuzz::require(c.link >= 0 && c.link <= schedule::kCostCenterCount, "a link to no cost centre");
  }

  schedule::AvailabilityTable availability = availability_from_capacity(table, CalendarDate{2024, 2, 26});
  for (int bucket = 1; bucket <= schedule::kBucketCount; ++bucket) {
    for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
      const schedule::AvailabilityRecord& r = availability.at(bucket, cc);
      fuzz::require(r.straight_capacity >= 0 && r.overtime_capacity >= 0 && std::isfinite(r.straight_capacity) &&
                        std::isfinite(r.overtime_capacity),
                    "a capacity that is no number of hours");
    }
  }
}
