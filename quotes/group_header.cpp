/*
 * Turns a header record's bytes into owned copies and decides word matches: description_text joins
 * the searched text, then holds_words upper-cases it and looks for words the caller has already
 * upper-cased.
 */
#include "quotes/group_header.h"

#include "common/records/job_file_record.h"

namespace shop::quotes {

GroupHeader read_group_header(ConstByteSpan header_record, std::int64_t first_record) {
  namespace h = job_header;
  GroupHeader header;
  header.first_record = first_record;
  header.status = h::kStatus.read(header_record);
  header.customer_code = h::kCustomerCode.read(header_record);
  header.customer_name = h::kCustomerName.read(header_record);
  header.job_number = h::kJobNumber.read(header_record);
  header.quote_number = h::kQuoteNumber.read(header_record);
  header.date = h::kJobDate.read(header_record);
  header.job_description = h::kJobDescription.read(header_record);
  header.number_of_parts = h::kNumberOfParts.read(header_record);
  header.invoice_start = h::kInvoiceDescription.read(header_record);
  return header;
}

std::string description_text(const GroupHeader& header, ConstByteSpan continuation_record) {
  // The offset is the continuation field's own, but the width is cut to 75. Nothing goes between
  // the two pieces, so a word begun at the header's end and finished in record +8 still matches.
  const TextField searched{invoice_continuation_record::kContinuation.offset, kContinuationSearched};
  return header.invoice_start + searched.read(continuation_record);
}

std::string upper_cased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool holds_words(const std::string& text, const std::string& upper_words) {
  // Empty words match every text, since find returns 0 for them.
  return upper_cased(text).find(upper_words) != std::string::npos;
}

}  // namespace shop::quotes
