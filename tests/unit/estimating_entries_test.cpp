// The checks that keep typed values out of fields they do not fit; the start of the estimate
// menu program by code and the owners of the sections.
#include <gtest/gtest.h>

#include <optional>

#include "estimating/selection_code.h"
#include "estimating/typed_number.h"

namespace shop::estimating {
namespace {

// A value that does not fit gives nothing back; it is neither clipped nor wrapped.
TEST(FieldChecks, RefuseValuesThatDoNotFit) {
  EXPECT_EQ(thousandths_from_inches(0), 0);
  EXPECT_EQ(thousandths_from_inches(8.6), 8600);
  EXPECT_EQ(thousandths_from_inches(65.535), 65535);
  // 65.535 inches is the largest size that fits. The work file stores thousandths less 32768, so
  // 65535 becomes 32767, the top of a signed 16-bit field, and 65536 would be one too many.
  EXPECT_EQ(thousandths_from_inches(65.536), std::nullopt);
  EXPECT_EQ(thousandths_from_inches(65.56), std::nullopt);
  EXPECT_EQ(thousandths_from_inches(-1), std::nullopt);

  EXPECT_EQ(hundredths_from_inches(8.5), 850);
  EXPECT_EQ(hundredths_from_inches(327.67), 32767);
  EXPECT_EQ(hundredths_from_inches(999), std::nullopt);
  EXPECT_EQ(hundredths_from_inches(-0.5), std::nullopt);

  EXPECT_EQ(whole_count(2.5), 2);
  EXPECT_EQ(whole_count(32767), 32767);
  EXPECT_EQ(whole_count(32768), std::nullopt);
  EXPECT_EQ(whole_count(-1), std::nullopt);
  // 9e9 is past a 32-bit int as well, and in C++ converting such a double to int is undefined, so
  // the range has to be tested before the conversion.
  EXPECT_EQ(whole_count(9e9), std::nullopt);
}

TEST(SelectionCode, StartScreenAndCurrentChoiceByCode) {
  using S = OrtelanScreen;
  struct Case { int code; OrtelanStart start; };
  // Codes 1 to 3 carry over as the current choice, while the negative codes listed open a
  // section's screen with choice 0: -7 and 3 both give the classification, but only 3 keeps its
  // number.
  const Case cases[] = {
      {0, {S::kJobDescription, 0}},     {11, {S::kJobDescription, 0}},
      {1, {S::kJobSpecifications, 1}},  {2, {S::kPaperPartChooser, 2}},
      {3, {S::kJobClassification, 3}},  {-7, {S::kJobClassification, 0}},
      {-1, {S::kJobSpecifications, 0}}, {-3, {S::kJobSpecifications, 0}},
      {4, {S::kSelectionMenu, 0}},      {8, {S::kSelectionMenu, 0}},
      {10, {S::kSelectionMenu, 0}},     {12, {S::kSelectionMenu, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ortelan_start(c.code), c.start) << c.code;
}

TEST(SelectionCode, SectionOwners) {
  struct Case { int code; std::string_view ortelan; std::string_view haskiro; };
  // The owner depends on which program asks: code 0 gives VEK to one and ORTELAN to the other.
  const Case cases[] = {
      {-7, "", "VEK"}, {-1, "", "ORTELAN"}, {0, "VEK", "ORTELAN"}, {2, "", "ORTELAN"},
      {4, "VEK", "VEK"}, {7, "VEK", "VEK"}, {8, "HASKIRO", "VEK"}, {9, "HASKIRO", "VEK"},
      {11, "", "VEK"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ortelan_section_owner(c.code), c.ortelan) << c.code;
    EXPECT_EQ(haskiro_section_owner(c.code), c.haskiro) << c.code;
  }
}

}  // namespace
}  // namespace shop::estimating
