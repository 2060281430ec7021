// The job activity report's names of cost centres and material items from the shop tables, and
// its employee list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "jobs/cost_centers/cost_center_tables.h"
#include "jobs/miranok/activity_names.h"
#include "jobs/miranok/activity_tables.h"
#include "jobs/miranok/employee_list.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/support/activity_report_files.h"

namespace shop {
namespace {

using miranok::ActivityNames;
using miranok::load_activity_names;
namespace t = activity_tables;
namespace cc = cost_center_tables;

// Gives a name the width of its stored field, as the loaded names keep their trailing spaces. A
// text longer than width would be cut.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A size group of a camera: its name as stored (15 bytes) and its sizes in hundredths.
struct TestSizeGroup {
  std::string name;
  std::vector<std::pair<int, int>> sizes;
};

// The constructor writes a basic set of cost centre tables; a test then overwrites the records it
// needs and calls load_activity_names, which must come last because the names are read from disk
// at that point. rt_ is declared at the end but is built before the constructor's body runs, so
// its directory is ready there.
class ActivityNamesTest : public ::testing::Test {
 protected:
  ActivityNamesTest() { testing::write_test_cost_center_tables(rt_.dir()); }

  // Camera k's record (k + 1) rewritten with its name and size groups.
  void write_camera(int k, const std::string& name, const std::vector<TestSizeGroup>& groups) {
    RecordFile file;
    file.open(rt_.file(cc::kCameraFile), cc::kCameraRecordLength, OpenKind::Update);
    // Zeroing first makes each size or group not given read as 0 or zero bytes, whatever the basic
    // tables held in this record.
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    file.set(cc::kCameraName, name);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const int group = static_cast<int>(g + 1);
      // The bytes are copied as they are, without padding, so a test can store 15 spaces or 15
      // zero bytes exactly. An empty name copies nothing and leaves zero bytes; a name must not
      // exceed the field's 15.
      std::copy(groups[g].name.begin(), groups[g].name.end(),
                file.bytes(cc::camera_size_group_name(group)).begin());
      for (std::size_t s = 0; s < groups[g].sizes.size(); ++s) {
        const int size = static_cast<int>(s + 1);
        file.set(cc::camera_size_width(group, size).stored(), groups[g].sizes[s].first);
        file.set(cc::camera_size_height(group, size).stored(), groups[g].sizes[s].second);
      }
    }
    file.write(cc::record_of(k));
    file.close();
  }

  void write_plates(const std::vector<std::string>& masks, const std::vector<std::string>& plates) {
    RecordFile file;
    file.open(rt_.file(t::kPlatesFile), t::kPlatesRecordLength, OpenKind::Update);
    for (const auto& [record, names] : {std::pair{t::kMaskNamesRecord, masks}, std::pair{t::kPlateNamesRecord, plates}}) {
      // Cleared for each of the two records, or mask names would carry over into the plate names.
      std::fill(file.buffer().begin(), file.buffer().end(), 0);
      for (std::size_t n = 0; n < names.size(); ++n) file.set(t::plates_name(static_cast<int>(n + 1)), names[n]);
      file.write(record);
    }
    file.close();
  }

  // Both lists share one record, so both are set before the single write. Names not given keep
  // what the buffer holds after opening; the test of item 126 expects that to be zero bytes.
  void write_inks(const std::vector<std::string>& black, const std::vector<std::string>& colour) {
    RecordFile file;
    file.open(rt_.file(t::kInkFile), t::kInkRecordLength, OpenKind::Update);
    for (std::size_t n = 0; n < black.size(); ++n) file.set(t::black_ink_name(static_cast<int>(n + 1)), black[n]);
    for (std::size_t n = 0; n < colour.size(); ++n) file.set(t::colour_ink_name(static_cast<int>(n + 1)), colour[n]);
    file.write(t::kInkNamesRecord);
    file.close();
  }

  // Material m goes to record m + 1, and its sizes are stored in hundredths like a camera's: 2300
  // by 2900 is shown as 23x29.
  void write_mask_material(int m, const std::string& name, const std::vector<std::pair<int, int>>& sizes) {
    RecordFile file;
    file.open(rt_.file(t::kMaskMaterialFile), t::kMaskMaterialRecordLength, OpenKind::Update);
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    file.set(t::kMaskMaterialName, name);
    for (std::size_t s = 0; s < sizes.size(); ++s) {
      file.set(t::mask_material_width(static_cast<int>(s + 1)).stored(), sizes[s].first);
      file.set(t::mask_material_height(static_cast<int>(s + 1)).stored(), sizes[s].second);
    }
    file.write(m + 1);
    file.close();
  }

