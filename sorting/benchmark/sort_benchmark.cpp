// sort_benchmark [DIR]: times the key passes over generated customer files of 10,000 and
// 100,000 customers and job files of 10,000 and 100,000 jobs, and prints the records per second
// of each pass. The files are made in a fresh directory under DIR (default: the system's
// temporary directory) and removed afterwards.
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/error/shop_error.h"
#include "common/records/customer_files.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "sorting/key_passes.h"
#include "common/records/record_block_stream.h"

namespace {

using namespace shop;
using Clock = std::chrono::steady_clock;
using shop::RecordBlockWriter;

// Names and codes drawn from small vocabularies, so that equal keys occur as in a real shop.
const std::vector<std::string> kWords = {
    "MAPLE", "ACORN", "RIVERSIDE", "BLUE JAY", "CORNER", "HILLTOP", "SUMMIT", "OAK", "PINE",
    "CEDAR", "VALLEY", "LAKESIDE", "NORTH", "SOUTH", "EAST", "WEST", "UNITED", "FIRST",
    "CITY", "COUNTY", "FAMILY", "MODERN", "CLASSIC", "GOLDEN"};
const std::vector<std::string> kTrades = {
    "BAKERY", "INSURANCE", "DENTAL GROUP", "ATHLETIC CLUB", "CHURCH", "REALTY", "MOTORS",
    "HARDWARE", "FLORIST", "LAW OFFICE", "PHARMACY", "SCHOOL", "DINER", "PRINTERS"};

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void write_header(RecordBlockWriter& writer, std::size_t record_length, std::int64_t count) {
  std::vector<std::uint8_t> record(record_length, ' ');
  encode_single(std::span<std::uint8_t>(record).subspan(0, 4), static_cast<double>(count));
  encode_single(std::span<std::uint8_t>(record).subspan(24, 4), 5);
  writer.append(record);
}

void put_text(std::vector<std::uint8_t>& record, Field field, const std::string& text) {
  encode_text(std::span<std::uint8_t>(record).subspan(field.offset, field.width), text);
}

// A fresh file of the name: an earlier, longer one would keep its tail.
void open_fresh(RecordFile& file, const std::string& full_name, std::size_t record_length) {
  std::error_code ignored;
  std::filesystem::remove(full_name, ignored);
  file.open(full_name, record_length, OpenKind::Update);
}

void make_customer_file(const std::string& dir, std::int64_t customers, std::mt19937& random) {
  RecordFile file;
  open_fresh(file, join_path(dir, kCustomerFileName), kCustomerRecordLength);
  RecordBlockWriter writer(file, 1);
  write_header(writer, kCustomerRecordLength, customers + 1);
  std::vector<std::uint8_t> record(kCustomerRecordLength);
  for (std::int64_t c = 0; c < customers; ++c) {
    std::fill(record.begin(), record.end(), ' ');
    const std::string& word = kWords[random() % kWords.size()];
    const std::string name = word + " " + kTrades[random() % kTrades.size()];
    put_text(record, customer_record::kCode, word.substr(0, 4) + std::to_string(random() % 100000));
    put_text(record, customer_record::kName, name);
    put_text(record, customer_record::kCityLine,
             padded("SPRINGDALE, OH", 25) + std::to_string(45000 + random() % 900));
    const std::string salesman = std::to_string(10 + random() % 20);
    put_text(record, customer_record::kSalesman, salesman);
    writer.append(record);
  }
  writer.flush();
  file.close();
}

void make_job_file(const std::string& dir, std::int64_t jobs, std::int64_t customers,
                   std::mt19937& random) {
  RecordFile file;
  open_fresh(file, join_path(dir, kArJobFileName), kArJobRecordLength);
  RecordBlockWriter writer(file, 1);
  write_header(writer, kArJobRecordLength, jobs * kArJobGroupSize + 1);
  std::vector<std::uint8_t> record(kArJobRecordLength);
  for (std::int64_t j = 0; j < jobs; ++j) {
    for (int r = 0; r < kArJobGroupSize; ++r) {
      std::fill(record.begin(), record.end(), ' ');
      if (r == 0) {
        put_text(record, ar_job_record::kJobNumber, std::to_string(10000 + random() % 90000));
        // One job in twenty has no customer.
        const std::int64_t customer = random() % 20 == 0 ? 0 : 2 + random() % customers;
        encode_int16(std::span<std::uint8_t>(record).subspan(ar_job_record::kCustomerRecord.offset, 2),
                     static_cast<double>(customer));
        put_text(record, ar_job_record::kText, "BENCHMARK JOB");
      }
      writer.append(record);
    }
  }
  writer.flush();
  file.close();
}

// Runs one family of passes and prints a line per pass.
void time_passes(const char* family, std::int64_t records, bool customers) {
  Clock::time_point start = Clock::now();
  double total = 0;
  auto report = [&](const sorting::PassReport& pass) {
    const Clock::time_point end = Clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    total += seconds;
    std::printf("  %-9s %8lld  pass %d  %-13s %4d runs  %8.3f s  %12.0f records/s\n", family,
                static_cast<long long>(records), pass.pass, std::string(pass.key_file).c_str(),
                pass.result.runs, seconds, static_cast<double>(pass.result.keys) / seconds);
    start = Clock::now();
  };
  if (customers) {
    sorting::build_customer_keys({report, {}});
  } else {
    sorting::build_job_keys({report, {}});
  }
  std::printf("  %-9s %8lld  all passes %28.3f s  %12.0f records/s\n", family,
              static_cast<long long>(records), total,
              static_cast<double>(records) * (customers ? 4 : 3) / total);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const std::string base = argc > 1 ? argv[1] : fs::temp_directory_path().string();
  std::string pattern = base + "/sort-benchmark-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string dir = pattern + "/";

  // The passes draw on the screen model only; no terminal is needed.
  console().set_backend(std::make_unique<ScriptedBackend>(ScriptedBackendOptions{}));
  common_block().set_text(slot::kDataPath, dir);
  common_block().set_text(slot::kNoSwapFlag, "Y");

  std::mt19937 random(20261231);
  int status = 0;
  try {
    std::printf("key passes, records per second (%u cores; files in %s)\n",
                std::thread::hardware_concurrency(), dir.c_str());
    for (std::int64_t customers : {10000, 100000}) {
      make_customer_file(dir, customers, random);
      time_passes("customers", customers, true);
    }
    for (std::int64_t jobs : {10000, 100000}) {
      make_customer_file(dir, 10000, random);
      make_job_file(dir, jobs, 10000, random);
      time_passes("jobs", jobs, false);
    }
  } catch (const ShopError& e) {
    std::fprintf(stderr, "sort_benchmark: %s (error %d)\n", e.what(), e.number());
    status = 1;
  }
  std::error_code ignored;
  fs::remove_all(pattern, ignored);
  return status;
}
