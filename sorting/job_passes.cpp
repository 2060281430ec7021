// The job passes: three key files from "ARJOB.REC", two of them keyed by the job's customer.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/customer_files.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "sorting/key_pass.h"
#include "sorting/key_passes.h"
#include "sorting/sort_steps.h"
#include "sorting/sorter_lock.h"
#include "sorting/sorter_screens.h"

namespace shop::sorting {

namespace {

constexpr std::string_view kRunPrefix = "JKEY";

// What of the job's customer goes before the job number in the key.
enum class CustomerPart { kNone, kCode, kName };

struct JobPass {
  int number;
  int banner_column;
  std::string_view banner;
  KeyFileLayout key_file;
  std::int64_t chunk_size;  // records: 1000 jobs, or 500 for the long name keys
  CustomerPart customer_part;
};

const std::array<JobPass, 3> kJobPasses = {{
    {1, 23, "NOW SORTING JOBS --- PLEASE BE PATIENT", kJobNumberKeys, 7000, CustomerPart::kNone},
    {2, 15, "NOW SORTING JOBS BY CUSTOMER CODE --- PLEASE BE PATIENT", kJobCustomerCodeKeys, 7000,
     CustomerPart::kCode},
    {3, 15, "NOW SORTING JOBS BY CUSTOMER NAME --- PLEASE BE PATIENT", kJobCustomerNameKeys, 3500,
     CustomerPart::kName},
}};

std::string bytes_of(std::span<const std::uint8_t> record, Field field) {
  return std::string(reinterpret_cast<const char*>(record.data()) + field.offset, field.width);
}

std::string data_file(std::string_view name) {
  return join_path(common_block().data_path(), name);
}

// The customers of the job keys: a job's customer record number read through the open
// customer file, or blanks for a job without a customer. A customer's field is read from the
// file once and kept for the other jobs of the customer: the file is held exclusively for the
// pass, and a job's 2-byte customer number reaches no further than record 32767, so the fields
// of one pass take at most 32767 x 25 bytes.
class CustomerLookup {
 public:
  explicit CustomerLookup(RecordFile& customers)
      : customers_(customers), record_count_(customers.record_count_from_length()) {}

  std::string field_of(std::span<const std::uint8_t> job, Field field) {
    const std::int16_t customer = ar_job_record::kCustomerRecord.read(job);
    if (!is_customer_record_number(customer, record_count_)) return std::string(field.width, ' ');
    std::vector<std::string>& kept = kept_[field.offset];
    if (kept.size() <= static_cast<std::size_t>(customer)) kept.resize(customer + 1);
    std::string& value = kept[customer];
    if (value.empty()) {
      customers_.read(customer);
      value = customers_.get_text(field);
    }
    return value;
  }

 private:
  RecordFile& customers_;
  std::int64_t record_count_;
  std::map<std::size_t, std::vector<std::string>> kept_;  // by the field's offset
};

KeyBuilder key_builder(CustomerPart part, CustomerLookup* lookup) {
  switch (part) {
    case CustomerPart::kNone:
      return [](std::span<const std::uint8_t> job) {
        return bytes_of(job, ar_job_record::kJobNumber);
      };
    case CustomerPart::kCode:
      return [lookup](std::span<const std::uint8_t> job) {
        return lookup->field_of(job, customer_record::kCode) +
               bytes_of(job, ar_job_record::kJobNumber);
      };
    case CustomerPart::kName:
      return [lookup](std::span<const std::uint8_t> job) {
        return lookup->field_of(job, customer_record::kName) +
               bytes_of(job, ar_job_record::kJobNumber);
      };
  }
  return {};
}

void run_pass(const JobPass& pass, RecordFile& jobs, std::int64_t record_count,
              CustomerLookup* lookup, std::function<void()> after_chunks,
              const SortOptions& options) {
  show_pass_banner(13, pass.banner_column, pass.banner);
  KeyPassParameters p;
  p.data_file = &jobs;
  p.chunks = job_chunk_plan(record_count, pass.chunk_size);
  p.build_key = key_builder(pass.customer_part, lookup);
  p.record_length = pass.key_file.record_length;
  p.directory = common_block().data_path();
  p.run_prefix = kRunPrefix;
  p.key_file = pass.key_file.name;
  p.key_file_count = ar_job_count(record_count) + 1;
  p.after_chunks = std::move(after_chunks);
  p.step_base = step::job_pass(pass.number);
  const KeyPassResult result = options.engine ? options.engine(p) : key_pass(p);
  if (options.finished) options.finished(PassReport{pass.number, pass.key_file.name, result});
}

void reset_after_sort(std::string_view name, std::size_t record_length) {
  RecordFile file;
  file.open(data_file(name), record_length, OpenKind::SortExclusive);
  update_data_file_header(file, data_file_header::kSortReset, 0);
  file.close();
}

}  // namespace

void build_job_keys(const SortOptions& options) {
  CommonBlock& block = common_block();
  RecordFile jobs;
  RecordFile customers;

  const JobPass& first = kJobPasses[0];
  set_step(step::job_pass(first.number) + step::kOpenData);
  jobs.open(data_file(kArJobFileName), kArJobRecordLength, OpenKind::SortExclusive);
  const SorterLock one_sorter(jobs);
  const std::int64_t count = jobs.record_count_from_length();
  block.set_number(slot::kWorkCounter, static_cast<float>(count));
  if (count == 0) {
    show_empty_file("NO JOBS IN FILE");
    return;
  }
  set_step(step::job_pass(first.number) + step::kHeader);
  update_data_file_header(jobs, data_file_header::kRecordCount, static_cast<double>(count));
  status_line();
  run_pass(first, jobs, count, nullptr, {}, options);

  for (int p = 1; p <= 2; ++p) {
    const JobPass& pass = kJobPasses[p];
    const int base = step::job_pass(pass.number);
    block.set_number(slot::kWorkCounter, static_cast<float>(count));
    set_step(base + step::kOpenData);
    jobs.open(data_file(kArJobFileName), kArJobRecordLength, OpenKind::SortExclusive);
    customers.open(data_file(kCustomerFileName), kCustomerRecordLength, OpenKind::SortExclusive);
    CustomerLookup lookup(customers);
    std::function<void()> after_chunks;
    if (pass.number == 2) {
      after_chunks = [&customers, base] {
        set_step(base + step::kHeader);
        update_data_file_header(customers, data_file_header::kSortReset, 0);
      };
    }
    run_pass(pass, jobs, count, &lookup, std::move(after_chunks), options);
  }

  set_step(step::job_pass(3) + step::kHeader);
  reset_after_sort(kArJobFileName, kArJobRecordLength);
  reset_after_sort(kCustomerFileName, kCustomerRecordLength);
}

}  // namespace shop::sorting
