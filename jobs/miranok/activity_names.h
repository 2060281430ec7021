#pragma once
// The names the job activity report prints: its cost centres 1-49 and the material items 1-187
// of the operation codes, built once at start from fixed texts and the shop tables.
//
// Cost centres 1-45 are the job programs' (cost_center_names.h); the report numbers on with
// 46 "STEP & REPEAT" (hours code 1046), and 47 "PAPER", 48 "INKS" and 49 "MISC. EXTRA CHARGES",
// which have no hours code and only head the groups of paper, ink and extra-charge items.
//
// Items (operation_code.h for their numbers):
//   1-108    camera k, size group g, size s: item 18(k - 1) + 6(g - 1) + s is
//            width + "x" + height + " " + the group's name; only for a group whose name is not
//            blank and a size whose width + height is above 0
//   109-116  "Mask,Side 1: " and "Mask,Side 2: " + the mask names 1-4 of "PLATES.EST"
//   117-122  "PLATES,SIDE 1:" and "PLATES,SIDE 2: " + its plate names 1-3
//   123-134  the ink names of "INK.EST" + " Black Ink" (1-4) and " Color Ink" (1-8)
//   135      "VARNISH"
//   136-159  mask material m, size s: item 6(m - 1) + s + 135, as for the cameras (any name)
//   160-163  "EXTRA CHARGE", "OUTSIDE WORK", "DELIVERY", "PAPER"
//   164-187  the name of bindery operation item - 163, as its cost centre
// Names from tables keep their fields' full width with the trailing blanks. An item that no
// table gives stays empty.
#include <array>
#include <string>
#include <string_view>

#include "common/records/operation_code.h"
#include "jobs/cost_centers/cost_center_names.h"

namespace shop::miranok {

namespace activity_center {
constexpr int kStepAndRepeat = 46;
constexpr int kPaper = 47;
constexpr int kInks = 48;
constexpr int kExtraCharges = 49;
constexpr int kLast = 50;  // the summary runs to 50, which has no name
}  // namespace activity_center

struct ActivityNames {
  CostCenterNames cost_centers;
  std::array<std::string, material_item::kLast + 1> items;  // by item number; 0 unused

  const std::string& cost_center(int number) const { return cost_centers.name(number); }
  // "" for a number outside 1-187.
  const std::string& item(std::int64_t number) const;
};

// Every table is opened in table_path for reading and writing with writing denied to others,
// read and closed again; a missing table is created empty and gives empty or zero-byte names.
// A table held by another program fails with error 70.
ActivityNames load_activity_names(std::string_view table_path);

// The text of a camera or mask-material size: width + "x" + height + " " + name, the sizes
// (stored in hundredths of an inch) as plain decimals without a leading blank or a 0 before
// the point: 850 by 1100 of "FILM" is "8.5x11 FILM", 75 by 100 ".75x1 ...".
std::string size_item_text(int stored_width, int stored_height, std::string_view name);

}  // namespace shop::miranok
