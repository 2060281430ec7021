#pragma once
// A sheet of paper in whole thousandths of an inch, the dimension across the grain first. The
// paper screens and the yield work in thousandths so that exact fits are never lost to rounding
// (25.8 inches is 25800, and 25800 / 8600 is exactly 3).
namespace shop::estimating {

struct SheetSize {
  long across = 0;  // across the grain
  long with = 0;    // with the grain

  bool is_empty() const { return across + with == 0; }
  friend bool operator==(const SheetSize&, const SheetSize&) = default;
};

}  // namespace shop::estimating
