#pragma once
// The scheduler's record files, field by field, with the structs the scheduler holds them in and
// the binding tables its loads and saves use (record_table.h). All files lie in table_path.
//
//   AV + yymmdd + .EST   80  AvailabilityRecord: per time bucket and cost centre the clock times,
//                            machines, capacities, link and bookings (records 2-856)
//   SORTF.EST            30  SortedJobStepRecord: the job parts in the order they are scheduled
//   DCDGANG.EST          50  GangRunRecord: pairs of job parts that run together in a cost centre
//   DCDKEY.EST           14  a key file; only its count is read
//   PELTRA.EST           50  ScheduleEntryRecord: one booked piece of work each; the cost-centre
//   CCn.EST, DTxxxxxx.EST    lists and the day lists hold whole copies of them
//   SCHDATE.EST           8  the schedule stamp
//
// In every file but the availability file and the stamp, record 1 holds in bytes 0-3 a single:
// the number of the last record in use.
#include <string>
#include <string_view>

#include "common/records/record_table.h"
#include "common/records/typed_field.h"
#include "scheduling/schedule_files/calendar.h"

namespace shop::schedule {

// Cost centres 1 to 45 (the numbering of the job programs).
constexpr int kCostCenterCount = 45;

// Record 1 of the files with a count.
namespace count_record {
constexpr SingleField kLastRecord{0};
}  // namespace count_record

// ---------------------------------------------------------------------------------------------
// AvailabilityRecord: what a cost centre can do in a time bucket and what is booked there.
// Clock times are hours of the day (13.5 is half past one); capacities and bookings are hours.
namespace availability_record {
constexpr std::size_t kLength = 80;
constexpr TextField kBucketDate{0, 8};          // yyyymmdd
constexpr SingleField kDayStart{8};             // clock time at which work begins
constexpr SingleField kDayEnd{12};              // clock time at which straight time ends
constexpr SingleField kOvertimeWindow{16};      // hours of overtime possible after the day end
constexpr Int16Field kMachines{20};
constexpr SingleField kStraightCapacity{22};    // all machines together
constexpr SingleField kOvertimeCapacity{26};
constexpr SingleField kSharedStraightCapacity{30};
constexpr SingleField kSharedOvertimeCapacity{34};
constexpr Int16Field kLinkedCostCenter{38};     // 0 or the centre's own number: none
constexpr SingleField kStraightBooked{40};
constexpr SingleField kSharedStraightBooked{44};
constexpr SingleField kOvertimeBooked{48};
constexpr SingleField kSharedOvertimeBooked{52};

// Record (bucket - 1) x 45 + cost centre + 1; record 1 is not used, 856 is the last.
constexpr std::int64_t record_of(int bucket, int cost_center) {
  return static_cast<std::int64_t>(bucket - 1) * kCostCenterCount + cost_center + 1;
}
constexpr std::int64_t kLastRecord = record_of(kBucketCount, kCostCenterCount);
}  // namespace availability_record

struct AvailabilityRecord {
  std::string bucket_date;
  float day_start = 0;
  float day_end = 0;
  float overtime_window = 0;
  int machines = 0;
  float straight_capacity = 0;
  float overtime_capacity = 0;
  float shared_straight_capacity = 0;
  float shared_overtime_capacity = 0;
  int linked_cost_center = 0;
  float straight_booked = 0;
  float shared_straight_booked = 0;
  float overtime_booked = 0;
  float shared_overtime_booked = 0;

  friend bool operator==(const AvailabilityRecord&, const AvailabilityRecord&) = default;
};

// The four bookings: all that the scheduler writes back.
constexpr auto kAvailabilityBookingsTable = [] {
  namespace a = availability_record;
  using R = AvailabilityRecord;
  return record_table<R>(bind(&R::straight_booked, a::kStraightBooked),
                         bind(&R::shared_straight_booked, a::kSharedStraightBooked),
                         bind(&R::overtime_booked, a::kOvertimeBooked),
                         bind(&R::shared_overtime_booked, a::kSharedOvertimeBooked));
}();

// Every field (the hours-available program writes them all).
constexpr auto kAvailabilityTable = [] {
  namespace a = availability_record;
  using R = AvailabilityRecord;
  return record_table<R>(
      bind(&R::bucket_date, a::kBucketDate), bind(&R::day_start, a::kDayStart),
      bind(&R::day_end, a::kDayEnd), bind(&R::overtime_window, a::kOvertimeWindow),
      bind(&R::machines, a::kMachines), bind(&R::straight_capacity, a::kStraightCapacity),
      bind(&R::overtime_capacity, a::kOvertimeCapacity),
      bind(&R::shared_straight_capacity, a::kSharedStraightCapacity),
      bind(&R::shared_overtime_capacity, a::kSharedOvertimeCapacity),
      bind(&R::linked_cost_center, a::kLinkedCostCenter), kAvailabilityBookingsTable);
}();

// ---------------------------------------------------------------------------------------------
// SortedJobStepRecord ("SORTF.EST"): one job part to schedule, records 2 to the count, in the
// order the scheduler takes them. Bytes 4-11 belong to the program that writes the file.
namespace sorted_job_step_record {
constexpr std::size_t kLength = 30;
constexpr SingleField kHeaderRecord{0};        // the job group's header record in the job file
constexpr SingleField kJobPartKey{12};
constexpr SingleField kEarliestStartTime{16};  // clock time on the earliest start date
constexpr TextField kEarliestStartDate{20, 8}; // a bucket date; blanks: no restriction
}  // namespace sorted_job_step_record

struct SortedJobStep {
  float header_record = 0;
  float job_part_key = 0;
  float earliest_start_time = 0;
  std::string earliest_start_date;

