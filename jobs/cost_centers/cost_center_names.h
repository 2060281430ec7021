#pragma once
// cost_center_names: the name of every cost centre, built once at start from fixed texts and
// the shop tables "CAMERA.EST", "PRESS.EST" and "BINDERY.EST".
#include <array>
#include <string>
#include <string_view>

#include "common/records/record_file.h"

namespace shop {

class CostCenterNames {
 public:
  static constexpr int kHighestEntry = 51;

  // The name of a cost centre as it was stored: a name from a table keeps its field's full
  // width with its trailing blanks (15 characters for a camera, 20 for a press or a bindery
  // operation), and consists of zero bytes when the table has no record for it. "" for a
  // number that has no entry (0, 46-50 and above 51, and 51 where it is not named; the job
  // activity report names 46-49 itself).
  const std::string& name(int cost_center) const;
  // Sets entry cost_center (1-51); other numbers are ignored.
  void set(int cost_center, std::string name);

 private:
  std::array<std::string, kHighestEntry + 1> names_;
};

// Fills entries 1-45 in the order the shop's programs do: "TYPESETTING", "LAYOUTS",
// "PASTEUPS", cameras 1-6 from "CAMERA.EST" (records 2-7, bytes 0-14), "STRIPPING",
// "PLATES", presses 1-10 from "PRESS.EST" (records 2-11, bytes 0-19) and bindery operations
// 1-24 from "BINDERY.EST" (records 2-25, bytes 0-19); every record is read whatever the
// table's length. With names_step_and_repeat (the actual-hours program) entry 51 is
// "STEP & REPEAT". Each table is opened with table_open in table_path and closed again:
// OpenKind::Update creates a missing table empty (its names are then zero bytes),
// OpenKind::SharedRead fails on one with error 53. A table held by another program fails with
// error 70.
CostCenterNames load_cost_center_names(std::string_view table_path, OpenKind table_open,
                                       bool names_step_and_repeat);

}  // namespace shop
