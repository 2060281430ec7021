#pragma once
// Small estimate work files and bindery tables for the bindery program's tests.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/bindery/bindery_operation_table.h"

namespace shop::testing {

// A filler byte for the bytes no test field sets, so that a write that touches them shows.
constexpr std::uint8_t kFiller = 0xAA;

struct TestPart {
  std::string description;
  double final_quantity = 5000;
  int multiples = 1;
};

// A work file of 39 records filled with kFiller, whose part headers carry the description,
// final quantity, multiples, number of parts and part number; record 1 holds `code` in bytes
// 218-219 and a status of "Q". The bindery records (+3, +4, +6) of every part are zero bytes,
// as in a new estimate, apart from the initials and salesman bytes of +4 (kFiller).
inline void write_test_work_file(const std::string& path, const std::vector<TestPart>& parts,
                                 int code) {
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  for (int p = 1; p <= kWorkFilePartCount; ++p) {
    for (int offset = 0; offset < kJobGroupSize; ++offset) {
      auto buffer = file.buffer();
      std::fill(buffer.begin(), buffer.end(), kFiller);
      if (offset == group_record::kBinderyFirst || offset == group_record::kMiscellaneous) {
        std::fill(buffer.begin(), buffer.end(), 0);
      }
      if (offset == group_record::kBinderySecond)
        std::fill(buffer.begin(), buffer.begin() + 201, 0);
      if (offset == group_record::kHeader) {
        const TestPart part = p <= static_cast<int>(parts.size())
                                  ? parts[static_cast<std::size_t>(p - 1)]
                                  : TestPart{};
        file.set_text(job_header::kStatus, p == 1 ? "Q" : " ");
        file.set_text(job_header::kJobDescription, part.description);
        file.set_single(job_header::kFinalQuantity, part.final_quantity);
        file.set_int16(job_header::kFinalSizeFirst, 850);
        file.set_int16(job_header::kFinalSizeSecond, 1100);
        file.set_int16(job_header::kMultiples, part.multiples);
        file.set(job_header::kStockAcross, 23000);
        file.set(job_header::kStockWith, 35000);
        file.set_text(job_header::kStockDescription, "60# OFFSET WHITE");
        file.set_int16(job_header::kNumberOfParts, static_cast<double>(parts.size()));
        file.set_int16(job_header::kPartNumber, p == 1 ? code : p);
      }
      file.write(work_file_part_record(p, offset));
    }
  }
  file.close();
}

struct TestOperation {
  int number;
  std::string name;
  std::string option_a, option_b, option_c;
  std::string unit;
  int type = 0;
  int all_options = 0;
};

// Operations 1-3 are the ones the screens are tried with; 4-14 fill slots; 15-24 are not
// defined.
inline std::vector<TestOperation> test_operations() {
  std::vector<TestOperation> ops = {
      {1, "FOLDING", "LETTER FOLD", "HALF FOLD", "", "", 0, 0},
      {2, "STITCHING", "SADDLE", "SIDE", "", "BOOKS", 4, 0},
      {3, "TRIMMING", "3 SIDES", "4 SIDES", "", "", 3, 1},
  };
  for (int n = 4; n <= 14; ++n)
    ops.push_back({n, "OPERATION " + std::to_string(n), "ONLY", "", "", "", 0, 0});
  return ops;
}

inline void write_test_bindery_table(const std::string& path,
                                     const std::vector<TestOperation>& ops) {
  namespace r = bindery_operation_record;
  RecordFile file;
  file.open(path, r::kLength, OpenKind::Update);
  auto buffer = file.buffer();
  for (int record = 1; record <= 25; ++record) {
    std::fill(buffer.begin(), buffer.end(), ' ');
    file.set_int16(r::kOperationType, 0);
    file.set_int16(r::kAllOptions, 0);
    file.write(record);
  }
  for (const TestOperation& op : ops) {
    std::fill(buffer.begin(), buffer.end(), ' ');
    file.set_text(r::kName, op.name);
    file.set_text(r::kOptionA, op.option_a);
    file.set_text(r::kOptionB, op.option_b);
    file.set_text(r::kOptionC, op.option_c);
    file.set_text(r::kUnitName, op.unit);
    file.set_int16(r::kOperationType, op.type);
    file.set_int16(r::kAllOptions, op.all_options);
    file.write(bindery_operation_record_number(op.number));
  }
  file.close();
}

// The bytes of one record of a file.
inline std::vector<std::uint8_t> record_bytes(const std::string& path, std::int64_t record,
                                              std::size_t length = kJobFileRecordLength) {
  RecordFile file;
  file.open(path, length, OpenKind::SharedRead);
  file.read(record);
  std::vector<std::uint8_t> bytes(file.buffer().begin(), file.buffer().end());
  file.close();
  return bytes;
}

}  // namespace shop::testing
