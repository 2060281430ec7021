#pragma once
// The shop tables that only the job activity report reads, all in table_path. Other programs of
// the shop keep them up (prices and the rest of each record are theirs); the report takes the
// names of its material items and its list of employees from them.
//
//   "PLATES.EST"  (128)  record 2: the names of mask kinds 1-4; record 3: plate kinds 1-3
//   "INK.EST"     (220)  record 2: black inks 1-4 and colour inks 1-8
//   "MASKMAT.EST" (128)  records 2-5: mask materials 1-4, a name and six sizes each
//   "EMPFILE.EST" (240)  record 1: the number of employee slots E; employee i (1 to E) in
//                        record 6i - 4 (2, 8, 14, ...), the five records after it its own
// Record 1 of the three material tables is never read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/records/typed_field.h"

namespace shop::activity_tables {

constexpr std::string_view kPlatesFile = "PLATES.EST";
constexpr std::size_t kPlatesRecordLength = 128;
constexpr std::int64_t kMaskNamesRecord = 2;
constexpr std::int64_t kPlateNamesRecord = 3;
// Name n (1-4) of a PLATES.EST record.
constexpr TextField plates_name(int n) { return TextField{26 + 15 * static_cast<std::size_t>(n - 1), 15}; }

constexpr std::string_view kInkFile = "INK.EST";
constexpr std::size_t kInkRecordLength = 220;
constexpr std::int64_t kInkNamesRecord = 2;
constexpr int kBlackInks = 4;
constexpr int kColourInks = 8;
constexpr TextField black_ink_name(int n) { return TextField{10 * static_cast<std::size_t>(n - 1), 10}; }
constexpr TextField colour_ink_name(int n) { return TextField{40 + 10 * static_cast<std::size_t>(n - 1), 10}; }

constexpr std::string_view kMaskMaterialFile = "MASKMAT.EST";
constexpr std::size_t kMaskMaterialRecordLength = 128;
constexpr int kMaskMaterials = 4;  // material m in record m + 1
constexpr int kMaskMaterialSizes = 6;
constexpr TextField kMaskMaterialName{0, 15};
// Size s (1-6), in hundredths of an inch.
constexpr HundredthsField mask_material_width(int s) { return HundredthsField{15 + 2 * static_cast<std::size_t>(s - 1)}; }
constexpr HundredthsField mask_material_height(int s) { return HundredthsField{27 + 2 * static_cast<std::size_t>(s - 1)}; }

constexpr std::string_view kEmployeeFile = "EMPFILE.EST";
constexpr std::size_t kEmployeeRecordLength = 240;
constexpr SingleField kEmployeeSlots{0};  // record 1
constexpr int kRecordsPerEmployee = 6;
constexpr std::int64_t employee_record(std::int64_t slot) { return kRecordsPerEmployee * slot - 4; }
// In an employee's first record; 0 or less is an empty slot.
constexpr SingleField kEmployeeNumber{0};
constexpr TextField kEmployeeName{4, 24};

}  // namespace shop::activity_tables
