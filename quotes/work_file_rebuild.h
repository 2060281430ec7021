#pragma once
// The estimate work file rebuilt from a stored quote or historical job: six slots of 13
// records (the estimate programs use the first three), every part of the quote or job in a
// slot of its own, the first part's customer, salesman and ordering customer repeated into the
// other slots. The rebuild is made whole in memory and written under a temporary name beside
// the work file, which it then replaces: a failure on the way leaves the estimate that was in
// the work file as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records/encoding.h"
#include "common/records/record_file.h"
#include "quotes/group_header.h"
#include "quotes/lookup_variant.h"

namespace shop::quotes {

constexpr int kRebuiltSlots = 6;
constexpr std::int64_t kRebuiltRecords = kRebuiltSlots * kJobGroupSize;  // 78

using RecordBytes = std::vector<std::uint8_t>;

// The first records of the parts of the chosen group's quote or job (its key), in file order:
// from the first group of the file that has the key and is not empty (the chosen group itself
// when the user picked the first part), each later group that has the key until as many as
// the chosen header's number of parts are found, at most six, or the groups run out (a group
// counts while the group after it begins before `count`). Groups with another key are passed
// over.
std::vector<std::int64_t> find_parts(const RecordFile& source, const LookupVariant& variant,
                                     std::int64_t count, const GroupHeader& chosen);

// The group_size records of the group beginning at first_record, as the file holds them (zero
// bytes past its end).
RecordBytes read_group(RecordFile& source, int group_size, std::int64_t first_record);

// The 78 records of the rebuilt work file from the groups of the parts, in slot order (at most
// six; each variant.group_size records of 220 bytes):
//   - every record zero bytes; the header record of each slot with the empty stock and press
//     sheets (0 inches, stored as -32768);
//   - slot s holds part s's group unchanged (a quote fills records 1-10 and leaves 11-13);
//   - in slots 2 to 6 the header's customer code, name and bytes 30-31 and record +4's salesman
//     are part 1's; so are bytes 48-187 of record +5 (the ordering customer), and, in the slots
//     that no part of their own went to, bytes 48-187 of the records after +5 up to the
//     variant's last job-wide record (a quote's miscellaneous lines, ship-to address, invoice
//     continuation and record +9). A slot that has a part keeps its own.
RecordBytes rebuilt_work_file(const LookupVariant& variant, const std::vector<RecordBytes>& parts);

// Writes the records as the work file full_name: the work file is opened first under the
// sharing rules (70 while another program holds it; made when missing), the records go to a
// temporary file in the same directory (file_replacement.h), which is then renamed over it with
// its permissions, refused with 70 should another program have opened it meanwhile. The
// temporary file is removed when anything fails.
void replace_work_file(const std::string& full_name, ConstByteSpan records);

}  // namespace shop::quotes
