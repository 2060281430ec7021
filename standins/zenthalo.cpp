// ZENTHALO, the schedule print program of the shop: shows that the production schedule is ready
// (the date of the last normal finish in "SCHDATE.EST" and the pieces of work in "PELTRA.EST")
// and hands back to "SCHEDULE". It prints nothing.
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/frame/hand_over.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "scheduling/schedule_files/schedule_records.h"
#include "standins/standin_frame.h"
#include "standins/standin_screen.h"

namespace shop::standins::zenthalo {

namespace {

// "12/10/2026" from "20261210".
std::string shown_date(const std::string& yyyymmdd) {
  // Text of any other length, such as an empty date, is shown as it stands; this also keeps the
  // substr calls below within range.
  if (yyyymmdd.size() != 8) return yyyymmdd;
  return yyyymmdd.substr(4, 2) + "/" + yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(0, 4);
}

}  // namespace

[[noreturn]] void run() {
  show_standin_heading();
  print_centred(4, "PRODUCTION SCHEDULE");
  const std::string& table_path = common_block().table_path();
  // Both files are read before either result is printed, so a failure in the second does not leave
  // a "ready" line on the screen. A ShopError becomes a line of this screen instead of going to
  // the frame's failure report, and the user still returns to the menu by the same key.
  try {
    RecordFile stamp;
    stamp.open(join_path(table_path, schedule::kScheduleStampFile), schedule::schedule_stamp_record::kLength,
               OpenKind::SharedRead);
    stamp.read(schedule::schedule_stamp_record::kDateRecord);
    const std::string date = stamp.get(schedule::schedule_stamp_record::kFinishDate);
    stamp.close();
    RecordFile schedule_file;
    schedule_file.open(join_path(table_path, schedule::kScheduleFile), schedule::schedule_entry_record::kLength,
                       OpenKind::SharedRead);
    // The held count includes the header record, so a count of 5 means 4 pieces of work.
    const std::int64_t pieces = schedule_file.held_header_count() - 1;
    schedule_file.close();
    print_centred(10, "THE SCHEDULE OF " + shown_date(date) + " IS READY");
    // A header count of 0 would give -1 piece; it is shown as 0.
    print_centred(12, std::to_string(pieces < 0 ? 0 : pieces) + " PIECES OF WORK IN " +
                                    std::string(schedule::kScheduleFile));
  } catch (const ShopError& e) {
    print_centred(10, "NO SCHEDULE TO SHOW: ERROR " + std::to_string(e.number()));
  }
  print_centred(14, "THE SCHEDULE IS PRINTED BY A PROGRAM THAT IS NOT PART OF THIS SYSTEM");
  print_centred(20, "Press Any Key to Return to SCHEDULE");
  console().read_key();
  hand_over("SCHEDULE");
}

}  // namespace shop::standins::zenthalo

// The menu named here is where the frame goes when run fails; the normal way back is the hand_over
// at the end of run, so the two names must agree.
int main() { shop::standins::run_standin({"ZENTHALO", "SCHEDULE"}, shop::standins::zenthalo::run); }
