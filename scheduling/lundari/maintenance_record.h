#pragma once
// MaintenanceScheduleRecord: a scheduled repair of "MTNC.EST" (table_path, 50-byte records).
// Each of the 45 cost centres has ten repairs: repair r of cost centre c is record
// (c - 1) x 10 + r + 1, so the repairs fill records 2 to 451; record 1 is not used.
//
//   bytes 0-1    period: 0 none, 1-12 that month only, 13 every month, 21-24 every quarter
//                beginning with month period - 20
//   bytes 2-21   description
//   bytes 22-25  begin week in the month (1-4), begin day of the week (1 Monday - 7 Sunday)
//   bytes 26-29  begin time of day (single): hours on the 24-hour clock + minutes / 60
//   bytes 30-37  end week, end day, end time, likewise
//   bytes 38-39  machine within the cost centre: 1-10, 99 all machines, 0 none
//   bytes 40-49  not used (kept as the file holds them)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "common/records/record_table.h"

namespace shop::lundari {

namespace maintenance_record {
constexpr std::string_view kFileName = "MTNC.EST";
constexpr std::size_t kLength = 50;
constexpr int kRepairsPerCostCenter = 10;
constexpr int kCostCenters = 45;
constexpr std::int64_t kFirstRecord = 2;
constexpr std::int64_t kLastRecord = kCostCenters * kRepairsPerCostCenter + 1;  // 451

constexpr Int16Field kPeriod{0};
constexpr TextField kDescription{2, 20};
constexpr Int16Field kBeginWeek{22};
constexpr Int16Field kBeginDay{24};
constexpr SingleField kBeginTime{26};
constexpr Int16Field kEndWeek{30};
constexpr Int16Field kEndDay{32};
constexpr SingleField kEndTime{34};
constexpr Int16Field kMachine{38};

// The record of repair r (1-10) of cost centre c (1-45).
constexpr std::int64_t record_of(int cost_center, int repair) {
  return static_cast<std::int64_t>(cost_center - 1) * kRepairsPerCostCenter + repair + 1;
}
}  // namespace maintenance_record

// The values of periods.
namespace period {
constexpr int kNone = 0;
constexpr int kLastMonth = 12;
constexpr int kMonthly = 13;
constexpr int kQuarterlyBase = 20;  // quarterly beginning with month m: 20 + m
constexpr int kFirstQuarterly = 21;
constexpr int kLastQuarterStart = 4;
constexpr int kHighestKept = 32;  // a save keeps periods 0 to 32
}  // namespace period

// When a repair's work begins or ends.
struct WorkTime {
  int week = 0;     // in the month, 1-4
  int day = 0;      // of the week, 1 Monday - 7 Sunday
  float time = 0;   // hours + minutes / 60

  friend bool operator==(const WorkTime&, const WorkTime&) = default;
};

struct MaintenanceSchedule {
  int period = period::kNone;
  std::string description;  // 20 characters
  WorkTime begin;
  WorkTime end;
  int machine = 0;

  friend bool operator==(const MaintenanceSchedule&, const MaintenanceSchedule&) = default;
};

constexpr auto kMaintenanceScheduleTable = [] {
  namespace m = maintenance_record;
  using R = MaintenanceSchedule;
  constexpr auto begin = record_table<WorkTime>(bind(&WorkTime::week, m::kBeginWeek),
                                                bind(&WorkTime::day, m::kBeginDay),
                                                bind(&WorkTime::time, m::kBeginTime));
  constexpr auto end = record_table<WorkTime>(bind(&WorkTime::week, m::kEndWeek),
                                              bind(&WorkTime::day, m::kEndDay),
                                              bind(&WorkTime::time, m::kEndTime));
  return record_table<R>(bind(&R::period, m::kPeriod), bind(&R::description, m::kDescription),
                         bind(&R::begin, begin), bind(&R::end, end), bind(&R::machine, m::kMachine));
}();

// The record as a save packs it: a period above 32 or below 0 becomes 0 and clears the
// description to blanks.
MaintenanceSchedule packed(MaintenanceSchedule schedule);

// Reads repair r of cost centre c.
MaintenanceSchedule read_repair(RecordFile& file, int cost_center, int repair);
// Packs the repair and writes it back; the unused bytes keep what the file holds.
void write_repair(RecordFile& file, int cost_center, int repair, const MaintenanceSchedule& schedule);

// init_maintenance_file: writes records 2 to 451 in order as empty repairs (period 0, a blank
// description, every number 0).
void init_maintenance_file(RecordFile& file);

// Opens "MTNC.EST" in table_path for reading and writing with writing denied to others; an
// empty (or new) file is initialised first.
void open_maintenance_file(RecordFile& file, std::string_view table_path);

}  // namespace shop::lundari
