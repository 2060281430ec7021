/*
 * Fills one ActivityNames from fixed texts and the shop tables. load_activity_names sets the cost
 * centres first, then one loader per table writes its own stretch of the items array: it opens the
 * table, reads a record, takes the fields from it and closes the table at the end. The bindery
 * items copy cost-centre names and so depend on that first step. Afterwards item() answers from
 * the array alone.
 */
#include "jobs/miranok/activity_names.h"

#include "common/format/free_format.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "jobs/cost_centers/cost_center_tables.h"
#include "jobs/miranok/activity_tables.h"

namespace shop::miranok {

namespace {

namespace item = material_item;
namespace tables = activity_tables;
namespace cc_tables = cost_center_tables;

// item() returns a reference, so the empty answer has to be an object that outlives the call.
const std::string kNoItem;

// A stored size in inches, as the report writes it: no sign place, no 0 before the point.
std::string inches_text(int stored) {
  // Hundredths to inches: 75 becomes 0.75, then " .75" with a blank in the sign place, then ".75".
  // Only a blank is cut, so any other first character stays.
  std::string text = str_form(static_cast<float>(stored) / 100.0f);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// The table opened as the report opens every table.
void open_table(RecordFile& table, std::string_view table_path, std::string_view name, std::size_t length) {
  table.open(join_path(table_path, name), length, OpenKind::Update);
}

// The six sizes of a record in items first_item to first_item + 5, those with width + height
// above 0.
template <class Width, class Height>
void set_size_items(ActivityNames& names, const RecordFile& table, int first_item, const std::string& name,
                    Width width_of, Height height_of, int sizes) {
  for (int s = 1; s <= sizes; ++s) {
    const int width = table.get(width_of(s).stored());
    const int height = table.get(height_of(s).stored());
    // Size s keeps its own item even when sizes before it are not in use; a skipped size leaves
    // its item empty and does not shift the others.
    if (width + height > 0) names.items[first_item + s - 1] = size_item_text(width, height, name);
  }
}

void load_camera_items(ActivityNames& names, std::string_view table_path) {
  namespace t = cc_tables;
  RecordFile table;
  open_table(table, table_path, t::kCameraFile, t::kCameraRecordLength);
  // As wide as the name field, since names come padded. Strings compare by unsigned byte values,
  // so a field of zero bytes sorts below the blanks and one that starts with a letter above them.
  const std::string blank_name(t::camera_size_group_name(1).width, ' ');
  for (int k = 1; k <= item::kCameraCount; ++k) {
    table.read(t::record_of(k));
    for (int g = 1; g <= t::kCameraSizeGroups; ++g) {
      const std::string group_name = table.get(t::camera_size_group_name(g));
      // A group named by blanks or zero bytes is not in use.
      if (!(group_name > blank_name)) continue;
      // Camera 2, group 3 starts at 18 * 1 + 6 * 2 + 1 = 31 and fills up to item 36, the last of
      // that camera.
      const int first = item::kItemsPerCamera * (k - 1) + t::kCameraSizesPerGroup * (g - 1) + 1;
      set_size_items(
          names, table, first, group_name, [g](int s) { return t::camera_size_width(g, s); },
          [g](int s) { return t::camera_size_height(g, s); }, t::kCameraSizesPerGroup);
    }
  }
  table.close();
}

// Names 1 to `kinds` of a "PLATES.EST" record: side 1 in the items from `first` on, side 2 in
// those right after them.
void set_side_items(ActivityNames& names, RecordFile& table, std::int64_t record, int first, int kinds,
                    const std::string& side_1, const std::string& side_2) {
  table.read(record);
  for (int n = 1; n <= kinds; ++n) {
    const std::string name = table.get(tables::plates_name(n));
    // With the four mask kinds from item 109, name 2 goes to item 110 for side 1 and to 109 + 4 +
    // 2 - 1 = 114 for side 2.
    names.items[first + n - 1] = side_1 + name;
    names.items[first + kinds + n - 1] = side_2 + name;
  }
}

void load_mask_and_plate_items(ActivityNames& names, std::string_view table_path) {
  RecordFile table;
  open_table(table, table_path, tables::kPlatesFile, tables::kPlatesRecordLength);
  set_side_items(names, table, tables::kMaskNamesRecord, item::kMaskFirst, item::kMaskKindCount,
                 "Mask,Side 1: ", "Mask,Side 2: ");
  // The shop's text has no blank after the colon of side 1.
  set_side_items(names, table, tables::kPlateNamesRecord, item::kPlateFirst, item::kPlateKindCount,
                 "PLATES,SIDE 1:", "PLATES,SIDE 2: ");
  table.close();
}

void load_ink_items(ActivityNames& names, std::string_view table_path) {
  RecordFile table;
  open_table(table, table_path, tables::kInkFile, tables::kInkRecordLength);
  table.read(tables::kInkNamesRecord);
  for (int n = 1; n <= tables::kBlackInks; ++n) {
    names.items[item::kBlackInkFirst + n - 1] = table.get(tables::black_ink_name(n)) + " Black Ink";
  }
  for (int n = 1; n <= tables::kColourInks; ++n) {
    names.items[item::kColourInkFirst + n - 1] = table.get(tables::colour_ink_name(n)) + " Color Ink";
  }
  table.close();
}

void load_mask_material_items(ActivityNames& names, std::string_view table_path) {
  RecordFile table;
  open_table(table, table_path, tables::kMaskMaterialFile, tables::kMaskMaterialRecordLength);
  for (int m = 1; m <= tables::kMaskMaterials; ++m) {
    table.read(m + 1);
    // Material 2 comes from record 3 and its sizes start at 136 + 6 * 1 = 142, so its size 3 is
    // item 144. Unlike a camera group, a material with a blank name still gets its sizes.
    const int first = item::kMaskMaterialFirst + tables::kMaskMaterialSizes * (m - 1);
    set_size_items(names, table, first, table.get(tables::kMaskMaterialName), tables::mask_material_width,
                   tables::mask_material_height, tables::kMaskMaterialSizes);
  }
  table.close();
}

}  // namespace

const std::string& ActivityNames::item(std::int64_t number) const {
  // The range is checked on the signed 64-bit number before the cast, so a negative or very large
  // number never becomes an index.
  if (number < item::kFirst || number > item::kLast) return kNoItem;
  return items[static_cast<std::size_t>(number)];
}

std::string size_item_text(int stored_width, int stored_height, std::string_view name) {
  return inches_text(stored_width) + "x" + inches_text(stored_height) + " " + std::string(name);
}

ActivityNames load_activity_names(std::string_view table_path) {
  ActivityNames names;
  // Cost centres 1-45: the fixed names and those of the cameras, presses and bindery
  // operations, as every job program builds them.
  names.cost_centers = load_cost_center_names(table_path, OpenKind::Update, false);
  // These must follow the load, because the assignment above replaces the whole cost_centers
  // object.
  names.cost_centers.set(activity_center::kStepAndRepeat, "STEP & REPEAT");
  names.cost_centers.set(activity_center::kPaper, "PAPER");
  names.cost_centers.set(activity_center::kInks, "INKS");
  names.cost_centers.set(activity_center::kExtraCharges, "MISC. EXTRA CHARGES");

  names.items[item::kExtraCharges] = "EXTRA CHARGE";
  names.items[item::kOutsideWork] = "OUTSIDE WORK";
  names.items[item::kDelivery] = "DELIVERY";
  names.items[item::kPaper] = "PAPER";
  names.items[item::kVarnish] = "VARNISH";
  load_camera_items(names, table_path);
  load_mask_and_plate_items(names, table_path);
  // Needs the cost centres set above: operation n takes its name from there, operation 1 in item
  // 164, right after "PAPER" in 163.
  for (int n = 1; n <= cost_center::kBinderyOperationCount; ++n) {
    names.items[item::kPaper + n] = names.cost_center(cost_center::of_bindery_operation(n));
  }
  load_ink_items(names, table_path);
  load_mask_material_items(names, table_path);
  return names;
}

}  // namespace shop::miranok
