// The small files of running figures and lines (the input, its first byte picking which): the
// department totals as a bill updates them, which keeps every byte the totals do not name; the
// firm's address lines as the shipping documents read them; and the packing slips' counter,
// which gives each slip the number it holds and then holds the next.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/block/common_block.h"
#include "jobs/korvine/department_totals.h"
#include "shipping/shipment/firm_lines.h"
#include "shipping/slips/slip_counter.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/scoped_current_directory.h"

namespace {

using namespace shop;

// The bytes of record n (1-based) of the input file; zero bytes where it holds no whole record
// (a ragged tail is no record), unless the tail is kept: the bill reads record 1 again once its
// writes have made the file whole, so record 1 keeps the bytes of a ragged tail.
std::vector<std::uint8_t> record_of(fuzz::FuzzInput file, std::size_t length, std::int64_t n, bool tail_kept) {
  std::vector<std::uint8_t> bytes(length, 0);
  const std::size_t at = static_cast<std::size_t>(n - 1) * length;
  if (at + length <= file.size() || (tail_kept && at < file.size())) {
    std::memcpy(bytes.data(), file.data() + at, std::min(length, file.size() - at));
  }
  return bytes;
}

bool same_doubles(const std::uint8_t* a, const std::uint8_t* b, int count) {
  for (int i = 0; i < count; ++i) {
    double x, y;
    std::memcpy(&x, a + 8 * i, 8);
    std::memcpy(&y, b + 8 * i, 8);
    if (!(x == y || (std::isnan(x) && std::isnan(y)))) return false;
  }
  return true;
}

// A bill of a part with nothing on it: the totals come back as the file held them.
void update_totals(fuzz::FuzzInput before) {
  namespace k = korvine;
  k::DepartmentTotals totals{};
  k::update_department_totals(totals, k::CostingPart{});
  const std::string path = fuzz::scratch_folder() + std::string(k::kDepartmentTotalsFileName);
  RecordFile file;
  file.open(path, k::kDepartmentTotalsRecordLength, OpenKind::SharedRead);
  fuzz::require(file.record_count_from_length() >= k::kDepartments + 1, "a department left unwritten");
  for (std::int64_t r = 1; r <= k::kDepartments + 1; ++r) {
    const std::vector<std::uint8_t> old = record_of(before, k::kDepartmentTotalsRecordLength, r, r == 1);
    file.read(r);
    const std::uint8_t* now = file.buffer().data();
    const bool totals_kept = r == 1 ? std::all_of(now, now + 48, [](std::uint8_t b) { return b == 0; })
                                    : same_doubles(old.data(), now, 6);
    fuzz::require(totals_kept, "a department's totals changed by a bill of nothing");
    fuzz::require(std::equal(old.begin() + 48, old.end(), now + 48), "a byte the totals do not name changed");
  }
}

void read_firm(int count, OpenKind kind) {
  RecordFile file;
  const std::vector<std::string> lines = shipping::read_firm_lines(file, count, kind);
  fuzz::require(lines.size() == static_cast<std::size_t>(count), "firm lines missing");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    fuzz::require(lines[i].size() <= shipping::kFirmLineLength, "a firm line longer than its record");
    fuzz::require(i >= 4 || lines[i].empty() || lines[i].back() != ' ', "a trailing blank kept on a firm line");
  }
}

void take_slip_numbers() {
  // The counter lives in the current directory; the target works in the scratch folder meanwhile.
  const shop::testing::ScopedCurrentDirectory here(fuzz::scratch_folder());
  brisalon::SlipCounter counter;
  const std::int32_t next = counter.next_number();
  try {
    fuzz::require(counter.take_number() == next, "a slip took another number than the counter's");
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // the counter's last number has no next
    return;
  }
  fuzz::require(counter.next_number() == next + 1, "the counter does not hold the next number");
}

}  // namespace

SHOP_FUZZ_TARGET(tally_files) {
  const fuzz::Choice choice = fuzz::choose(input, std::size(fuzz::kTallyFiles));
  fuzz::empty_scratch_folder();
  fuzz::write_scratch_file(fuzz::kTallyFiles[choice.kind].name, choice.rest);
  common_block().set_text(slot::kTablePath, fuzz::scratch_folder());
  const std::string_view name = fuzz::kTallyFiles[choice.kind].name;
  if (name == korvine::kDepartmentTotalsFileName) {
    update_totals(choice.rest);
  } else if (name == shipping::kFirmLinesFileName) {
    read_firm(4, OpenKind::Update);  // the packing slips' lines, then the box labels'
    read_firm(5, OpenKind::SharedRead);
  } else {
    take_slip_numbers();
  }
}
