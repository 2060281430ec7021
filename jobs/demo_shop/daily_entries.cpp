// The demo shop's daily entries "MHJOB.EST", as the shop's daily-entry program appends them:
// hours on cost centres (makeready, run time, washup, non-chargeable time, step and repeat)
// and materials of every kind (camera items, masks, mask materials, plates, inks and varnish,
// extra charges, outside work, delivery, paper billed and not billed, bindery materials),
// booked against the job parts of the demo job file. Entries flagged "P" were taken into an
// earlier bill; the job costing costs the money of hours entries only when they are.
//
// Every entry carries its cost in dollars, which the job activity report prints and totals:
// materials are priced from the shop's costing rates (quantity x price; masks at the press's
// mask rate x the kind's factor, side 1 on the part's first press), and extra charges, outside
// work, delivery and bindery materials cost their amount, which stands in the straight-time
// field too. Paper is booked by its sheets alone (the job costing prices it from the paper
// inventory), and colour ink 7, which has no price, costs nothing.
//
// The keys are job number x 10 + part index, the part index counted in the job file:
// 26087.0 the program cover, 26087.1 its text, 26087.2 the response card, 26098.0 the bakery
// menu, 26125.0 the bag stickers (billed), 26125.1 the holiday catalog (on presses 3 and 2 with
// cut & trim, fold and saddle stitch), 26130.0 the reminder postcards (on press 2 with cut &
// trim and round corner).
#include <string>
#include <vector>

#include "common/records/daily_entry_record.h"
#include "common/records/job_part_key.h"
#include "common/records/record_file.h"
#include "common/demo_shop/demo_shop_part.h"

