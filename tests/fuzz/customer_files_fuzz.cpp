// The customer file and the receivables job file (the input, its first byte picking which) as
// the look-up lists and the key sorter read them: the count in the header, each customer's or
// job's fields, and the header field the sorter resets.
#include <algorithm>

#include "common/records/customer_files.h"
#include "common/records/record_file.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using namespace shop;

void read_customer(const RecordFile& file) {
  namespace c = customer_record;
  for (const TextField& field : {c::kCode, c::kName, c::kAddress, c::kCityLine, c::kZip,
                                 c::kFurtherAddress, c::kFurtherCityLine, c::kSalesman}) {
    file.get(field);
  }
}

void read_job(const RecordFile& file, std::int64_t customer_count) {
  file.get(ar_job_record::kJobNumber);
  file.get(ar_job_record::kText);
  is_customer_record_number(file.get(ar_job_record::kCustomerRecord), customer_count);
}

}  // namespace

SHOP_FUZZ_TARGET(customer_files) {
  RecordFile file;
  const fuzz::FileKind& kind =
      fuzz::open_chosen_file(file, fuzz::kDataFiles, input, OpenKind::SharedUpdate);
  try {
    const std::int64_t count = std::min(file.header_count(), file.record_count_from_length());
    if (kind.name == kCustomerFileName) {
      for (std::int64_t r = kFirstDataRecord; r <= count; ++r) {
        file.read(r);
        read_customer(file);
      }
    } else {
      for (std::int64_t job = 1; job <= ar_job_count(count); ++job) {
        file.read(ar_job_first_record(job));
        read_job(file, count);
      }
    }
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a count in record 1 that is no number
  }
  update_data_file_header(file, data_file_header::kSortReset, 0);
}
