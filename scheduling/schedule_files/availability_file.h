#pragma once
// Today's availability file in memory: the 19 x 45 AvailabilityRecords of the time buckets and
// cost centres. The scheduler reads them all at its start, books against them in memory and
// writes only their four bookings back.
#include <array>
#include <cstdint>

#include "common/records/record_file.h"
#include "scheduling/schedule_files/schedule_records.h"

namespace shop::schedule {

class AvailabilityTable {
 public:
  // Bucket 1-19, cost centre 1-45.
  AvailabilityRecord& at(int bucket, int cost_center) { return records_.at(index(bucket, cost_center)); }
  const AvailabilityRecord& at(int bucket, int cost_center) const {
    return records_.at(index(bucket, cost_center));
  }

  // Every record from the file (records 2 to 856; missing ones read as zero bytes).
  void load(RecordFile& file);
  // Writes the four bookings of every record back; every other byte keeps what the file holds.
  void save_bookings(RecordFile& file) const;
  // Every record whole, as the hours-available program writes the file.
  void save_all(RecordFile& file) const;
  // The bookings of every record set to 0.
  void clear_bookings();

 private:
  static std::size_t index(int bucket, int cost_center) {
    return static_cast<std::size_t>(availability_record::record_of(bucket, cost_center) - 2);
  }

  std::array<AvailabilityRecord, kBucketCount * kCostCenterCount> records_{};
};

// Whether the file holds a whole record for every bucket and cost centre (856 records).
bool holds_every_bucket(const RecordFile& file);

}  // namespace shop::schedule