namespace {

using shop::DailyEntryRecord;

struct DemoEntry {
  char flag;
  shop::JobPartKey key;
  int employee;
  float code;
  float quantity;
  float straight;  // hours, or the amount of money of items 160-162 and 164-187
  float overtime;
  float cost;      // in dollars, of every entry
};

constexpr shop::JobPartKey part(int job, int index) { return shop::JobPartKey::of(job, index); }

const std::vector<DemoEntry> kEntries = {
    // The program cover and text of the church's season program.
    {'*', part(26087, 0), 101, 1001, 0, 2, 0, 76.00f},
    {'*', part(26087, 0), 104, 1014.01f, 0, 0.75f, 0, 105.00f},
    {'*', part(26087, 0), 104, 1014, 1500, 1.5f, 0, 210.00f},
    {'*', part(26087, 0), 104, 163, 800, 0, 0, 0},
    {'*', part(26087, 1), 102, 1004, 0, 1.25f, 0, 56.25f},
    {'*', part(26087, 1), 104, 1013.01f, 0, 1, 0, 75.00f},
    {'*', part(26087, 1), 104, 1013, 12000, 2, 1, 262.50f},
    {'*', part(26087, 1), 106, 1023, 1500, 3, 0, 114.00f},
    {'*', part(26087, 1), 104, 163, 3100, 0, 0, 0},
    {'*', part(26087, 2), 105, 1022, 1500, 0.5f, 0, 16.00f},
    {'*', part(26098, 0), 103, 1013, 2500, 1.25f, 0.75f, 168.75f},
    {'*', part(26098, 0), 103, 124, 1.5f, 0, 0, 13.50f},
    // The billed bag stickers: every entry was taken into their bill.
    {'P', part(26125, 0), 104, 1012, 5000, 1.5f, 0, 82.50f},
    {'P', part(26125, 0), 104, 163, 1070, 0, 0, 0},
    // The holiday catalog.
    {'P', part(26125, 1), 101, 1001, 0, 2.5f, 0, 95.00f},
    {'P', part(26125, 1), 101, 1002, 0, 1, 0, 32.00f},
    {'*', part(26125, 1), 102, 1004, 0, 1, 0, 45.00f},
    {'*', part(26125, 1), 102, 1, 12, 0, 0, 10.20f},  // film 8.5 x 11
    {'*', part(26125, 1), 102, 2, 4, 0, 0, 6.40f},    // film 11 x 17
    {'*', part(26125, 1), 102, 1.5f, 2, 0, 0, 1.70f}, // a spoiled sheet, not charged
    {'*', part(26125, 1), 102, 20, 3, 0, 0, 5.25f},   // camera 2: contact paper
    {'P', part(26125, 1), 103, 1010, 0, 1.5f, 0, 60.00f},
    {'*', part(26125, 1), 103, 109, 4, 0, 0, 10.00f}, // masks, kind 1, side 1
    {'*', part(26125, 1), 103, 113, 4, 0, 0, 7.00f},  // masks, kind 1, side 2
    {'*', part(26125, 1), 103, 110, 2, 0, 0, 6.25f},  // masks, kind 2, side 1
    {'*', part(26125, 1), 103, 136, 6, 0, 0, 3.90f},  // goldenrod sheets
    {'*', part(26125, 1), 103, 137, 2, 0, 0, 2.20f},  // ruby film
    {'P', part(26125, 1), 103, 1011, 0, 0.75f, 0, 26.25f},
    {'*', part(26125, 1), 103, 117, 4, 0, 0, 56.00f}, // plates, kind 1, for press 3
    {'*', part(26125, 1), 103, 120, 4, 0, 0, 30.00f}, // plates, kind 1, for press 2
    {'P', part(26125, 1), 103, 1046, 0, 0.5f, 0, 21.00f},
    {'P', part(26125, 1), 104, 1014.01f, 0, 1, 0, 140.00f},    // press 3 makeready
    {'P', part(26125, 1), 104, 1014, 16000, 3, 0.5f, 525.00f},
    {'P', part(26125, 1), 104, 1014.02f, 0, 0.5f, 0, 70.00f},  // washup
    {'*', part(26125, 1), 104, 1013, 4000, 1.5f, 0, 112.50f},  // press 2, not yet billed
    {'*', part(26125, 1), 104, 1013.52f, 0, 0.25f, 0, 18.75f}, // washup, not chargeable
    {'*', part(26125, 1), 104, 123, 2.5f, 0, 0, 20.00f},  // black ink 1, pounds
    {'*', part(26125, 1), 104, 127, 1.5f, 0, 0, 18.00f},  // colour inks 1 and 2
    {'*', part(26125, 1), 104, 128, 1, 0, 0, 14.00f},
    {'*', part(26125, 1), 104, 127.5f, 1, 0, 0, 12.00f},  // not chargeable
    {'*', part(26125, 1), 104, 133, 1, 0, 0, 0},     // colour ink 7: no price in the rates
    {'*', part(26125, 1), 104, 135, 1, 0, 0, 10.50f}, // varnish
    {'*', part(26125, 1), 104, 163, 2100, 0, 0, 0},  // paper billed
    {'*', part(26125, 1), 104, 163.5f, 150, 0, 0, 0},  // make-ready sheets, not billed
    {'P', part(26125, 1), 106, 1022, 2000, 0.75f, 0, 24.00f},
    {'P', part(26125, 1), 106, 1023, 2000, 1.25f, 0, 47.50f},
    {'P', part(26125, 1), 106, 1024.5f, 0, 0.5f, 0, 22.50f},   // saddle stitch, not chargeable
    {'*', part(26125, 1), 106, 166, 2000, 8.50f, 0, 8.50f},    // stitching wire
    {'*', part(26125, 1), 106, 165.5f, 0, 3.00f, 0, 3.00f},    // not chargeable
    {'*', part(26125, 1), 106, 172, 2000, 12.00f, 0, 12.00f},  // collating: a bindery slot of its own
    {'P', part(26125, 1), 106, 1030, 2000, 1, 0, 26.00f},      // collating hours
    {'P', part(26125, 1), 105, 1047, 0, 0.25f, 0, 10.00f},     // no such cost centre
    {'*', part(26125, 1), 105, 161, 1, 185.00f, 0, 185.00f},  // outside work: die cutting
    {'*', part(26125, 1), 105, 160, 1, 45.00f, 0, 45.00f},    // extra charges: rush
    {'*', part(26125, 1), 105, 162, 1, 35.00f, 0, 35.00f},    // delivery
    // The reminder postcards.
    {'P', part(26130, 0), 101, 1001, 0, 1, 0, 38.00f},
    {'P', part(26130, 0), 103, 1011, 0, 0.5f, 0, 17.50f},
    {'*', part(26130, 0), 103, 117, 2, 0, 0, 15.00f},
    {'P', part(26130, 0), 104, 1013, 5000, 2.75f, 0, 206.25f},
    {'*', part(26130, 0), 104, 125, 1, 0, 0, 11.00f}, // black ink 3
    {'*', part(26130, 0), 104, 163, 640, 0, 0, 0},
    {'P', part(26130, 0), 105, 1022, 2500, 0.5f, 0, 16.00f},
    {'P', part(26130, 0), 105, 1035, 2500, 0.75f, 0, 15.00f},  // round corner (operation 14)
    {'*', part(26130, 0), 105, 161, 1, 60.00f, 0, 60.00f},    // mailing list merge
};

void write_daily_entries(const std::string& dir) {
  using namespace shop;
  RecordFile file;
  file.open(dir + std::string(kDailyEntryFileName), kDailyEntryRecordLength, OpenKind::Update);
  file.set(daily_entry_header::kEntryCount, static_cast<double>(kEntries.size()));
  file.write(1);
  std::int64_t record = kFirstDailyEntryRecord;
  for (const DemoEntry& e : kEntries) {
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    const DailyEntryRecord entry{e.flag, static_cast<double>(e.key.value), static_cast<double>(e.employee),
                                 e.code, e.quantity, e.straight, e.overtime, e.cost};
    kDailyEntryTable.save(entry, file.buffer());
    file.write(record++);
  }
  file.close();
}

const shop::demo::DemoShopPart kDailyEntriesPart("42-daily-entries", write_daily_entries);

}  // namespace
