#include "shipping/print_control/format_number.h"

#include <cmath>
#include <cstdlib>

#include "common/format/decimal_number.h"

namespace shop::pcf {

namespace {

struct MaskParts {
  std::string_view prefix, body, suffix;
  int decimals = 0;
};

MaskParts split_mask(std::string_view mask) {
  const std::size_t first = mask.find('#');
  if (first == std::string_view::npos) return {mask, {}, {}, 0};
  const std::size_t last = mask.rfind('#');
  MaskParts parts{mask.substr(0, first), mask.substr(first, last - first + 1),
                  mask.substr(last + 1), 0};
  const std::size_t point = parts.body.find('.');
  if (point != std::string_view::npos) {
    parts.decimals = static_cast<int>(parts.body.size() - point - 1);
  }
  return parts;
}

// Thousands commas in a run of integer digits: the one before the last group of three only
// when two digits or more stand before that group, the others wherever a digit stands before.
std::string with_commas(const std::string& digits) {
  if (digits.size() < 5) return digits;
  std::string grouped;
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  grouped = digits.substr(0, lead);
  for (std::size_t at = lead; at < digits.size(); at += 3) grouped += "," + digits.substr(at, 3);
  return grouped;
}

std::string blanks_before(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string format_number(double& value, std::string_view mask) {
  const MaskParts parts = split_mask(mask);
  const bool has_point = parts.body.find('.') != std::string_view::npos;

  const DecimalNumber rounded = round_to_decimals(to_decimal(value, NumberPrecision::kDouble),
                                                  parts.decimals);
  std::string whole = integer_digits(rounded);
  std::string fraction = fraction_digits(rounded, parts.decimals);
  if (whole.empty() && parts.decimals == 0) whole = "0";
  const double rounded_value = std::strtod(((rounded.negative ? "-" : "") + (whole.empty() ? "0" : whole) +
                                            "." + (fraction.empty() ? "0" : fraction)).c_str(),
                                           nullptr);
  // The 16 digits of a value next to the largest double can round past it: such a value is as
  // round as a double gets and stays as it was, never infinite.
  if (std::isfinite(rounded_value)) value = rounded_value;

  const std::string sign = rounded.negative ? "-" : "";
  const std::string point_and_fraction = has_point ? "." + fraction : "";
  const std::size_t width = mask.size();
  for (const std::string& digits : {with_commas(whole), whole}) {
    const std::string text = std::string(parts.prefix) + sign + digits + point_and_fraction +
                             std::string(parts.suffix);
    if (text.size() <= width) return blanks_before(text, width);
  }
  // More digits than places: all of them, wider than the mask.
  return std::string(parts.prefix) + sign + whole + point_and_fraction + std::string(parts.suffix);
}

}  // namespace shop::pcf
