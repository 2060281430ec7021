// The demo shop's tables of the job activity report: its employees ("EMPFILE.EST"), the names
// of its masks and plates ("PLATES.EST"), its inks ("INK.EST") and its mask materials
// ("MASKMAT.EST"), as the shop's table maintenance leaves them.
#include <string>
#include <utility>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/record_file.h"
#include "jobs/miranok/activity_tables.h"

namespace {

namespace t = shop::activity_tables;
using shop::OpenKind;
using shop::RecordFile;

// One buffer serves every record of a file, so it is zeroed before the next record is filled;
// otherwise fields set for the last one would be written again.
void clear(RecordFile& file) { std::fill(file.buffer().begin(), file.buffer().end(), 0); }

// Employee slots in file order; number 0 is a slot left empty when someone left.
const std::vector<std::pair<int, const char*>> kEmployees = {
    {101, "DANA WHITFIELD"}, {102, "MARCUS OYELARAN"}, {103, "PRIYA RAMANATHAN"},
    {0, ""},                 {104, "TOMAS HALVORSEN"}, {105, "GRETCHEN BAUMGART"},
    {106, "LUIS ECHEVERRIA"},
};

// Record 1 holds the slot count; each slot then takes kRecordsPerEmployee records, starting where
// employee_record puts it.
void write_employees(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(t::kEmployeeFile), t::kEmployeeRecordLength, OpenKind::Update);
  clear(file);
  // Counts slots, not people: 7 here for six employees, because the empty slot 4 keeps its place
  // and 104 stays in slot 5.
  file.set(t::kEmployeeSlots, static_cast<double>(kEmployees.size()));
  file.write(1);
  for (std::size_t i = 0; i < kEmployees.size(); ++i) {
    const std::int64_t first = t::employee_record(static_cast<std::int64_t>(i + 1));
    for (int r = 0; r < t::kRecordsPerEmployee; ++r) {
      clear(file);
      // Number and name go into the slot's first record; the others are written as zeros so that
      // the slot has its full length.
      if (r == 0) {
        file.set(t::kEmployeeNumber, kEmployees[i].first);
        file.set(t::kEmployeeName, kEmployees[i].second);
      }
      file.write(first + r);
    }
  }
  file.close();
}

void write_plates(const std::string& dir) {
  const std::vector<const char*> masks = {"GOLDENROD", "ORANGE VINYL", "CLEAR FILM", ""};
  const std::vector<const char*> plates = {"PAPER 10X15", "METAL 19X25", "METAL 25X38"};
  RecordFile file;
  file.open(dir + std::string(t::kPlatesFile), t::kPlatesRecordLength, OpenKind::Update);
  clear(file);
  file.write(1);
  // The braces form an initializer list, so both pairs must have the same type, and each holds a
  // copy of its vector.
  for (const auto& [record, names] : {std::pair{t::kMaskNamesRecord, masks}, std::pair{t::kPlateNamesRecord, plates}}) {
    clear(file);
    // A name's place in the list is its number: "METAL 19X25" at n = 1 becomes plate name 2, so
    // inserting a name renumbers those after it.
    for (std::size_t n = 0; n < names.size(); ++n) file.set(t::plates_name(static_cast<int>(n + 1)), names[n]);
    file.write(record);
  }
  file.close();
}

void write_inks(const std::string& dir) {
  const std::vector<const char*> black = {"PROCESS", "DENSE", "", ""};
  const std::vector<const char*> colour = {"CYAN", "MAGENTA", "YELLOW", "PMS 286", "PMS 185", "PMS 348", "METALLIC", ""};
  RecordFile file;
  file.open(dir + std::string(t::kInkFile), t::kInkRecordLength, OpenKind::Update);
  clear(file);
  file.write(1);
  clear(file);
  for (std::size_t n = 0; n < black.size(); ++n) file.set(t::black_ink_name(static_cast<int>(n + 1)), black[n]);
  // Black and colour names share this record, so the buffer must not be cleared between the two
  // loops.
  for (std::size_t n = 0; n < colour.size(); ++n) file.set(t::colour_ink_name(static_cast<int>(n + 1)), colour[n]);
  file.write(t::kInkNamesRecord);
  file.close();
}

// Each size is width, then height. A material with fewer sizes than another leaves its further
// size fields zero.
struct DemoMaskMaterial {
  const char* name;
  std::vector<std::pair<double, double>> sizes;  // inches
};

void write_mask_materials(const std::string& dir) {
  const std::vector<DemoMaskMaterial> materials = {
      {"GOLDENROD", {{23, 29}, {25, 38}}},
      {"RUBY FILM", {{20, 24}}},
      {"", {}},
      {"", {}},
  };
  RecordFile file;
  file.open(dir + std::string(t::kMaskMaterialFile), t::kMaskMaterialRecordLength, OpenKind::Update);
  clear(file);
  file.write(1);
  for (std::size_t m = 0; m < materials.size(); ++m) {
    clear(file);
    file.set(t::kMaskMaterialName, materials[m].name);
    for (std::size_t s = 0; s < materials[m].sizes.size(); ++s) {
      file.set(t::mask_material_width(static_cast<int>(s + 1)), materials[m].sizes[s].first);
      file.set(t::mask_material_height(static_cast<int>(s + 1)), materials[m].sizes[s].second);
    }
    // Record 1 is the zeroed one written above, so material m + 1 goes to record m + 2: "RUBY
    // FILM" (m = 1) is material 2 in record 3.
    file.write(static_cast<std::int64_t>(m + 2));
  }
  file.close();
}

// The four writers share no open file, so their order is free. Each appends its file name straight
// to dir, which must therefore end with a separator.
void write_activity_tables(const std::string& dir) {
  write_employees(dir);
  write_plates(dir);
  write_inks(dir);
  write_mask_materials(dir);
}

// The function is local to this file and is reached through the pointer passed here.
const shop::demo::DemoShopPart kActivityTablesPart("43-activity-tables", write_activity_tables);

}  // namespace
