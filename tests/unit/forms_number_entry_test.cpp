// An amount or quantity typed into a text field is taken only when the entry is a number.
#include <gtest/gtest.h>

#include <optional>

#include "common/forms/number_entry.h"

namespace shop::forms {
namespace {

TEST(NumberEntry, OnlyAWholeNumberIsTaken) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"199.95", 199.95}, {"  500 ", 500},  {"-12.5", -12.5},  {"+3", 3},        {".5", 0.5},
      {"12.", 12},        {"1,250.00", 1250}, {"0", 0},        {"ABC", std::nullopt}, {"12A", std::nullopt},
      {"$5", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"-", std::nullopt},
      {".", std::nullopt}, {"1.2.3", std::nullopt}, {"1 2", std::nullopt}, {",5", std::nullopt},
      {"5,", std::nullopt}, {"1.5,0", std::nullopt}, {"--4", std::nullopt}, {"1E3", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(entered_number(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace shop::forms
