#pragma once
// What the look-up list tests share: a scratch directory for the lists' files, a console whose
// keys come from a script and which keeps a picture of the screen each time the program waits
// for a key or refreshes the terminal, and writers for data and key files.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/frame/current_program.h"
#include "common/records/customer_files.h"
#include "common/records/file_handles.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "common/window_kit/window_kit.h"
#include "tests/support/scoped_env.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::testing {

// The key script ran out: the test runtime ends the program there.
using KeysRanOut = ProgramEnded;

// The 25 rows of the screen as code-page-437 bytes, 80 a row.
struct ScreenPicture {
  std::vector<std::string> rows;
  int open_files = 0;  // record files open under the handles at that moment

  // The text at a screen place (row and column from 1).
  std::string at(int row, int column, std::size_t length) const {
    return rows[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                          length);
  }
  bool shows(const std::string& text) const {
    for (const std::string& row : rows) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string text() const {
    std::string all;
    for (const std::string& row : rows) all += row + "\n";
    return all;
  }
};

inline int open_file_handles() {
  int open = 0;
  for (int n = 1; n <= kMaxFileHandles; ++n) open += file_handle(n).is_open() ? 1 : 0;
  return open;
}

inline ScreenPicture picture_of(const Screen& screen) {
  ScreenPicture picture;
  for (int r = 1; r <= Screen::kRows; ++r) picture.rows.push_back(screen.row_bytes(r));
  picture.open_files = open_file_handles();
  return picture;
}

class RecordingBackend : public ConsoleBackend {
 public:
  explicit RecordingBackend(const std::string& keys) : scripted_(options_for(keys)) {}

  void show(const Screen& screen) override { shown.push_back(picture_of(screen)); }
  int wait_key(const Screen& screen) override {
    waits.push_back(picture_of(screen));
    return scripted_.wait_key(screen);
  }
  bool key_waiting() override { return false; }
  void set_caps_lock(bool) override {}
  void shut_down(const Screen&) override {}

  std::vector<ScreenPicture> waits;  // one a key read
  std::vector<ScreenPicture> shown;  // one a refresh (every key read refreshes first)

 private:
  static ScriptedBackendOptions options_for(const std::string& keys) {
    ScriptedBackendOptions options;
    options.keys = keys;
    return options;
  }
  ScriptedBackend scripted_;
};

class LookupsTest : public ::testing::Test {
 protected:
  // Under the test runtime's key script pauses take no time.
  TestRuntime runtime_;

  void SetUp() override {
    wk_initialise(4);
    wk_reset_windows();
    console().screen().set_colors(7, 0);
    console().screen().clear();
    set_current_program(ProgramId::kFendrima);
    common_block().set_text(slot::kDataPath, dir_.prefix());
    common_block().set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    use_keys("");
  }
  void TearDown() override { close_all_files(); }

  // Keys for what follows; the back end keeps the pictures of the screen.
  RecordingBackend& use_keys(const std::string& keys) {
    auto backend = std::make_unique<RecordingBackend>(keys);
    backend_ = backend.get();
    console().set_backend(std::move(backend));
    return *backend_;
  }
  RecordingBackend& console_log() { return *backend_; }

  const std::string& dir() const { return dir_.prefix(); }
  std::string file(const std::string& name) const { return dir_.file(name); }

  struct TextField {
    Field field;
    std::string text;
  };
  using TextRecord = std::vector<TextField>;

  // Writes the records from record 2 on (record 1 blank unless `header` sets its fields); each
  // record blanks but for its fields.
  static void write_records(const std::string& path, std::size_t record_length,
                            const std::vector<TextRecord>& records,
                            const TextRecord& header = {}) {
    RecordFile f;
    f.open(path, record_length, OpenKind::Update);
    auto put = [&](const TextRecord& fields, std::int64_t n) {
      std::fill(f.buffer().begin(), f.buffer().end(), ' ');
      for (const TextField& t : fields) f.set_text(t.field, t.text);
      f.write(n);
    };
    put(header, 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
      put(records[i], static_cast<std::int64_t>(i) + 2);
    }
    f.close();
  }

  struct KeyRecord {
    std::int64_t record;
    std::string key;
  };

  // A key file: count (default: keys + 1) in record 1, the keys from record 2 as given.
  static void write_key_file(const std::string& path, const KeyFileLayout& layout,
                             const std::vector<KeyRecord>& keys,
                             std::optional<std::int64_t> count = std::nullopt) {
    RecordFile f;
    f.open(path, layout.record_length, OpenKind::Update);
    set_key_count_record(f, layout, count.value_or(static_cast<std::int64_t>(keys.size()) + 1));
    f.write(1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      set_key_record(f, layout, keys[i].record, keys[i].key);
      f.write(static_cast<std::int64_t>(i) + 2);
    }
    f.close();
  }

  struct Customer {
    std::string code;
    std::string name;
    std::string zip;
  };

  // "CUSTOMER.REC" with its count in record 1 and the customers from record 2.
  void write_customers(const std::vector<Customer>& customers) const {
    std::vector<TextRecord> records;
    for (const Customer& c : customers) {
      records.push_back({{customer_record::kCode, c.code},
                         {customer_record::kName, c.name},
                         {customer_record::kZip, c.zip}});
    }
    write_records(file("CUSTOMER.REC"), kCustomerRecordLength, records);
    RecordFile f;
    f.open(file("CUSTOMER.REC"), kCustomerRecordLength, OpenKind::Update);
    f.read(1);
    f.set_single(data_file_header::kRecordCount, static_cast<double>(customers.size() + 1));
    f.write(1);
    f.close();
  }

 private:
  RecordsTempDir dir_;
  RecordingBackend* backend_ = nullptr;
};

}  // namespace shop::testing
