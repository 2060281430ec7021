#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shipping/labels/box_label.h"
#include "shipping/labels/cartons.h"

namespace shop::quentaro {
namespace {

struct CartonCase {
  double quantity_shipped;
  double count_per_carton;
  CartonCheck check;
  std::int64_t full, rest, boxes;
};

TEST(Cartons, FullCartonsAndTheRest) {
  const std::vector<CartonCase> cases = {
      {1000, 300, CartonCheck::kLabels, 3, 100, 4},
      {900, 300, CartonCheck::kLabels, 3, 0, 3},
      {250, 300, CartonCheck::kLabels, 0, 250, 1},
      {300, 300, CartonCheck::kLabels, 1, 0, 1},
      {1, 1, CartonCheck::kLabels, 1, 0, 1},
      // Rounded to whole pieces before they are divided: 899.6 is 900, three full cartons.
      {899.6, 300, CartonCheck::kLabels, 3, 0, 3},
      {1000, 299.6, CartonCheck::kLabels, 3, 100, 4},
      {0.4, 300, CartonCheck::kNothing, 0, 0, 0},
      // Nothing shipped: no label and nothing to say.
      {0, 300, CartonCheck::kNothing, 0, 0, 0},
      {-500, 300, CartonCheck::kNothing, 0, 0, 0},
      {0, 0, CartonCheck::kNothing, 0, 0, 0},
      // Shipped, but no count to divide by: the job is skipped.
      {1000, 0, CartonCheck::kNoCount, 0, 0, 0},
      {1000, -300, CartonCheck::kNoCount, 0, 0, 0},
      {1000, 0.4, CartonCheck::kNoCount, 0, 0, 0},
  };
  for (const CartonCase& c : cases) {
    const CartonPlan plan = plan_cartons(c.quantity_shipped, c.count_per_carton);
    EXPECT_EQ(plan.check, c.check) << c.quantity_shipped << " / " << c.count_per_carton;
    EXPECT_EQ(plan.cartons.full, c.full) << c.quantity_shipped << " / " << c.count_per_carton;
    EXPECT_EQ(plan.cartons.rest, c.rest) << c.quantity_shipped << " / " << c.count_per_carton;
    EXPECT_EQ(plan.cartons.boxes(), c.boxes) << c.quantity_shipped << " / " << c.count_per_carton;
  }
}

BoxLabel bakery_label() {
  BoxLabel label;
  label.from = {"HILLTOP PRINTING COMPANY", "1200 INDUSTRIAL PARKWAY", "SPRINGDALE, OH 45246"};
  label.ship_to = {"MAPLE LEAF BAKERY - EAST  ", "3300 KEMPER ROAD", "SHARONVILLE, OH 45241",
                   "ATTN: STORE MANAGER"};
  label.label_text = "FRAGILE   ";
  label.purchase_order = "ML-0101   ";
  label.description = "CATERING BROCHURES, TRIFOLD                  ";
  label.job_number = 26120;
  label.box = 2;
  label.quantity = 15000;
  label.boxes = 4;
  return label;
}

// The label's 42 lines from the lines that are not blank; every other one holds one blank.
std::vector<std::string> label_of(const std::map<int, std::string>& printed) {
  std::vector<std::string> lines(kLabelLines, " ");
  for (const auto& [number, text] : printed) lines[static_cast<std::size_t>(number - 1)] = text;
  return lines;
}

TEST(BoxLabel, LinesInTheirPlaces) {
  EXPECT_EQ(box_label_lines(bakery_label()),
            label_of({
                {4, "     HILLTOP PRINTING COMPANY"},
                {6, "     1200 INDUSTRIAL PARKWAY"},
                {8, "     SPRINGDALE, OH 45246"},
                {14, "     MAPLE LEAF BAKERY - EAST  "},
                {16, "     3300 KEMPER ROAD"},
                {18, "     SHARONVILLE, OH 45241"},
                {24, "     ATTN: STORE MANAGER"},
                // The description cut to column 34; the quantity in columns 44-49, the box
                // in 36-39 and the number of boxes in 46-52; the text in 6-15, the purchase
                // order in 19-28 and the job number's sign in column 36.
                {28, "        CATERING BROCHURES, TRIFOL         15,000"},
                {33, "                                      2            4"},
                {37, "     FRAGILE      ML-0101           26120 "},
            }));
}

TEST(BoxLabel, PrePrintedFromBlockStaysBlank) {
  BoxLabel label = bakery_label();
  label.from.clear();
  const std::vector<std::string> lines = box_label_lines(label);
  for (int n = 1; n <= 13; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], " ") << n;
}

TEST(BoxLabel, NumbersWiderThanTheirMasksKeepEveryDigit) {
  BoxLabel label = bakery_label();
  label.quantity = 1234567;
  label.box = 12345;
  label.boxes = 12345;
  const std::vector<std::string> lines = box_label_lines(label);
  EXPECT_EQ(lines[27], "        CATERING BROCHURES, TRIFOL         1234567");
  EXPECT_EQ(lines[32], "                                   12345      12,345");
}

}  // namespace
}  // namespace shop::quentaro
