#pragma once
// A sheet of paper in whole thousandths of an inch, the dimension across the grain first, as the
// records keep stock and press sheets: a pair of biased sizes (typed_field.h). The paper screens
// and the yield work in thousandths so that exact fits are never lost to rounding (25.8 inches
// is 25800, and 25800 / 8600 is exactly 3).
#include "common/records/record_table.h"
#include "common/records/typed_field.h"

namespace shop {

constexpr double kThousandthsPerInch = 1000.0;

struct SheetSize {
  long across = 0;  // across the grain
  long with = 0;    // with the grain

  bool is_empty() const { return across + with == 0; }
  friend bool operator==(const SheetSize&, const SheetSize&) = default;
};

// A length in inches as the whole thousandths a biased size stores (rounded half to even, so
// 8.6 inches is 8600).
inline long thousandths_of_inches(double inches) {
  return static_cast<long>(scale_and_round(inches, kThousandthsPerInch));
}

// The table of a sheet whose two sizes lie in the given fields.
constexpr auto sheet_size_table(BiasedSizeField across, BiasedSizeField with) {
  return record_table<SheetSize>(bind(&SheetSize::across, across), bind(&SheetSize::with, with));
}

}  // namespace shop
