// The demo shop's estimate tables: the job classes "JOBCLASS.EST", the paper groups "PAPER.EST",
// the stock sizes "SIZES.EST" and the bindery operations "BINDERY.EST", as a small commercial
// shop keeps them. A few slots are left empty, as a real shop's tables have them.
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/bindery_operation_record.h"
#include "common/records/record_file.h"
#include "estimating/shop_tables.h"

namespace {

using shop::Field;
using shop::OpenKind;
using shop::RecordFile;
using namespace shop::estimating;

// ---------------------------------------------------------------------------------------------
// Job classes A to K; an empty name is not offered.
const std::vector<std::string> kJobClasses = {
    "STANDARD", "RUSH", "QUALITY COLOR", "QUICK COPY", "PROCESS COLOR", "", "FORMS", "", "",
    "", "SPECIAL"};

// Record 1 stays blank. Each class's record follows from its zero-based place in kJobClasses: 0
// for STANDARD (A), 10 for SPECIAL (K). The unnamed entries are written too, so taking one out of
// the list would move every later class to another letter and record.
void write_job_classes(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(kJobClassFileName), job_class_record::kLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  file.write(1);
  for (std::size_t i = 0; i < kJobClasses.size(); ++i) {
    // The buffer is shared by all the records, so it is blanked before each one; otherwise bytes
    // of the record before could be written again.
    std::fill(file.buffer().begin(), file.buffer().end(), ' ');
    file.set(job_class_record::kName, kJobClasses[i]);
    file.write(job_class_record_number(static_cast<int>(i)));
  }
  file.close();
}

// ---------------------------------------------------------------------------------------------
// Paper groups with their sub-groups and stock sizes.
struct DemoSize {
  // The order of the two dimensions carries the grain: {17, 22} has it along the 22-inch side,
  // {22, 17} along the 17-inch side. That is why 1101 and 1103 are separate items at the same
  // price.
  double across;   // inches, across the grain
  double with;     // inches, with the grain
  double price;    // per 1000 sheets
  int item_number; // in the paper inventory
};

// The three whole numbers are given already scaled, because they are written to the stored() form
// of their fields. For 25% COTTON, 105, 48 and 30 mean a difficulty of 1.05, 4.8 inches per 1000
// sheets and an absorbency of 3.0.
struct DemoSubGroup {
  const char* name;
  int difficulty;      // x 100
  int height_tenths;   // inches of 1000 sheets x 10
  int absorbency;      // x 10
  // A size's place in this list, counted from 1, is its number in the stock-size record, so the
  // list must not be longer than kStockSizeCount.
  std::vector<DemoSize> sizes;
};

// The number, not the place in the list, decides the group's slot in the tables, so the list can
// go from 6 to 8 and then to 16. For sub-groups it is the place that counts: the first in the
// vector is sub-group 1.
struct DemoGroup {
  int number;
  const char* name;
  std::vector<DemoSubGroup> sub_groups;
};

// Both the paper-group and the stock-size writer read this list, which keeps names and sizes in
// step. Reordering the sub-groups of a group moves their names and their size records together.
// Each sub-group gives name, difficulty, height and absorbency, then its sizes as across, with,
// price and item number.
const std::vector<DemoGroup> kPaperGroups = {
    {1, "BOND",
     {{"20# WHITE", 100, 40, 40, {{17, 22, 38.50, 1101}, {17, 28, 49.00, 1102}, {22, 17, 38.50, 1103}, {8.5, 11, 9.75, 1104}}},
      {"20# COLORS", 100, 40, 40, {{17, 22, 44.20, 1111}, {17, 28, 56.25, 1112}}},
      {"24# WHITE", 100, 48, 40, {{17, 22, 46.80, 1121}, {17, 28, 59.60, 1122}}},
      {"25% COTTON", 105, 48, 30, {{17, 22, 96.00, 1131}}}}},
    {2, "OFFSET",
     {{"50# WHITE", 100, 38, 60, {{23, 35, 52.40, 1201}, {25, 38, 62.10, 1202}, {17.5, 22.5, 25.60, 1203}}},
      {"60# WHITE", 100, 45, 60, {{23, 35, 61.90, 1211}, {25, 38, 73.30, 1212}, {35, 45, 121.00, 1213}}},
      {"70# WHITE", 100, 52, 60, {{23, 35, 72.50, 1221}, {25, 38, 85.80, 1222}}},
      {"60# NATURAL", 100, 45, 60, {{23, 35, 66.40, 1231}, {25, 38, 78.70, 1232}}}}},
    {3, "COATED BOOK",
     {{"70# GLOSS", 110, 40, 10, {{23, 29, 64.80, 1301}, {25, 38, 92.30, 1302}, {19, 25, 45.90, 1303}}},
      {"80# GLOSS", 110, 45, 10, {{23, 29, 74.10, 1311}, {25, 38, 105.50, 1312}, {28, 40, 124.00, 1313}}},
      {"80# DULL", 110, 46, 15, {{25, 38, 108.20, 1321}}},
      {"100# GLOSS", 115, 55, 10, {{25, 38, 131.90, 1331}, {19, 25, 69.40, 1332}}}}},
    {4, "COVER",
     {{"65# WHITE", 120, 90, 50, {{20, 26, 98.70, 1401}, {26, 40, 197.40, 1402}, {23, 35, 153.00, 1403}}},
      {"80# WHITE", 125, 110, 50, {{20, 26, 121.50, 1411}, {26, 40, 243.00, 1412}}},
      {"100# C2S", 130, 120, 10, {{20, 26, 162.00, 1421}, {26, 40, 324.00, 1422}}}}},
    {5, "INDEX",
     {{"90# WHITE", 120, 80, 40, {{22.5, 28.5, 112.30, 1501}, {25.5, 30.5, 136.20, 1502}}},
      {"110# WHITE", 125, 95, 40, {{22.5, 28.5, 137.20, 1511}, {25.5, 30.5, 166.50, 1512}}},
      {"140# WHITE", 130, 120, 40, {{22.5, 28.5, 174.60, 1521}}}}},
    {6, "CARBONLESS",
     {{"CB WHITE", 115, 35, 20, {{17, 22, 58.20, 1601}, {17, 28, 74.10, 1602}, {17.5, 22.5, 59.90, 1603}}},
      {"CFB CANARY", 115, 35, 20, {{17, 22, 66.40, 1611}, {17, 28, 84.50, 1612}}},
      {"CF PINK", 115, 35, 20, {{17, 22, 61.30, 1621}, {17, 28, 78.00, 1622}}}}},
    // Group 7 was given up; its slot stays empty in the table.
    {8, "LABEL STOCK",
     {{"PERM. GLOSS", 140, 60, 10, {{17, 22, 210.00, 1801}, {8.5, 11, 52.50, 1802}}},
      {"REMOVABLE", 140, 60, 10, {{8.5, 11, 61.00, 1811}}}}},
    {16, "ENVELOPE PAPER",
     {{"24# WOVE", 100, 48, 40, {{17.4, 23, 71.20, 2601}, {25.8, 30, 139.60, 2602}}}}},
};

// Each record is built in two layers: zero figures for all its sub-groups, then the demo values
// over them. COVER fills sub-groups 1 to 3, and those after it keep blank names and zero figures.
void write_paper_groups(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(kPaperFileName), paper_group_record::kLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  file.write(1);
  // Every group slot exists; those the shop does not use hold blank names.
  for (int g = 1; g <= shop::paper_group::kLastTableGroup; ++g) {
    std::fill(file.buffer().begin(), file.buffer().end(), ' ');
    for (int s = 1; s <= kSubGroupCount; ++s) {
      // The figures need zeros of their own, because blanks are not zero in a binary number: two
      // blank bytes make 8224 in a 16-bit integer.
      file.set(paper_group_record::difficulty(s).stored(), 0);
      file.set(paper_group_record::height(s).stored(), 0);
      file.set(paper_group_record::absorbency(s).stored(), 0);
    }
    for (const DemoGroup& group : kPaperGroups) {
      // A number that is not in the list, such as 7, matches no group, and its record goes out
      // with blank names and zero figures.
      if (group.number != g) continue;
      file.set(paper_group_record::kName, group.name);
      for (std::size_t i = 0; i < group.sub_groups.size(); ++i) {
        const int s = static_cast<int>(i) + 1;
        const DemoSubGroup& sub = group.sub_groups[i];
        file.set(paper_group_record::sub_group_name(s), sub.name);
        file.set(paper_group_record::difficulty(s).stored(), sub.difficulty);
        file.set(paper_group_record::height(s).stored(), sub.height_tenths);
        file.set(paper_group_record::absorbency(s).stored(), sub.absorbency);
      }
    }
    file.write(paper_group_record_number(g));
  }
  file.close();
}

// Writes one record for each pair of group and sub-group, including pairs the shop does not use,
// so a record can be found from the two numbers alone. The 140# WHITE sizes, for instance, go into
// the record for group 5, sub-group 3.
void write_stock_sizes(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(kSizesFileName), stock_size_record::kLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  file.write(1);
  for (int g = 1; g <= shop::paper_group::kLastTableGroup; ++g) {
    for (int s = 1; s <= kSubGroupCount; ++s) {
      std::fill(file.buffer().begin(), file.buffer().end(), ' ');
      for (int k = 1; k <= kStockSizeCount; ++k) {
        // All the size entries are zeroed first, and the demo sizes then replace only the leading
        // ones: 90# WHITE has two sizes, so entries from 3 on stay at zero.
        file.set(stock_size_record::across(k), 0);
        file.set(stock_size_record::with(k), 0);
        file.set(stock_size_record::price(k), 0);
        file.set(stock_size_record::item_number(k), 0);
      }
      for (const DemoGroup& group : kPaperGroups) {
        // The test on s also guards the index below: INDEX has three sub-groups, so from s = 4 on
        // the group is passed over and the record keeps its zeros.
        if (group.number != g || s > static_cast<int>(group.sub_groups.size())) continue;
        const std::vector<DemoSize>& sizes = group.sub_groups[s - 1].sizes;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
          const int k = static_cast<int>(i) + 1;
          // The list gives inches and the table takes thousandths, so 17.5 goes in as 17500. The
          // price and the item number need no such conversion.
          file.set(stock_size_record::across(k), shop::thousandths_of_inches(sizes[i].across));
          file.set(stock_size_record::with(k), shop::thousandths_of_inches(sizes[i].with));
          file.set(stock_size_record::price(k), sizes[i].price);
          file.set(stock_size_record::item_number(k), sizes[i].item_number);
        }
      }
      file.write(stock_size_record_number(g, s));
    }
  }
  file.close();
}

