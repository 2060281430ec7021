/*
 * Gathers the parts of one quote or job from a file of record groups and lays them out as a
 * six-slot work file. find_parts yields first record numbers, read_group turns one such number
 * into bytes, rebuilt_work_file arranges the groups in memory, and replace_work_file puts the
 * result on disk. Only that last step writes to a file.
 */
#include "quotes/work_file_rebuild.h"

#include <algorithm>

#include "common/records/file_handles.h"
#include "common/records/file_replacement.h"
#include "common/records/job_file_record.h"
#include "common/records/record_block_stream.h"
#include "quotes/group_walk.h"

namespace shop::quotes {

namespace {

constexpr int kWorkFileChannel = 2;

// What the other slots take from part 1.
constexpr Field kCustomerBytes{job_header::kCustomerCode.offset, 31};  // code, name, bytes 30-31
constexpr Field kSalesmanBytes = bindery_second_record::kSalesmanNumber;
constexpr Field kJobWideBytes{48, 140};                                // bytes 48-187

// Records count from 1, so record 3 begins at byte 440 with 220-byte records. The span points into
// the vector, which must not be resized while the span is in use.
ByteSpan record_of(RecordBytes& bytes, std::int64_t record) {
  return ByteSpan(bytes).subspan(static_cast<std::size_t>(record - 1) * kJobFileRecordLength,
                                 kJobFileRecordLength);
}

ConstByteSpan record_of(const RecordBytes& bytes, std::int64_t record) {
  return ConstByteSpan(bytes).subspan(static_cast<std::size_t>(record - 1) * kJobFileRecordLength,
                                      kJobFileRecordLength);
}

// Record +offset of slot s (1-6) in the work file.
std::int64_t slot_record(int slot, int offset) {
  // Slots are 13 records apart: slot 2 begins at record 14, and offset 12 of slot 6 is record 78,
  // the last.
  return static_cast<std::int64_t>(kJobGroupSize) * (slot - 1) + 1 + offset;
}

void copy_field(ConstByteSpan from, ByteSpan to, Field field) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(field.offset), field.width,
              to.begin() + static_cast<std::ptrdiff_t>(field.offset));
}

// The first group of the file, up to the chosen one, with the chosen group's key.
std::int64_t first_group_with_key(const RecordFile& source, const LookupVariant& variant,
                                  const GroupHeader& chosen) {
  const float key = group_key(variant, chosen);
  GroupWalk walk(source, variant.group_size, chosen.first_record);
  while (walk.next()) {
    const GroupHeader header = walk.header();
    // An empty group is passed over before its key is compared, so it cannot become the first
    // part.
    if (is_empty_group(header.status, variant.number_and_customer_empty)) continue;
    if (group_key(variant, header) == key) return header.first_record;
  }
  return chosen.first_record;
}

}  // namespace

std::vector<std::int64_t> find_parts(const RecordFile& source, const LookupVariant& variant,
                                     std::int64_t count, const GroupHeader& chosen) {
  const float key = group_key(variant, chosen);
  // A header count of 0 still asks for one part, and a count of 9 is cut to six.
  const std::size_t wanted =
      static_cast<std::size_t>(std::clamp(chosen.number_of_parts, 1, kRebuiltSlots));
  const std::int64_t first = first_group_with_key(source, variant, chosen);
  // The list starts with the first part, so it is never empty, and the walk below begins one group
  // further on so as not to add that part twice.
  std::vector<std::int64_t> parts{first};
  // A later group counts while it begins before the count.
  GroupWalk walk(source, variant.group_size, count - 1, first + variant.group_size);
  while (parts.size() < wanted && walk.next()) {
    if (group_key(variant, walk.header()) == key) parts.push_back(walk.first_record());
  }
  return parts;
}

