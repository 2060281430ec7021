// The binding tables of a job group's records over one 220-byte record: the input's first byte
// picks the table, the rest (cut or padded with zero bytes) is the record. The table loads it and
// saves what it loaded back: a record that was read can always be written back, and a second
// load and save changes nothing more.
#include <vector>

#include "common/records/job_group.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using namespace shop;
using Record = std::vector<std::uint8_t>;

template <class Table>
void load_and_save(const Table& table, const Record& record) {
  Record once = record;
  table.save(table.load(record), once);
  Record twice = once;
  table.save(table.load(once), twice);
  fuzz::require(twice == once, "a record loaded and saved again changed");
}

using TableCheck = void (*)(const Record&);
constexpr TableCheck kTables[] = {
    [](const Record& r) { load_and_save(kJobHeaderTable, r); },
    [](const Record& r) { load_and_save(kPreparationTable, r); },
    [](const Record& r) { load_and_save(kPreparationMoreTable, r); },
    [](const Record& r) { load_and_save(kBinderySlotsTable, r); },
    [](const Record& r) { load_and_save(kBinderyFlagsTable, r); },
    [](const Record& r) { load_and_save(kPartStaffTable, r); },
    [](const Record& r) { load_and_save(kOrderingCustomerTable, r); },
    [](const Record& r) { load_and_save(kMiscCostsTable, r); },
    [](const Record& r) { load_and_save(kShipToTable, r); },
    [](const Record& r) { load_and_save(kInvoiceContinuationTable, r); },
    [](const Record& r) { load_and_save(kCostCenterHoursTable, r); },
    [](const Record& r) { load_and_save(kMaterialAmountsTable, r); },
    [](const Record& r) { load_and_save(kLinePricesTable, r); },
};

}  // namespace

SHOP_FUZZ_TARGET(record_tables) {
  const fuzz::Choice choice = fuzz::choose(input, std::size(kTables));
  Record record(choice.rest.begin(), choice.rest.end());
  record.resize(kJobFileRecordLength);
  kTables[choice.kind](record);
}
