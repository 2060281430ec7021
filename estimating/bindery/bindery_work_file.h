#pragma once
// The bindery program's reads and writes of the estimate work file ("PASSB.EST", 220-byte
// JobFileRecords, part P in records 13P-12 to 13P): the header fields it shows, the part's
// bindery, overtime, multiples and miscellaneous records. (Record 1 at a hand-over is written
// by the estimating library's work-file routines.) The records go through the binding tables
// of common/records (job_header_record.h, bindery_part.h).
//
// Every write reads the record first and sets only the bindery program's bytes, so the fields of
// the other estimate programs pass through unchanged.
#include <string>

#include "common/records/bindery_part.h"
#include "common/records/record_file.h"

namespace shop::bindery {

// The options of a bindery operation: A, B and C.
constexpr int kOptionCount = kBinderyOptionCount;

// The header fields of a part that the bindery program uses, in inches.
struct PartHeader {
  std::string description;        // bytes 64-88, the part's job description
  double final_quantity = 0;      // 89-92
  double final_size_first = 0;    // 93-94, inches
  double final_size_second = 0;   // 95-96, inches
  int multiples = 0;              // 101-102
  double stock_across = 0;        // 111-112, inches
  double stock_with = 0;          // 113-114, inches
  std::string paper_description;  // 125-149
  int number_of_parts = 0;        // 191-192
  // 218-219: the selection code when record 1 is read at start, otherwise the part number.
  int code = 0;
};

// Reads part P's header record (13P-12) and takes the fields above.
PartHeader load_part_header(RecordFile& work_file, int part);

// Reads part P's records +3, +4 and +6 into `values`: slots 1-7 and the percentages, the flags
// and slots 8-12, the lines.
void load_estimate_records(RecordFile& work_file, int part, BinderyPart& values);

// Writes part P's slots, percentages, flags and lines into its records +3, +4 and +6.
void save_bindery_records(RecordFile& work_file, int part, const BinderyPart& values);

// Rewrites part P's header record with the status "*" and the part number P in bytes 218-219,
// every other byte as read; then save_bindery_records.
void save_all_estimate_records(RecordFile& work_file, int part, const BinderyPart& values);

}  // namespace shop::bindery
