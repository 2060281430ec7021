#pragma once
// Fixtures for the key sorter's unit tests: a scratch data_path, a block that points at it, a
// console that records every key wait, a clock whose pauses take no time, and builders of
// customer files, job files and the exact bytes of key records.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/records/customer_files.h"
#include "common/records/encoding.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "records_temp_dir.h"

namespace shop::testing::sort_tests {

// Records the screen at each key wait; a hook may act meanwhile (swap the disk, say).
class KeyWaitRecorder : public ConsoleBackend {
 public:
  std::vector<std::string> key_waits;  // the screen's text at each wait
  std::function<void()> on_key_wait;

  void show(const Screen&) override {}
  int wait_key(const Screen& screen) override {
    std::string text;
    for (int r = 1; r <= Screen::kRows; ++r) text += screen.row_text(r) + "\n";
    key_waits.push_back(text);
    if (on_key_wait) on_key_wait();
    return keys::kEnter;
  }
  bool key_waiting() override { return false; }
  void set_caps_lock(bool) override {}
  void shut_down(const Screen&) override {}
};

// The four bytes of a single.
inline std::string single_bytes(double value) {
  std::string bytes(4, '\0');
  encode_single(ByteSpan(reinterpret_cast<std::uint8_t*>(bytes.data()), 4), value);
  return bytes;
}

// A key record as the sorter writes it: record number, then the key.
inline std::string key_record(std::int64_t record_number, const std::string& key) {
  return single_bytes(static_cast<double>(record_number)) + key;
}

// Record 1 of a key file or run: the count, then blanks.
inline std::string count_record(std::int64_t count, std::size_t record_length) {
  return single_bytes(static_cast<double>(count)) + std::string(record_length - 4, ' ');
}

inline std::string padded_to(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Customer {
  std::string code;
  std::string name;
  std::string zip;
  std::string salesman;  // two bytes
};

struct ArJob {
  std::int64_t first_record;  // 2, 9, 16, ...
  std::string number;
  int customer_record;
};

class SortingTest : public ::testing::Test {
 protected:
  SortingTest() { runtime_.env().set_variable("SHOP_NOW", "10:00:00"); }

  void SetUp() override {
    auto backend = std::make_unique<KeyWaitRecorder>();
    console_ = backend.get();
    console().set_backend(std::move(backend));
    common_block() = CommonBlock();
    common_block().set_number(slot::kAccessValue, 3);
    common_block().set_text(slot::kDataPath, dir_.prefix());
    common_block().set_text(slot::kNoSwapFlag, "Y");
  }
  void TearDown() override { close_all_files(); }

  // Where the data files and key files are: data_path, the fixture's own directory unless a test
  // moves it.
  std::string path(const std::string& name) const { return data_dir_ + name; }
  void use_directory(const std::string& prefix) {
    data_dir_ = prefix;
    common_block().set_text(slot::kDataPath, prefix);
  }
  std::string bytes_of(const std::string& name) const { return file_bytes(path(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  // "CUSTOMER.REC": the header record as given (padded to the record length), then the
  // customers from record 2, every byte not set a blank.
  void write_customers(const std::vector<Customer>& customers, std::string header = "") {
    if (header.empty()) {
      header = single_bytes(static_cast<double>(customers.size() + 1));
    }
    std::string file = padded_to(header, kCustomerRecordLength);
    for (const Customer& c : customers) {
      std::string record(kCustomerRecordLength, ' ');
      record.replace(customer_record::kCode.offset, 9, padded_to(c.code, 9));
      record.replace(customer_record::kName.offset, 25, padded_to(c.name, 25));
      record.replace(customer_record::kZip.offset, 9, padded_to(c.zip, 9));
      record.replace(customer_record::kSalesman.offset, 2, padded_to(c.salesman, 2));
      file += record;
    }
    write_bytes(path("CUSTOMER.REC"), file);
  }

  // "ARJOB.REC" of record_count records, blanks but for the header count and the jobs' fields.
  void write_jobs(std::int64_t record_count, const std::vector<ArJob>& jobs) {
    std::string file(static_cast<std::size_t>(record_count) * kArJobRecordLength, ' ');
    file.replace(0, 4, single_bytes(static_cast<double>(record_count)));
    for (const ArJob& j : jobs) {
      const std::size_t at = static_cast<std::size_t>(j.first_record - 1) * kArJobRecordLength;
      file.replace(at + ar_job_record::kJobNumber.offset, 8, padded_to(j.number, 8));
      std::string customer(2, '\0');
      encode_int16(ByteSpan(reinterpret_cast<std::uint8_t*>(customer.data()), 2), j.customer_record);
      file.replace(at + ar_job_record::kCustomerRecord.offset, 2, customer);
    }
    write_bytes(path("ARJOB.REC"), file);
  }

  KeyWaitRecorder& screen_log() { return *console_; }

  TestRuntime runtime_;  // pauses take no time under its key script
  RecordsTempDir dir_;
  std::string data_dir_ = dir_.prefix();
  KeyWaitRecorder* console_ = nullptr;
};

}  // namespace shop::testing::sort_tests
