#pragma once
// The estimate work file ("PASSB.EST", named by work_file_name, in table_path): three parts of
// 13 JobFileRecords side by side, no file header. Record 1 is part 1's header record and also
// carries the SelectionCode. Every routine here reads the record it changes, sets only its own
// bytes and writes the record back.
#include <string>

#include "common/records/record_file.h"

namespace shop::estimating {

// Opens table_path + work_file_name for reading and writing, writing denied to others. A
// missing file is created empty (it then reads as zero bytes).
void open_work_file(RecordFile& work_file);

// Record 1, bytes 218-219: the code the next program reads. Stored just before a hand-over.
int read_selection_code(RecordFile& work_file);
void store_selection_code(RecordFile& work_file, int code);

// Record 1, byte 0 := "*": the estimate goes to the calculation program. The selection code
// bytes stay as they are.
void mark_for_calculation(RecordFile& work_file);

// What the job description screen writes, into all three parts whatever the number of parts:
// the number of parts (header bytes 191-192 of records 1, 14 and 27);
void write_number_of_parts(RecordFile& work_file, int number_of_parts);
// line one of the invoice description as typed (up to 45 characters): its first 25 characters
// into header bytes 193-217, the rest (blank-padded to 20) into bytes 0-19 of record +8;
void write_invoice_line_one(RecordFile& work_file, const std::string& line_one);
// line two as typed: bytes 20-79 of record +8 (blank-padded);
void write_invoice_line_two(RecordFile& work_file, const std::string& line_two);
// the estimator's initials: bytes 211-213 of record +4.
void write_estimator_initials(RecordFile& work_file, const std::string& initials);

// A fresh estimate, as the estimate start leaves it: records 1-39 of zero bytes with every text
// field blank, one part, the empty sheet sizes stored as the bias (0 inches is -32768), the part
// numbers 2 and 3 in their headers and the code 0 in record 1. Records past 39 are not touched
// (the estimate start writes the fresh estimate into a new file).
void write_fresh_estimate(RecordFile& work_file);

// Header bytes 64-88 of one part: its job description.
void write_job_description(RecordFile& work_file, int part, const std::string& description);

}  // namespace shop::estimating