  TestRuntime rt_;
};

TEST_F(ActivityNamesTest, CameraItemsAreNamedByTheirSizeAndGroup) {
  write_camera(1, "VERTICAL",
               {{padded("FILM", 15), {{850, 1100}, {1100, 1700}, {0, 0}, {75, 100}}},
                {std::string(15, ' '), {{850, 1100}}},     // a blank group name: no items
                {std::string(15, '\0'), {{850, 1100}}}});  // zero bytes: none either
  // The empty second group keeps NEGATIVE in third place, which its item number depends on.
  write_camera(2, "HORIZONTAL CAM", {{padded("PMT PAPER", 15), {{800, 1000}}}, {}, {padded("NEGATIVE", 15), {{0, 1200}}}});
  const ActivityNames names = load_activity_names(rt_.dir());
  const std::string film = padded("FILM", 15);
  struct Case {
    int item;
    std::string text;
  };
  // A camera takes 18 items, 3 groups of 6 sizes: item = 18 * (camera - 1) + 6 * (group - 1) +
  // size. Camera 2, group 3, size 1 is thus 18 + 12 + 1 = 31. Sizes drop needless zeros, and also
  // the zero before the point: 75 gives ".75", while 0 alone gives "0".
  const Case cases[] = {
      {1, "8.5x11 " + film},
      {2, "11x17 " + film},
      {3, ""},  // 0 by 0
      {4, ".75x1 " + film},
      {5, ""},
      {7, ""},   // group 2 of camera 1
      {13, ""},  // group 3
      {19, "8x10 " + padded("PMT PAPER", 15)},     // camera 2, group 1, size 1
      {31, "0x12 " + padded("NEGATIVE", 15)},      // camera 2, group 3: width + height above 0
      {37, ""},                                    // camera 3 has no record
  };
  for (const Case& c : cases) EXPECT_EQ(names.item(c.item), c.text) << "item " << c.item;
  EXPECT_EQ(names.item(1).substr(0, 11), "8.5x11 FILM");
}

TEST_F(ActivityNamesTest, MaterialItemsAndTheReportsOwnCostCentres) {
  write_plates({"GOLDENROD", "ORANGE VINYL"}, {"PAPER 10X15"});
  write_inks({"PROCESS"}, {"CYAN", "", "", "", "", "", "", "METALLIC"});
  write_mask_material(1, "GOLDENROD", {{2300, 2900}, {0, 0}, {2500, 3800}});
  write_mask_material(2, "", {{2000, 2400}});  // a mask material's name is not tested
  const ActivityNames names = load_activity_names(rt_.dir());
  const std::string zeros15(15, '\0');
  struct Case {
    int item;
    std::string text;
  };
  // Items follow on in fixed blocks: 4 masks for each side from 109, 3 plates for each side from
  // 117, 4 black inks from 123, 8 colour inks from 127, then varnish. Mask materials start at 136
  // with 6 sizes each, so material 2, size 1 is 136 + 6 = 142. Bindery operations start at 164.
  // The labels are compared to the letter: "PLATES,SIDE 1:" has no space after its colon, the
  // others do.
  const Case cases[] = {
      {109, "Mask,Side 1: " + padded("GOLDENROD", 15)},
      {110, "Mask,Side 1: " + padded("ORANGE VINYL", 15)},
      {112, "Mask,Side 1: " + zeros15},  // a name never written
      {113, "Mask,Side 2: " + padded("GOLDENROD", 15)},
      {117, "PLATES,SIDE 1:" + padded("PAPER 10X15", 15)},
      {120, "PLATES,SIDE 2: " + padded("PAPER 10X15", 15)},
      {122, "PLATES,SIDE 2: " + zeros15},
      {123, padded("PROCESS", 10) + " Black Ink"},
      {126, std::string(10, '\0') + " Black Ink"},
      {127, padded("CYAN", 10) + " Color Ink"},
      {134, padded("METALLIC", 10) + " Color Ink"},
      {135, "VARNISH"},
      {136, "23x29 " + padded("GOLDENROD", 15)},
      {137, ""},
      {138, "25x38 " + padded("GOLDENROD", 15)},
      {142, "20x24 " + std::string(15, ' ')},
      {148, ""},  // material 3 has no record
      {160, "EXTRA CHARGE"},
      {161, "OUTSIDE WORK"},
      {162, "DELIVERY"},
      {163, "PAPER"},
      {164, padded("CUTTING", 20)},
      {166, padded("SADDLE STITCHING", 20)},
      {167, std::string(20, '\0')},  // operation 4 has no record
      {0, ""},
      {188, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(names.item(c.item), c.text) << "item " << c.item;

  struct Center {
    int number;
    std::string name;
  };
  // Camera 1 is cost centre 4, the first press 12 and the first bindery operation 22; those names
  // come from the tables at their stored widths, while the fixed names carry no padding. Numbers
  // from 50 on give an empty name.
  const Center centers[] = {
      {1, "TYPESETTING"}, {4, padded("VERTICAL", 15)}, {10, "STRIPPING"}, {11, "PLATES"},
      {12, padded("SMALL OFFSET 11X17", 20)}, {22, padded("CUTTING", 20)}, {46, "STEP & REPEAT"},
      {47, "PAPER"}, {48, "INKS"}, {49, "MISC. EXTRA CHARGES"}, {50, ""}, {51, ""},
  };
  for (const Center& c : centers) EXPECT_EQ(names.cost_center(c.number), c.name) << "cost centre " << c.number;
}

// A shop without the tables: each is made empty as it is opened, and only the fixed names stand.
TEST(ActivityNamesWithoutTables, MissingTablesAreMadeEmptyAndGiveNoSizeItems) {
  // No tables are written before loading, unlike in the fixture above.
  TestRuntime rt;
  const ActivityNames names = load_activity_names(rt.dir());
  for (std::string_view table : {"CAMERA.EST", "PLATES.EST", "INK.EST", "MASKMAT.EST", "BINDERY.EST", "PRESS.EST"}) {
    EXPECT_TRUE(std::filesystem::exists(rt.file(table))) << table;
  }
  // Camera and mask material items need a size above 0, so empty tables leave them without text.
  // Items and centres named without a size, such as 109 and centre 4 below, still come out, with
  // zero bytes for the name.
  for (int item = 1; item <= 108; ++item) EXPECT_EQ(names.item(item), "") << item;
  for (int item = 136; item <= 159; ++item) EXPECT_EQ(names.item(item), "") << item;
  EXPECT_EQ(names.item(109), "Mask,Side 1: " + std::string(15, '\0'));
  EXPECT_EQ(names.cost_center(4), std::string(15, '\0'));
  EXPECT_EQ(names.cost_center(49), "MISC. EXTRA CHARGES");
}

TEST(EmployeeList, KeepsTheFilledSlotsAndHoldsTheCountToTheFile) {
  struct Case {
    const char* what;
    double slots_said;
    std::vector<float> numbers;  // slots written
    std::int64_t slots;
    std::vector<float> kept;
  };
  // The count in the file is held between 0 and the slots present: 1000 with two slots gives 2,
  // and -4 gives 0 although a slot is filled. Within that count, slots with a number of 0 or below
  // are dropped from the employees.
  const Case cases[] = {
      {"three slots, only the second filled", 3, {0, 104, 0}, 3, {104}},
      {"negative numbers are empty slots", 2, {-5, 101}, 2, {101}},
      {"a count past the file's last slot", 1000, {101, 102}, 2, {101, 102}},
      {"a count below 0", -4, {101}, 0, {}},
      {"no slot at all", 0, {}, 0, {}},
  };
  for (const Case& c : cases) {
    TestRuntime rt;
    testing::write_test_employees(rt.file("EMPFILE.EST"), c.slots_said, c.numbers);
    const miranok::EmployeeList list = miranok::load_employee_list(rt.dir());
    // slots counts the empty ones too, so the first case has 3 slots but a single employee.
    EXPECT_EQ(list.slots, c.slots) << c.what;
    std::vector<float> kept;
    for (const miranok::Employee& e : list.employees) kept.push_back(e.number);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
  TestRuntime rt;
  // With slot 1 empty, the first employee kept must bring the name from its own slot, 2, padded to
  // 24 characters.
  testing::write_test_employees(rt.file("EMPFILE.EST"), 2, {0, 102});
  EXPECT_EQ(miranok::load_employee_list(rt.dir()).employees.front().name, padded("EMPLOYEE 102", 24));
}

}  // namespace
}  // namespace shop