// ---------------------------------------------------------------------------------------------
// Bindery operations 1-24 (record n + 1), 180-byte records.
namespace bindery_record = shop::bindery_operation_record;

// The number decides the record, whatever the order of the list. The rate is written to kFigure155
// and the make-ready to kFigure159.
struct DemoOperation {
  int number;
  const char* name;
  // Unused options are written out as "", because an entry left out of the initialiser would be a
  // null pointer, not an empty text.
  const char* options[3];
  const char* unit;
  int type;
  double rate;
  double make_ready;
  int all_options;
};

// Numbers 11, 12 and 16 to 24 are not used here; their records are still written, with blank names
// and zero figures. A number above 24 would never be reached by the writer's loop.
const std::vector<DemoOperation> kBinderyOperations = {
    {1, "CUT & TRIM", {"STRAIGHT CUT", "TRIM 4 SIDES", ""}, "", 0, 32.00, 0.25, 0},
    {2, "FOLD", {"SINGLE FOLD", "LETTER FOLD", "ACCORDION"}, "", 0, 38.00, 0.50, 0},
    {3, "SADDLE STITCH", {"2 STITCHES", "3 STITCHES", ""}, "BOOKS", 4, 45.00, 0.75, 1},
    {4, "DRILL", {"2 HOLE", "3 HOLE", "5 HOLE"}, "", 0, 28.00, 0.25, 1},
    {5, "PAD", {"TOP EDGE", "SIDE EDGE", ""}, "PADS", 4, 24.00, 0.10, 1},
    {6, "PERFORATE", {"ONE PERF", "TWO PERFS", ""}, "", 3, 30.00, 0.50, 0},
    {7, "SCORE", {"ONE SCORE", "TWO SCORES", ""}, "", 3, 30.00, 0.50, 0},
    {8, "NUMBER", {"ONE NUMBER", "TWO NUMBERS", ""}, "", 0, 34.00, 0.50, 0},
    {9, "COLLATE", {"2 PART", "3 PART", "4 PART"}, "SETS", 4, 26.00, 0.25, 0},
    {10, "SHRINK WRAP", {"STANDARD", "", ""}, "PACKAGES", 4, 22.00, 0.10, 1},
    {13, "LAMINATE", {"ONE SIDE", "TWO SIDES", ""}, "", 0, 48.00, 0.50, 0},
    {14, "ROUND CORNER", {"ONE CORNER", "FOUR CORNERS", ""}, "", 0, 20.00, 0.10, 1},
    {15, "BAND & BOX", {"BAND ONLY", "BAND & BOX", ""}, "BOXES", 4, 18.00, 0.00, 1},
};

