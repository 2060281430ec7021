/*
 * Moves the whole availability grid between memory and its record file. Loads and saves share one
 * walk over buckets and cost centres and differ in the field table they pass, which decides the
 * bytes touched.
 */
#include "scheduling/schedule_files/availability_file.h"

#include "common/records/record_table_io.h"

namespace shop::schedule {

namespace {

// Cost centre is the inner loop, so records come in ascending order: bucket 1 ends at 46 and
// bucket 2 starts at (2 - 1) x 45 + 1 + 1 = 47.
template <class Action>
void for_each_record(Action action) {
  for (int bucket = 1; bucket <= kBucketCount; ++bucket) {
    for (int cc = 1; cc <= kCostCenterCount; ++cc) {
      action(bucket, cc, availability_record::record_of(bucket, cc));
    }
  }
}

}  // namespace

void AvailabilityTable::load(RecordFile& file) {
  for_each_record([&](int bucket, int cc, std::int64_t record) {
    load_record(file, record, kAvailabilityTable, at(bucket, cc));
  });
}

void AvailabilityTable::save_bookings(RecordFile& file) const {
  for_each_record([&](int bucket, int cc, std::int64_t record) {
    save_record(file, record, kAvailabilityBookingsTable, at(bucket, cc));
  });
}

void AvailabilityTable::save_all(RecordFile& file) const {
  for_each_record([&](int bucket, int cc, std::int64_t record) {
    save_record(file, record, kAvailabilityTable, at(bucket, cc));
  });
}

// Changes memory alone; the file keeps its old bookings until a save.
void AvailabilityTable::clear_bookings() {
  for (AvailabilityRecord& r : records_) {
    r.straight_booked = 0;
    r.shared_straight_booked = 0;
    r.overtime_booked = 0;
    r.shared_overtime_booked = 0;
  }
}

bool holds_every_bucket(const RecordFile& file) {
  return file.record_count_from_length() >= availability_record::kLastRecord;
}

}  // namespace shop::schedule
