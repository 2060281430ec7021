#pragma once
// One part (stock) of an estimate as the estimate menu program holds it between a load and a
// save, and the load and save themselves. A part is the job group of 13 records at
// 13P - 12 in the estimate work file; its header is the common JobHeaderRecord (sizes in
// thousandths and hundredths, job_header_record.h), with the few fields of other records that
// the program works on beside it.
#include <string>

#include "common/records/job_header_record.h"
#include "common/records/record_file.h"

namespace shop::estimating {

struct EstimatePart : JobHeaderRecord {
  // Record +1.
  int absorbency = 0;                 // tenths
  // Record +2.
  int stock_size_number = 0;          // 1-8
  // Record +4 (written by write_estimator_initials, estimate_work_file.h).
  std::string estimator_initials;     // 3 characters
  // Record +8 (written by write_invoice_line_one and _two).
  std::string invoice_continuation;   // 80 characters
};

// A text as the screens treat it: empty when it holds nothing but blanks and zero bytes.
bool is_blank_text(const std::string& text);

// Reads part P (1-3): its header record, then records +1, +2, +4 and +8. A number of parts
// outside 1-3 is held to that range. A record past the end of the file reads as zero bytes; a
// part whose header lies past the end has empty sheet sizes.
EstimatePart load_part_records(RecordFile& work_file, int part);

// Saves part P: its header record with the status "*" and the part number P, the absorbency
// (record +1, bytes 218-219) and the stock-size number (record +2, bytes 218-219). Each record is
// read first and written back, so every byte the header table and these two fields do not bind
// keeps what it held, and the header's other fields are written as they were loaded. The values
// must fit their fields (the screens refuse those that do not); a single that was read as it
// stands is written back to the same bytes.
void save_part_records(RecordFile& work_file, int part, const EstimatePart& values);

}  // namespace shop::estimating
