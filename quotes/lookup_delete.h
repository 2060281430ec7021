#pragma once
// The delete of a retrieved quote or historical job from its file: the first record of each of
// its parts is blanked so that the searches pass the group over; every other record, the file's
// count and the estimate work file stay as they are.
#include <cstdint>
#include <vector>

#include "common/records/record_file.h"
#include "quotes/lookup_variant.h"

namespace shop::quotes {

// For each part found (its first record), in order: when its key still equals `key`, the
// status becomes a blank, the customer code nine blanks and the job number 0, and in the quote
// file the quote number 0 too; the record is written back. A part whose key has changed
// meanwhile is left alone.
void delete_parts(RecordFile& source, const LookupVariant& variant,
                  const std::vector<std::int64_t>& parts, float key);

}  // namespace shop::quotes
