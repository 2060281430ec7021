#pragma once
// A struct that spans several records of a job group, with the table of each record: which
// record of the group (by offset from the header record) goes through which binding table. One
// group table serves both the load and the save of the whole struct.
//
//   constexpr auto kBinderyPartRecords = group_table<BinderyPart>(
//       in_record(group_record::kBinderyFirst, kBinderySlotsTable),
//       in_record(group_record::kBinderySecond, kBinderyFlagsTable),
//       in_record(group_record::kMiscellaneous, kMiscCostsTable));
//   kBinderyPartRecords.load(file, header_record, part);
#include <cstdint>
#include <tuple>

#include "common/records/job_file_record.h"
#include "common/records/record_table_io.h"

namespace shop {

template <class Table>
struct RecordOfGroup {
  int offset;  // group_record::...
  Table table;
};

template <class Table>
constexpr RecordOfGroup<Table> in_record(int offset, Table table) {
  return {offset, table};
}

template <class T, class... Records>
class GroupTable {
 public:
  constexpr explicit GroupTable(Records... records) : records_(records...) {}

  // Reads the records of the group whose header record is header_record and loads each through
  // its table. Only records below group_size are read (a stored quote has 10).
  void load(RecordFile& file, std::int64_t header_record, T& value,
            int group_size = kJobGroupSize) const {
    for_each_record(group_size, [&](const auto& record) {
      load_record(file, group_record_number(header_record, record.offset), record.table, value);
    });
  }

  // Reads, saves into and writes back each record in turn (save_record). A value that does not
  // fit its field raises err::kOverflow; the records before the one that holds it are written.
  void save(RecordFile& file, std::int64_t header_record, const T& value,
            int group_size = kJobGroupSize) const {
    for_each_record(group_size, [&](const auto& record) {
      save_record(file, group_record_number(header_record, record.offset), record.table, value);
    });
  }

 private:
  template <class Action>
  void for_each_record(int group_size, Action action) const {
    std::apply(
        [&](const auto&... record) {
          ((record.offset < group_size ? action(record) : void()), ...);
        },
        records_);
  }

  std::tuple<Records...> records_;
};

template <class T, class... Records>
constexpr GroupTable<T, Records...> group_table(Records... records) {
  return GroupTable<T, Records...>(records...);
}

}  // namespace shop
