// The customer passes: four key files from "CUSTOMER.REC".
#include <array>
#include <string>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/customer_files.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "sorting/key_pass.h"
#include "sorting/key_passes.h"
#include "sorting/sort_steps.h"
#include "sorting/sorter_lock.h"
#include "sorting/sorter_screens.h"

namespace shop::sorting {

namespace {

constexpr std::string_view kNoCustomers = "NO CUSTOMERS IN FILE";
constexpr std::string_view kRunPrefix = "CKEY";

std::string bytes_of(std::span<const std::uint8_t> record, Field field) {
  return std::string(reinterpret_cast<const char*>(record.data()) + field.offset, field.width);
}

struct CustomerPass {
  int number;
  std::string_view banner;
  KeyFileLayout key_file;
  std::int64_t chunk_size;
  // Passes 1 and 2 let others go on reading the customer file; 3 and 4 keep everyone out.
  OpenKind customer_file_opened_as;
  std::string (*build_key)(std::span<const std::uint8_t> customer);
};

const std::array<CustomerPass, 4> kCustomerPasses = {{
    {1, "NOW SORTING CUSTOMERS BY CUSTOMER NUMBER --- PLEASE BE PATIENT", kCustomerCodeKeys, 1000,
     OpenKind::SortFirstPass,
     [](std::span<const std::uint8_t> c) { return bytes_of(c, customer_record::kCode); }},
    {2, "NOW SORTING CUSTOMERS BY SALESMAN --- PLEASE BE PATIENT", kCustomerSalesmanKeys, 500,
     OpenKind::SortFirstPass,
     [](std::span<const std::uint8_t> c) {
       return bytes_of(c, customer_record::kSalesman) + bytes_of(c, customer_record::kName);
     }},
    {3, "NOW SORTING CUSTOMERS BY ZIP CODE --- PLEASE BE PATIENT", kCustomerZipKeys, 1000,
     OpenKind::SortExclusive,
     [](std::span<const std::uint8_t> c) { return bytes_of(c, customer_record::kZip); }},
    {4, "NOW SORTING CUSTOMERS BY NAME --- PLEASE BE PATIENT", kCustomerNameKeys, 500,
     OpenKind::SortExclusive,
     [](std::span<const std::uint8_t> c) { return bytes_of(c, customer_record::kName); }},
}};

std::string customer_file_name() {
  return join_path(common_block().data_path(), kCustomerFileName);
}

// Opens the customer file for the pass; its record count becomes work_counter and is returned.
std::int64_t open_and_count(RecordFile& customers, const CustomerPass& pass) {
  set_step(step::customer_pass(pass.number) + step::kOpenData);
  customers.open(customer_file_name(), kCustomerRecordLength, pass.customer_file_opened_as);
  const std::int64_t count = customers.record_count_from_length();
  common_block().set_number(slot::kWorkCounter, static_cast<float>(count));
  return count;
}

void run_pass(const CustomerPass& pass, RecordFile& customers, std::int64_t count,
              const SortOptions& options) {
  show_pass_banner(13, 15, pass.banner);
  KeyPassParameters p;
  p.data_file = &customers;
  p.chunks = customer_chunk_plan(count, pass.chunk_size);
  p.build_key = pass.build_key;
  p.record_length = pass.key_file.record_length;
  p.directory = common_block().data_path();
  p.run_prefix = kRunPrefix;
  p.key_file = pass.key_file.name;
  p.key_file_count = count;
  // The code key file and the runs of its pass are written under the first-pass sharing.
  p.runs_written_as = pass.number == 1 ? OpenKind::SortFirstPass : OpenKind::SortExclusive;
  p.key_file_opened_as = p.runs_written_as;
  p.step_base = step::customer_pass(pass.number);
  const KeyPassResult result = options.engine ? options.engine(p) : key_pass(p);
  if (options.finished) options.finished(PassReport{pass.number, pass.key_file.name, result});
}

}  // namespace

void build_customer_keys(const SortOptions& options) {
  CommonBlock& block = common_block();
  RecordFile customers;

  const CustomerPass& first = kCustomerPasses[0];
  std::int64_t count = open_and_count(customers, first);
  const SorterLock one_sorter(customers);
  if (count == 0) {
    show_empty_file(kNoCustomers);
    return;
  }
  set_step(step::customer_pass(first.number) + step::kHeader);
  update_data_file_header(customers, data_file_header::kRecordCount, static_cast<double>(count));
  status_line();
  run_pass(first, customers, count, options);

  for (int p = 1; p <= 2; ++p) {
    const CustomerPass& pass = kCustomerPasses[p];
    if (block.work_counter() == 0) {
      show_empty_file(kNoCustomers);
      return;
    }
    if (block.no_swap_flag() != "Y") prompt_customer_disk();
    count = open_and_count(customers, pass);
    // The disk put in at the prompt may hold no customers: nothing is written then.
    if (count == 0) {
      show_empty_file(kNoCustomers);
      return;
    }
    run_pass(pass, customers, count, options);
  }

  // Pass 4 goes on with pass 3's count, without a test or a prompt.
  const CustomerPass& last = kCustomerPasses[3];
  set_step(step::customer_pass(last.number) + step::kOpenData);
  customers.open(customer_file_name(), kCustomerRecordLength, last.customer_file_opened_as);
  run_pass(last, customers, count, options);

  set_step(step::customer_pass(last.number) + step::kHeader);
  customers.open(customer_file_name(), kCustomerRecordLength, OpenKind::SortExclusive);
  update_data_file_header(customers, data_file_header::kSortReset, 0);
  customers.close();
}

}  // namespace shop::sorting
