#pragma once
// Small job files and cost-centre tables for the tests of the job programs.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/records/bindery_records.h"
#include "common/records/hours_record.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_tables.h"
#include "tests/support/header_count_bytes.h"

namespace shop::testing {

// Filler for the bytes no test sets, so that a write that touches them shows.
constexpr std::uint8_t kJobFiller = 0x5A;

struct TestJobPart {
  char status = '*';
  float job_number = 0;
  std::string description;
  int first_press = 0;
  int second_press = 0;
  std::vector<int> operations;  // bindery slots 1, 2, ...
  HoursSlots hours{};
  std::string customer_code = "CORNER";
  std::string due_date = "01/08/27";
  std::optional<int> job_class{};  // left as filler when not set
  std::optional<int> salesman{};   // record +4 bytes 214-215; filler when not set
};

// A part with only its status, job number and description set.
inline TestJobPart test_job_part(char status, float job_number, std::string description = "") {
  TestJobPart part;
  part.status = status;
  part.job_number = job_number;
  part.description = std::move(description);
  return part;
}

// A job file whose record 1 counts the groups and whose groups hold the parts in order. Every
// byte that the part does not name is kJobFiller, bytes 200-211 of the hours record included.
inline void write_test_job_file(const std::string& path, const std::vector<TestJobPart>& parts) {
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  auto fill = [&file] { std::fill(file.buffer().begin(), file.buffer().end(), kJobFiller); };
  fill();
  file.set_single(estimate_file_header::kRecordCount, 1 + kJobGroupSize * static_cast<double>(parts.size()));
  file.write(1);
  for (std::size_t g = 0; g < parts.size(); ++g) {
    const TestJobPart& part = parts[g];
    const std::int64_t header = group_first_record(static_cast<std::int64_t>(g + 1), kJobGroupSize);
    for (int offset = 0; offset < kJobGroupSize; ++offset) {
      fill();
      if (offset == group_record::kHeader) {
        file.set_text(job_header::kStatus, std::string(1, part.status));
        file.set_text(job_header::kCustomerCode, part.customer_code);
        file.set_text(job_header::kCustomerName, "CORNERSTONE CHURCH");
        file.set_single(job_header::kJobNumber, part.job_number);
        file.set_text(job_header::kDueDate, part.due_date);
        if (part.job_class) file.set(job_header::kJobClass, *part.job_class);
        file.set_text(job_header::kJobDescription, part.description);
        file.set_int16(job_header::kFirstPress, part.first_press);
        file.set_int16(job_header::kSecondPress, part.second_press);
      }
      for (int s = 1; s <= kBinderySlotCount; ++s) {
        const BinderySlotPlace place = bindery_slot_place(s);
        if (place.record_offset != offset) continue;
        const int operation = s <= static_cast<int>(part.operations.size()) ? part.operations[s - 1] : 0;
        file.set_int16(field_within(place.entry, bindery_slot_entry::kOperationNumber), operation);
      }
      if (offset == group_record::kBinderySecond && part.salesman) {
        file.set(bindery_second_record::kSalesmanNumber, *part.salesman);
      }
      if (offset == hours_record::kRecordOffset) kHoursSlotsTable.save(part.hours, file.buffer());
      file.write(header + offset);
    }
  }
  file.close();
}

// Writes a table of `names` from record 2 on (record 1 unused), each record `length` bytes.
inline void write_test_name_table(const std::string& path, std::size_t length, TextField name_field,
                                  const std::vector<std::string>& names) {
  RecordFile file;
  file.open(path, length, OpenKind::Update);
  file.write(1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    file.set(name_field, names[i]);
    file.write(static_cast<std::int64_t>(i + 2));
  }
  file.close();
}

// Cameras 1-2, presses 1-4 and bindery operations 1-3 in dir.
inline void write_test_cost_center_tables(const std::string& dir) {
  namespace t = cost_center_tables;
  write_test_name_table(dir + std::string(t::kCameraFile), t::kCameraRecordLength, t::kCameraName,
                        {"VERTICAL", "HORIZONTAL CAM"});
  write_test_name_table(dir + std::string(t::kPressFile), t::kPressRecordLength, t::kPressName,
                        {"SMALL OFFSET 11X17", "2-COLOR 19X25", "4-COLOR 25X38", "DIGITAL"});
  write_test_name_table(dir + std::string(t::kBinderyFile), t::kBinderyRecordLength,
                        t::kBinderyOperationName, {"CUTTING", "FOLDING", "SADDLE STITCHING"});
}

// A slot's four values in hours.
inline SlotHours slot_hours(float estimated_straight, float estimated_overtime, float to_date_straight,
                            float to_date_overtime) {
  return SlotHours{estimated_straight, estimated_overtime, to_date_straight, to_date_overtime};
}

// Sets the shared block's paths to dir and the texts a report uses to visible markers.
inline void set_test_block(const std::string& dir) {
  CommonBlock& block = common_block();
  block = CommonBlock{};
  block.set_text(slot::kTablePath, dir);
  block.set_text(slot::kDataPath, dir);
  block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
  block.set_text(slot::kPrinterFormFeed, "<FF>");
  block.set_number(slot::kScreenForeground, 7);
  block.set_number(slot::kScreenBackground, 1);
}

}  // namespace shop::testing
