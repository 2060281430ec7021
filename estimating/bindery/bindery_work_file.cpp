/*
 * Copies one part's header and bindery values between the estimate work file and the structures
 * the screens use. The part number picks the header record; one table fills the header, whose
 * sizes are then turned into inches, and another carries the BinderyPart both ways. Nothing is
 * kept here between calls.
 */
#include "estimating/bindery/bindery_work_file.h"

#include "common/records/job_header_record.h"
#include "common/records/record_table_io.h"

namespace shop::bindery {

PartHeader load_part_header(RecordFile& work_file, int part) {
  JobHeaderRecord h;
  load_record(work_file, work_file_part_record(part), kJobHeaderTable, h);
  PartHeader header;
  header.description = h.job_description;
  header.final_quantity = h.final_quantity;
  // Dividing by 100.0 keeps the fraction: a stored 850 becomes 8.5.
  header.final_size_first = h.final_size_first / 100.0;
  header.final_size_second = h.final_size_second / 100.0;
  header.multiples = h.multiples;
  header.stock_across = h.stock.across / kThousandthsPerInch;
  header.stock_with = h.stock.with / kThousandthsPerInch;
  header.paper_description = h.stock_description;
  header.number_of_parts = h.number_of_parts;
  header.code = h.part_number;
  return header;
}

void load_estimate_records(RecordFile& work_file, int part, BinderyPart& values) {
  kBinderyPartRecords.load(work_file, work_file_part_record(part), values);
}

void save_bindery_records(RecordFile& work_file, int part, const BinderyPart& values) {
  kBinderyPartRecords.save(work_file, work_file_part_record(part), values);
}

void save_all_estimate_records(RecordFile& work_file, int part, const BinderyPart& values) {
  const auto header_record = work_file_part_record(part);
  work_file.read(header_record);
  work_file.set(job_header::kStatus, job_status::kEstimated);
  // For part 1 this is record 1, so the selection code read at start is replaced here; the session
  // goes on with its own copy in code_.
  work_file.set(job_header::kPartNumber, part);
  work_file.write(header_record);
  save_bindery_records(work_file, part, values);
}

}  // namespace shop::bindery
