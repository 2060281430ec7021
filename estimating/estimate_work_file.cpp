/*
 * Changes fields of the estimate work file by reading a record into the file's buffer, setting the
 * fields there and writing the whole record back, so the bytes around them are kept. What the
 * parts share is repeated in all three part groups, while the selection code and the calculation
 * mark go into record 1 alone. write_fresh_estimate reads nothing and builds its records from
 * zeros. The file must be open before any of the other functions is called.
 */
#include "estimating/estimate_work_file.h"

#include <algorithm>
#include <functional>

#include "common/block/common_block.h"
#include "common/records/file_names.h"
#include "common/records/job_header_record.h"
#include "common/records/job_order_records.h"

namespace shop::estimating {

namespace {

// Reads record n, lets change set its fields, writes it back.
void update_record(RecordFile& work, std::int64_t record, const std::function<void()>& change) {
  // change works on the buffer this read has filled, so it must not read another record, or that
  // record's bytes would be written here.
  work.read(record);
  change();
  work.write(record);
}

// As update_record for the header record of a part. A header that lies past the end of the file
// (a work file that was missing or short) starts with its sheet sizes at 0 inches, stored as the
// bias: zero bytes would read back as 32.768 inches.
void update_part_header(RecordFile& work, int part, const std::function<void()>& change) {
  const std::int64_t header = work_file_part_record(part);
  // Measured before the write, which can lengthen the file. The header of part 3 is record 27:
  // with 26 records in the file it is past the end, with 27 it is not.
  const bool past_the_end = header > work.record_count_from_length();
  update_record(work, header, [&] {
    // The zero sizes go in before change runs, so a size that change sets would stand.
    if (past_the_end) {
      for (BiasedSizeField f : {job_header::kStockAcross, job_header::kStockWith,
                                job_header::kPressAcross, job_header::kPressWith}) {
        work.set(f, 0);
      }
    }
    change();
  });
}

void update_every_part(RecordFile& work, int offset, const std::function<void()>& change) {
  for (int part = 1; part <= kWorkFilePartCount; ++part) {
    // Headers take the path that sets up missing sheet sizes; records at other offsets are changed
    // just as they were read.
    if (offset == group_record::kHeader) {
      update_part_header(work, part, change);
    } else {
      update_record(work, work_file_part_record(part, offset), change);
    }
  }
}

}  // namespace

void open_work_file(RecordFile& work) {
  const CommonBlock& block = common_block();
  work.open(join_path(block.table_path(), block.work_file_name()), kJobFileRecordLength,
            OpenKind::Update);
}

int read_selection_code(RecordFile& work) {
  work.read(1);
  return work.get(job_header::kSelectionCode);
}

void store_selection_code(RecordFile& work, int code) {
  update_record(work, 1, [&] { work.set(job_header::kSelectionCode, code); });
}

void mark_for_calculation(RecordFile& work) {
  update_record(work, 1, [&] { work.set(job_header::kStatus, job_status::kEstimated); });
}

void write_number_of_parts(RecordFile& work, int number_of_parts) {
  update_every_part(work, group_record::kHeader,
                    [&] { work.set(job_header::kNumberOfParts, number_of_parts); });
}

void write_invoice_line_one(RecordFile& work, const std::string& line_one) {
  // The line is split over two records: characters 1 to 25 go into the header and 26 to 45 into
  // the continuation, and the rest is dropped. A line of 30 characters leaves a tail of 5.
  const std::string head = line_one.substr(0, 25);
  // The length is tested because substr throws when its start lies beyond the end, as it would for
  // a line of 10 characters.
  const std::string tail = line_one.size() > 25 ? line_one.substr(25, 20) : std::string();
  update_every_part(work, group_record::kHeader,
                    [&] { work.set(job_header::kInvoiceDescription, head); });
  update_every_part(work, group_record::kInvoiceContinuation,
                    [&] { work.set(invoice_continuation_record::kLineOneTail, tail); });
}

void write_invoice_line_two(RecordFile& work, const std::string& line_two) {
  update_every_part(work, group_record::kInvoiceContinuation,
                    [&] { work.set(invoice_continuation_record::kLineTwo, line_two); });
}

void write_estimator_initials(RecordFile& work, const std::string& initials) {
  update_every_part(work, group_record::kBinderySecond,
                    [&] { work.set(bindery_second_record::kEstimatorInitials, initials); });
}

// Writes 3 x 13 = 39 records in ascending order without reading them first, so nothing of an
// earlier estimate remains in those records.
void write_fresh_estimate(RecordFile& work) {
  for (int part = 1; part <= kWorkFilePartCount; ++part) {
    for (int offset = 0; offset < kJobGroupSize; ++offset) {
      const ByteSpan record = work.buffer();
      // The same buffer serves every record; without this, fields of one record would turn up in
      // the next.
      std::fill(record.begin(), record.end(), 0);
      switch (offset) {
        case group_record::kHeader: {
          JobHeaderRecord header;
          // Part 1 starts with the part number 0, parts 2 and 3 with their own; saving part 1
          // later puts 1 there.
          header.part_number = part == 1 ? 0 : part;
          kJobHeaderTable.save(header, record);
          break;
        }
        case group_record::kBinderySecond:
          work.set(bindery_second_record::kBlank200, ' ');
          kPartStaffTable.save(PartStaffRecord{}, record);
          break;
        case group_record::kOrderingCustomer:
          kOrderingCustomerTable.save(OrderingCustomerRecord{}, record);
          break;
        case group_record::kShipTo: kShipToTable.save(ShipToRecord{}, record); break;
        case group_record::kInvoiceContinuation:
          kInvoiceContinuationTable.save(InvoiceContinuationRecord{}, record);
          break;
        // The other records of the group go out as zero bytes.
        default: break;
      }
      work.write(work_file_part_record(part, offset));
    }
  }
}

void write_job_description(RecordFile& work, int part, const std::string& description) {
  update_part_header(work, part, [&] { work.set(job_header::kJobDescription, description); });
}

}  // namespace shop::estimating
