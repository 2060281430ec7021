#pragma once
// What the look-ups take from the header record of a stored quote or job group: the working
// values that the searches and the retrieved menu show (they show these copies, never the record
// buffer), and the description text that the search by words looks through.
#include <cstdint>
#include <string>

#include "common/records/encoding.h"

namespace shop::quotes {

struct GroupHeader {
  std::int64_t first_record = 0;  // where the group begins in its file
  char status = ' ';
  std::string customer_code;      // 9 characters
  std::string customer_name;      // 20
  float job_number = 0;
  float quote_number = 0;
  std::string date;               // 8, "MM/DD/YY"
  std::string job_description;    // 25
  int number_of_parts = 0;
  std::string invoice_start;      // the invoice description's first 25 characters
};

// The working values of the header record (220 bytes) of the group beginning at first_record.
GroupHeader read_group_header(ConstByteSpan header_record, std::int64_t first_record);

// The characters of the invoice description that the search by words compares: the header's
// first 25 (bytes 193-217) followed by the first 75 bytes of the group's record +8, 100 in all.
constexpr std::size_t kDescriptionTextLength = 100;
constexpr std::size_t kContinuationSearched = 75;
std::string description_text(const GroupHeader& header, ConstByteSpan continuation_record);

// Upper case as the shop's programs made it: "a" to "z" become "A" to "Z", every other byte
// stays.
std::string upper_cased(std::string text);

// True when the description text, upper-cased, holds the words (already upper-cased) anywhere.
bool holds_words(const std::string& text, const std::string& upper_words);

}  // namespace shop::quotes
