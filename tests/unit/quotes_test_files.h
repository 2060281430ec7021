#pragma once
// Small quote and history files for the tests of the look-ups. Every byte a group does not name
// holds a pattern of its record number and place, so that a copy shows where each byte came
// from and a write that touches a byte it should not shows too.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "quotes/lookup_variant.h"

namespace shop::testing {

// The pattern byte of a record's place: never 0 and never a blank.
inline std::uint8_t pattern_byte(std::int64_t record, std::size_t at) {
  return static_cast<std::uint8_t>(33 + (record * 31 + static_cast<std::int64_t>(at) * 7) % 200);
}

struct TestGroup {
  char status = '*';
  std::string customer_code = "MAPLE";
  float job_number = 0;
  float quote_number = 0;
  std::string job_description;
  int number_of_parts = 1;
  std::string invoice_start;  // header bytes 193-217
  std::string continuation;   // record +8, bytes 0-79
};

// A group of one part of a stored quote (its quote number set) or of a finished job (its job
// number set).
inline TestGroup keyed_group(bool quote, float number, std::string customer_code,
                             int number_of_parts) {
  TestGroup group;
  (quote ? group.quote_number : group.job_number) = number;
  group.customer_code = std::move(customer_code);
  group.number_of_parts = number_of_parts;
  group.job_description = quote ? "PART OF QUOTE" : "PART OF JOB";
  return group;
}
inline TestGroup quote_group(float quote_number, std::string customer_code = "MAPLE",
                             int number_of_parts = 1) {
  return keyed_group(true, quote_number, std::move(customer_code), number_of_parts);
}
inline TestGroup job_group(float job_number, std::string customer_code = "MAPLE",
                           int number_of_parts = 1) {
  return keyed_group(false, job_number, std::move(customer_code), number_of_parts);
}

// Writes the groups one after another from record 2, each the variant's group size; record 1
// counts the last record (or holds `count` when given).
inline void write_lookup_file(const std::string& path, const quotes::LookupVariant& variant,
                              const std::vector<TestGroup>& groups,
                              std::optional<double> count = std::nullopt) {
  namespace h = job_header;
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  const auto fill = [&file](std::int64_t record) {
    for (std::size_t i = 0; i < kJobFileRecordLength; ++i) file.buffer()[i] = pattern_byte(record, i);
  };
  const std::int64_t last = 1 + variant.group_size * static_cast<std::int64_t>(groups.size());
  fill(1);
  file.set(estimate_file_header::kRecordCount, count.value_or(static_cast<double>(last)));
  file.write(1);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const TestGroup& group = groups[g];
    const std::int64_t first = group_first_record(static_cast<std::int64_t>(g + 1), variant.group_size);
    for (int offset = 0; offset < variant.group_size; ++offset) {
      fill(first + offset);
      if (offset == group_record::kHeader) {
        file.set(h::kStatus, group.status);
        file.set(h::kCustomerCode, group.customer_code);
        file.set(h::kCustomerName, "NAME OF " + group.customer_code);
        file.set(h::kJobNumber, group.job_number);
        file.set(h::kQuoteNumber, group.quote_number);
        file.set(h::kJobDate, "11/24/26");
        file.set(h::kJobDescription, group.job_description);
        file.set(h::kNumberOfParts, group.number_of_parts);
        file.set(h::kInvoiceDescription, group.invoice_start);
      }
      if (offset == group_record::kInvoiceContinuation) {
        file.set(invoice_continuation_record::kContinuation, group.continuation);
      }
      file.write(first + offset);
    }
  }
  file.close();
}

// Every record of a file, as bytes.
inline std::vector<std::vector<std::uint8_t>> file_records(const std::string& path) {
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::SharedRead);
  std::vector<std::vector<std::uint8_t>> records;
  for (std::int64_t r = 1; r <= file.record_count_from_length(); ++r) {
    file.read(r);
    records.emplace_back(file.buffer().begin(), file.buffer().end());
  }
  return records;
}

}  // namespace shop::testing