RecordBytes read_group(RecordFile& source, int group_size, std::int64_t first_record) {
  RecordBytes group;
  group.reserve(static_cast<std::size_t>(group_size) * kJobFileRecordLength);
  for (int offset = 0; offset < group_size; ++offset) {
    source.read(group_record_number(first_record, offset));
    // The bytes are copied out at once because the next read uses the same buffer.
    group.insert(group.end(), source.buffer().begin(), source.buffer().end());
  }
  return group;
}

RecordBytes rebuilt_work_file(const LookupVariant& variant, const std::vector<RecordBytes>& parts) {
  namespace g = group_record;
  RecordBytes work(static_cast<std::size_t>(kRebuiltRecords) * kJobFileRecordLength, 0);
  for (int slot = 1; slot <= kRebuiltSlots; ++slot) {
    const ByteSpan header = record_of(work, slot_record(slot, g::kHeader));
    for (const BiasedSizeField& sheet : {job_header::kStockAcross, job_header::kStockWith,
                                         job_header::kPressAcross, job_header::kPressWith}) {
      // Zero bytes would not read back as 0 inches in a biased field, so the zero is written
      // explicitly. This comes before the parts are copied in, so that a slot with a part ends up
      // with its own sizes.
      sheet.write(header, 0);
    }
  }
  const int placed = std::min(static_cast<int>(parts.size()), kRebuiltSlots);
  for (int slot = 1; slot <= placed; ++slot) {
    const RecordBytes& group = parts[static_cast<std::size_t>(slot - 1)];
    for (int offset = 0; offset < variant.group_size; ++offset) {
      // record_of counts from 1 and needs the offset plus one, while slot_record adds the one
      // itself.
      const ConstByteSpan from = record_of(group, offset + 1);
      std::copy(from.begin(), from.end(), record_of(work, slot_record(slot, offset)).begin());
    }
  }
  // Without parts the blank slots are the whole result, and front() below needs at least one
  // element.
  if (parts.empty()) return work;

  const RecordBytes& first = parts.front();
  for (int slot = 2; slot <= kRebuiltSlots; ++slot) {
    copy_field(record_of(first, g::kHeader + 1), record_of(work, slot_record(slot, g::kHeader)),
               kCustomerBytes);
    copy_field(record_of(first, g::kBinderySecond + 1),
               record_of(work, slot_record(slot, g::kBinderySecond)), kSalesmanBytes);
    const bool has_own_part = slot <= placed;
    for (int offset = g::kOrderingCustomer; offset <= variant.last_job_wide_record; ++offset) {
      // With three parts, slots 2 and 3 take only the ordering customer from part 1, while slots 4
      // to 6 take that and the job-wide bytes of the later records as well.
      if (has_own_part && offset != g::kOrderingCustomer) continue;
      copy_field(record_of(first, offset + 1), record_of(work, slot_record(slot, offset)),
                 kJobWideBytes);
    }
  }
  return work;
}

void replace_work_file(const std::string& full_name, ConstByteSpan records) {
  // Opened first (made when missing, 70 while another program holds it) and closed again: the
  // replacement is refused while any open holds the file, this program's own too.
  RecordFile& work_file = file_handle(kWorkFileChannel);
  work_file.close();
  work_file.open(full_name, kJobFileRecordLength, OpenKind::Update);
  // The name must be taken while the file is open; the replacement goes by what the handle reports
  // and not by full_name.
  const std::string resolved = work_file.name();
  work_file.close();
  FileReplacement fresh(resolved, kJobFileRecordLength);
  RecordBlockWriter writer(fresh.file(), 1);
  // The span must hold a whole number of records, since each step takes a full record length.
  for (std::size_t at = 0; at < records.size(); at += kJobFileRecordLength) {
    writer.append(records.subspan(at, kJobFileRecordLength));
  }
  // Flushing comes before the commit so that records still waiting in the writer reach the new
  // file before it takes the old one's place.
  writer.flush();
  fresh.commit();
}

}  // namespace shop::quotes
