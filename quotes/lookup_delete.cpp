/*
 * Reads each part's record afresh, blanks the fields that identify it and writes it back, so the
 * fields not set keep their stored values.
 */
#include "quotes/lookup_delete.h"

#include "common/records/job_file_record.h"

namespace shop::quotes {

void delete_parts(RecordFile& source, const LookupVariant& variant,
                  const std::vector<std::int64_t>& parts, float key) {
  namespace h = job_header;
  for (const std::int64_t first_record : parts) {
    source.read(first_record);
    // This test must come before the sets, which can zero the key itself.
    if (source.get(variant.key_field) != key) continue;
    source.set(h::kStatus, job_status::kEmpty);
    source.set(h::kCustomerCode, "");
    source.set(h::kJobNumber, 0);
    if (variant.delete_zeroes_quote_number) source.set(h::kQuoteNumber, 0);
    source.write(first_record);
  }
}

}  // namespace shop::quotes