  friend bool operator==(const SortedJobStep&, const SortedJobStep&) = default;
};

// The earliest start of the job's next cost centre, which the scheduler rewrites.
constexpr auto kEarliestStartTable = [] {
  namespace s = sorted_job_step_record;
  using R = SortedJobStep;
  return record_table<R>(bind(&R::earliest_start_time, s::kEarliestStartTime),
                         bind(&R::earliest_start_date, s::kEarliestStartDate));
}();

constexpr auto kSortedJobStepTable = [] {
  namespace s = sorted_job_step_record;
  using R = SortedJobStep;
  return record_table<R>(bind(&R::header_record, s::kHeaderRecord),
                         bind(&R::job_part_key, s::kJobPartKey), kEarliestStartTable);
}();

// An earliest start date of no restriction.
inline const std::string kNoEarliestDate(8, ' ');

// ---------------------------------------------------------------------------------------------
// GangRunRecord ("DCDGANG.EST"): two job parts that run together in one cost centre; the lead
// books the work, the partner books nothing there. Bytes 8-11 and 16-49 are not read.
namespace gang_run_record {
constexpr std::size_t kLength = 50;
constexpr SingleField kCostCenter{0};
constexpr SingleField kLeadKey{4};
constexpr SingleField kPartnerKey{12};
}  // namespace gang_run_record

struct GangRun {
  float cost_center = 0;
  float lead_key = 0;
  float partner_key = 0;

  friend bool operator==(const GangRun&, const GangRun&) = default;
};

constexpr auto kGangRunTable = [] {
  namespace g = gang_run_record;
  return record_table<GangRun>(bind(&GangRun::cost_center, g::kCostCenter),
                               bind(&GangRun::lead_key, g::kLeadKey),
                               bind(&GangRun::partner_key, g::kPartnerKey));
}();

// The key file "DCDKEY.EST": opened and its count read, nothing else.
namespace gang_key_record {
constexpr std::size_t kLength = 14;
}  // namespace gang_key_record

// ---------------------------------------------------------------------------------------------
// ScheduleEntryRecord: one booked piece of work. Record 1 of each file holding them is its
// header: the count in bytes 0-3 (1 for an empty file) and a single 0 in bytes 4-7.
namespace schedule_entry_record {
constexpr std::size_t kLength = 50;
constexpr TextField kBucketDate{0, 8};
constexpr Int16Field kCostCenter{8};
constexpr Int16Field kMachine{10};       // 1 when the centre has one machine
constexpr SingleField kStraightHours{12};
constexpr SingleField kOvertimeHours{16};
constexpr SingleField kJobPartKey{20};
constexpr CharField kGangLead{24};       // "Y": the lead job of a gang run in this cost centre
constexpr CharField kLate{25};           // "Y": the job step has become late
constexpr SingleField kHeaderZero{4};    // record 1: a single 0 after the count
}  // namespace schedule_entry_record

constexpr char kYes = 'Y';
constexpr char kNo = 'N';

struct ScheduleEntry {
  std::string bucket_date;
  int cost_center = 0;
  int machine = 1;
  float straight_hours = 0;
  float overtime_hours = 0;
  float job_part_key = 0;
  char gang_lead = kNo;
  char late = kNo;

  friend bool operator==(const ScheduleEntry&, const ScheduleEntry&) = default;
};

constexpr auto kScheduleEntryTable = [] {
  namespace e = schedule_entry_record;
  using R = ScheduleEntry;
  return record_table<R>(
      bind(&R::bucket_date, e::kBucketDate), bind(&R::cost_center, e::kCostCenter),
      bind(&R::machine, e::kMachine), bind(&R::straight_hours, e::kStraightHours),
      bind(&R::overtime_hours, e::kOvertimeHours), bind(&R::job_part_key, e::kJobPartKey),
      bind(&R::gang_lead, e::kGangLead), bind(&R::late, e::kLate));
}();

// ---------------------------------------------------------------------------------------------
// The schedule stamp "SCHDATE.EST": record 1 bytes 0-3 a single 0, written whenever the
// scheduler ends other than by a normal finish (bytes 4-7 are left as they are); record 2 the
// date of the last normal finish, yyyymmdd.
namespace schedule_stamp_record {
constexpr std::size_t kLength = 8;
constexpr std::int64_t kClearedRecord = 1;
constexpr SingleField kCleared{0};
constexpr std::int64_t kDateRecord = 2;
constexpr TextField kFinishDate{0, 8};
}  // namespace schedule_stamp_record

}  // namespace shop::schedule
