// The daily entries ("MHJOB.EST", the input) as the job costing and the job activity report
// read them: every entry up to the count in record 1, what its operation code books, and the
// flag a bill writes back.
#include "common/records/daily_entry_record.h"
#include "common/records/record_file.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(daily_entries) {
  using namespace shop;
  RecordFile file;
  file.open(fuzz::write_scratch_file(kDailyEntryFileName, input), kDailyEntryRecordLength,
            OpenKind::SharedUpdate);
  std::vector<NumberedDailyEntry> entries;
  try {
    entries = read_daily_entries(file);
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a count in record 1 that is no number
    return;
  }
  for (const NumberedDailyEntry& numbered : entries) {
    const OperationCode code = numbered.entry.code();
    if (code.is_hours()) {
      code.cost_center();
      code.hours_kind();
    }
    fuzz::require(code.item() >= 0 && code.item() <= material_item::kLast, "an item out of range");
    fuzz::require(code.tenths_digit() >= 0 && code.tenths_digit() <= 9 &&
                      code.hundredths_digit() >= 0 && code.hundredths_digit() <= 9,
                  "a digit of a code that is no digit");
    write_entry_flag(file, numbered.record_number, entry_flag::kPosted);
  }
}
