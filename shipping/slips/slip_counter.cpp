/*
 * Opens the counter file anew for each look or take, with a waiting reset going before the file's
 * number.
 */
#include "shipping/slips/slip_counter.h"

#include "common/records/record_file.h"

namespace shop::brisalon {

namespace {

std::int32_t number_in(RecordFile& file) {
  if (file.length() == 0) return 0;
  file.read(1);
  return file.get(slip_counter_record::kNextNumber);
}

void open_counter(RecordFile& file) {
  file.open(kSlipCounterFileName, slip_counter_record::kRecordLength, OpenKind::Update);
}

}  // namespace

std::int32_t SlipCounter::next_number() const {
  if (reset_) return *reset_;
  RecordFile file;
  open_counter(file);
  return number_in(file);
}

std::int32_t SlipCounter::take_number() {
  RecordFile file;
  open_counter(file);
  const std::int32_t number = reset_ ? *reset_ : number_in(file);
  // With 41 in the file the slip gets 41 and 42 is stored; after a reset to 500 it gets 500 and
  // 501 is stored.
  file.set(slip_counter_record::kNextNumber, static_cast<double>(number) + 1);
  file.write(1);
  file.close();
  // Dropped after the write, so a failed write leaves the reset waiting.
  reset_.reset();
  return number;
}

}  // namespace shop::brisalon
