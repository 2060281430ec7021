#include "estimating/typed_number.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/records/encoding.h"

namespace shop::estimating {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of s that reads as a number, in the form strtod takes.
std::string number_prefix(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::string out;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
  bool digits = false;
  while (i < s.size() && is_digit(s[i])) { out += s[i++]; digits = true; }
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    while (i < s.size() && is_digit(s[i])) { out += s[i++]; digits = true; }
  }
  if (!digits) return "";
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "E";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    bool exponent_digits = false;
    while (j < s.size() && is_digit(s[j])) { exponent += s[j++]; exponent_digits = true; }
    if (exponent_digits) out += exponent;
  }
  return out;
}

}  // namespace

double typed_value(std::string_view text) {
  std::string without_commas;
  for (char c : text) {
    if (c != ',') without_commas += c;
  }
  const std::string prefix = number_prefix(without_commas);
  if (prefix.empty()) return 0.0;
  return std::strtod(prefix.c_str(), nullptr);
}

std::optional<long> thousandths_from_inches(double inches) {
  if (!std::isfinite(inches) || inches < 0) return std::nullopt;
  const double thousandths = scale_and_round(inches, 1000);
  if (thousandths > 65535) return std::nullopt;
  return static_cast<long>(thousandths);
}

std::optional<int> hundredths_from_inches(double inches) {
  if (!std::isfinite(inches) || inches < 0) return std::nullopt;
  const double hundredths = scale_and_round(inches, 100);
  if (hundredths > 32767) return std::nullopt;
  return static_cast<int>(hundredths);
}

std::optional<int> whole_count(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = round_half_even(value);
  if (rounded < 0 || rounded > 32767) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace shop::estimating