// Record 1 is left blank, so the 24 operations take records 2 to 25: SADDLE STITCH, number 3, goes
// into record 4, and BAND & BOX, number 15, into record 16.
void write_bindery_operations(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(shop::kBinderyTableName), bindery_record::kLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  file.write(1);
  for (int n = 1; n <= 24; ++n) {
    std::fill(file.buffer().begin(), file.buffer().end(), ' ');
    // These four numbers are set for unused operations as well, which would otherwise keep blanks
    // where a number belongs.
    file.set(bindery_record::kOperationType, 0);
    file.set(bindery_record::kFigure155, 0);
    file.set(bindery_record::kFigure159, 0);
    file.set(bindery_record::kAllOptions, 0);
    for (const DemoOperation& op : kBinderyOperations) {
      if (op.number != n) continue;
      file.set(bindery_record::kName, op.name);
      file.set(bindery_record::kOptionA, op.options[0]);
      file.set(bindery_record::kOptionB, op.options[1]);
      file.set(bindery_record::kOptionC, op.options[2]);
      file.set(bindery_record::kUnitName, op.unit);
      file.set(bindery_record::kOperationType, op.type);
      file.set(bindery_record::kFigure155, op.rate);
      file.set(bindery_record::kFigure159, op.make_ready);
      file.set(bindery_record::kAllOptions, op.all_options);
    }
    file.write(n + 1);
  }
  file.close();
}

// These objects are the only users of the four writers, so a table whose line is removed here is
// no longer written. File-scope objects are built in the order of their definition within a source
// file, so they must stay below the lists that the writers read.
const shop::demo::DemoShopPart kJobClassesPart("30-job-classes", write_job_classes);
const shop::demo::DemoShopPart kPaperGroupsPart("31-paper-groups", write_paper_groups);
const shop::demo::DemoShopPart kStockSizesPart("32-stock-sizes", write_stock_sizes);
const shop::demo::DemoShopPart kBinderyPart("33-bindery-operations", write_bindery_operations);

}  // namespace
