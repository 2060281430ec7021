// BELMISK, the hours-available program of the shop: writes today's availability file
// "AV" + yymmdd + ".EST" in table_path from the shop's capacity table "CAPACITY.TXT"
// (capacity_table.h), every booking 0, and hands back to "SCHEDULE".
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/format/date_text.h"
#include "common/frame/hand_over.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "standins/capacity_table.h"
#include "standins/standin_frame.h"
#include "standins/standin_screen.h"

namespace shop::standins::belmisk {

namespace {

// Writes the file and says what it holds; a fault is told instead.
std::vector<std::string> write_todays_availability() {
  const std::string& table_path = common_block().table_path();
  const std::string table_name = resolve_file_name(join_path(table_path, kCapacityTableFile));
  std::ifstream in(table_name, std::ios::binary);
  // Each early return comes before the availability file is opened, so a missing or faulty table
  // leaves any file already written for today as it was.
  if (!in) return {"NO CAPACITY TABLE " + std::string(kCapacityTableFile) + " IN THE TABLE FOLDER"};
  std::ostringstream text;
  text << in.rdbuf();
  CapacityTable table;
  try {
    // Only faults in the table become screen lines here; an error in opening or writing the
    // availability file passes on to the caller.
    table = parse_capacity_table(text.str());
  } catch (const CapacityTableError& e) {
    // The second line carries the parser's own text, which starts with the number of the faulty
    // line.
    return {std::string(kCapacityTableFile) + " CANNOT BE READ,", e.what()};
  }
  // Read once, so that the file name, the bucket dates and the message agree even if midnight
  // passes meanwhile.
  const CalendarDate date = today();
  const std::string name = schedule::availability_file_name(date);
  RecordFile file;
  file.open(join_path(table_path, name), schedule::availability_record::kLength, OpenKind::Update);
  availability_from_capacity(table, date).save_all(file);
  file.close();
  int centres = 0;
  // Starts at 1 because index 0 of the table stands for no cost centre.
  for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) centres += table[static_cast<std::size_t>(cc)].machines > 0;
  return {"HOURS AVAILABLE FROM " + date_mm_dd_yy(date) + " WRITTEN TO " + name,
          std::to_string(centres) + " COST CENTERS WITH MACHINES, NOTHING BOOKED YET"};
}

}  // namespace

[[noreturn]] void run() {
  show_standin_heading();
  print_centred(4, "HOURS AVAILABLE IN COST CENTERS");
  // The file is written before any result line is printed, so the screen reports what has already
  // happened.
  const std::vector<std::string> lines = write_todays_availability();
  // Results come as one or two lines, on rows 10 and 12, clear of the key prompt on row 20.
  for (std::size_t i = 0; i < lines.size(); ++i) print_centred(10 + 2 * static_cast<int>(i), lines[i]);
  print_centred(20, "Press Any Key to Return to SCHEDULE");
  console().read_key();
  hand_over("SCHEDULE");
}

}  // namespace shop::standins::belmisk

int main() { shop::standins::run_standin({"BELMISK", "SCHEDULE"}, shop::standins::belmisk::run); }
