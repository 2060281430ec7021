#include "estimating/bindery/bindery_work_file.h"

#include "common/records/job_file_record.h"

namespace shop::bindery {

PartHeader load_part_header(RecordFile& work_file, int part) {
  namespace h = job_header;
  work_file.read(work_file_part_record(part));
  PartHeader header;
  header.description = work_file.get_text(h::kJobDescription);
  header.final_quantity = work_file.get_single(h::kFinalQuantity);
  header.final_size_first = work_file.get_hundredths(h::kFinalSizeFirst);
  header.final_size_second = work_file.get_hundredths(h::kFinalSizeSecond);
  header.multiples = work_file.get_int16(h::kMultiples);
  header.stock_across = work_file.get_biased_size(h::kStockAcross);
  header.stock_with = work_file.get_biased_size(h::kStockWith);
  header.paper_description = work_file.get_text(h::kStockDescription);
  header.number_of_parts = work_file.get_int16(h::kNumberOfParts);
  header.code = work_file.get_int16(h::kPartNumber);
  return header;
}

void load_estimate_records(RecordFile& work_file, int part, BinderyPart& values) {
  work_file.read(work_file_part_record(part, bindery_slots_record::kRecordOffset));
  unpack_bindery_slots_record(work_file.buffer(), values);
  work_file.read(work_file_part_record(part, bindery_flags_record::kRecordOffset));
  unpack_bindery_flags_record(work_file.buffer(), values);
  work_file.read(work_file_part_record(part, misc_costs_record::kRecordOffset));
  unpack_misc_costs_record(work_file.buffer(), values);
}

void save_bindery_records(RecordFile& work_file, int part, const BinderyPart& values) {
  const auto slots_record = work_file_part_record(part, bindery_slots_record::kRecordOffset);
  work_file.read(slots_record);
  pack_bindery_slots_record(work_file.buffer(), values);
  work_file.write(slots_record);

  const auto flags_record = work_file_part_record(part, bindery_flags_record::kRecordOffset);
  work_file.read(flags_record);
  pack_bindery_flags_record(work_file.buffer(), values);
  work_file.write(flags_record);

  const auto misc_record = work_file_part_record(part, misc_costs_record::kRecordOffset);
  work_file.read(misc_record);
  pack_misc_costs_record(work_file.buffer(), values);
  work_file.write(misc_record);
}

void save_all_estimate_records(RecordFile& work_file, int part, const BinderyPart& values) {
  const auto header_record = work_file_part_record(part);
  work_file.read(header_record);
  work_file.set_text(job_header::kStatus, std::string(1, job_status::kEstimated));
  work_file.set_int16(job_header::kPartNumber, part);
  work_file.write(header_record);
  save_bindery_records(work_file, part, values);
}

}  // namespace shop::bindery
