// fuzz-seeds DEMO_SHOP OUT: writes the seed corpus of every fuzz target into OUT/<target>/, from
// the files of a demo shop (made by make-demo-shop) and a few texts of each kind the shop's files
// do not hold (key scripts, patterns, typed numbers). The seeds move with the demo shop, so they
// hold the records as the suite writes them today.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/block/carrier.h"
#include "common/records/customer_files.h"
#include "common/records/daily_entry_record.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "common/settings/settings.h"
#include "estimating/estimate_work_file.h"
#include "scheduling/lundari/maintenance_record.h"
#include "standins/capacity_table.h"
#include "common/block/costing_rates_file.h"
#include "tests/fuzz/file_kinds.h"

namespace {

namespace fs = std::filesystem;
using namespace shop;

using Bytes = std::string;

class Seeds {
 public:
  Seeds(fs::path demo, fs::path out) : demo_(std::move(demo)), out_(std::move(out)) {}

  // A demo file's bytes, its name found in any letter case; nothing when the shop lacks it.
  std::optional<Bytes> demo_file(std::string_view name) const {
    const std::string path = join_path(demo_.string() + "/", name);
    if (!file_exists(path)) return std::nullopt;
    std::ifstream in(resolve_file_name(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  void add(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(out_ / target);
    std::ofstream(out_ / target / name, std::ios::binary) << bytes;
  }

  // The demo's file of this kind, behind the byte that picks the kind.
  template <class Kinds>
  void add_kinds(const std::string& target, const Kinds& kinds) {
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
      if (auto bytes = demo_file(kinds[i].name)) {
        add(target, std::string(kinds[i].name), Bytes(1, static_cast<char>(i)) + *bytes);
      }
    }
  }

  // The demo's file as it stands, when the shop has it.
  void add_demo_file(const std::string& target, std::string_view name) {
    if (auto bytes = demo_file(name)) add(target, std::string(name), *bytes);
  }

  const fs::path& out() const { return out_; }

 private:
  fs::path demo_;
  fs::path out_;
};

Bytes double_bytes(double value) {
  Bytes bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

void add_texts(Seeds& seeds, const std::string& target, std::initializer_list<const char*> texts) {
  int n = 0;
  for (const char* text : texts) seeds.add(target, "seed" + std::to_string(++n), text);
}

void add_numbers(Seeds& seeds) {
  const double values[] = {0, 1, -0.5, 2.675, 12, 1234567.8, 12345678, 1e-8, 1e17, -1e38};
  const char* patterns[] = {"###.##", "#.##", "$$#,###.##", "**$#.##", "+##.#", "##.##-", "####"};
  int n = 0;
  for (double value : values) {
    seeds.add("free_format", "seed" + std::to_string(++n), double_bytes(value));
    for (const char* pattern : patterns) {
      for (char precision : {'\0', '\1'}) {
        seeds.add("number_pattern", "seed" + std::to_string(++n),
                  double_bytes(value) + precision + pattern);
      }
    }
  }
  for (const char* target : {"typed_number", "leading_number", "number_text", "job_number_key"}) {
    add_texts(seeds, target, {"12", " -1,234.50", ".25", "+3E2", "1.5D-3", "12AB", "8.6", "-",
                              "1234.1", "-1234.15"});
  }
}

// Box-label masks, and paths typed at the look-ups' path prompt.
void add_masks_and_paths(Seeds& seeds) {
  const double values[] = {0, 0.05, 5000, 15000, 1234567.891, -42.5, 1e20};
  const char* masks[] = {"#####", "##,###.##", "QTY: ######", "#.## LBS", "$###,###.##", "BOX ## OF ##"};
  int n = 0;
  for (double value : values) {
    for (const char* mask : masks) seeds.add("format_number", "seed" + std::to_string(++n), double_bytes(value) + mask);
  }
  add_texts(seeds, "search_path", {"A", "C:", "C:DATA", "C:\\QUOTES\\", "\\OLD\\QUOTES", "quotes/OLD",
                                   "..\\OLD", "AB:CD", "/SRV//SHOP"});
}

void add_key_scripts(Seeds& seeds) {
  add_texts(seeds, "key_script",
            {"1{ENTER}", "ABC{BS}{TAB}{ESC}\n{F1}{F10}", "{UP}{DOWN}{LEFT}{RIGHT}{HOME}{END}",
             "{PGUP}{PGDN}{INS}{DEL}{{x", "{CHR 27}{CHR 255}{CHR 1}\r\nY"});
}

void add_settings_and_carrier(Seeds& seeds) {
  const std::optional<Bytes> ini = seeds.demo_file("shop.ini");
  if (!ini) return;
  seeds.add("settings", "shop.ini", *ini);
  const CommonBlock block = block_from_settings(parse_settings(*ini, "shop.ini"));
  Screen screen;
  screen.set_colors(7, 1);
  screen.clear();
  screen.print_at(1, 28, block.firm_heading());
  fs::create_directories(seeds.out() / "carrier");
  write_carrier((seeds.out() / "carrier" / "with_screen").string(), block, &screen);
  write_carrier((seeds.out() / "carrier" / "without_screen").string(), block, nullptr);
}

void add_job_files(Seeds& seeds) {
  if (std::optional<Bytes> jobs = seeds.demo_file(kJobFileName)) {
    seeds.add("job_group", std::string(kJobFileName), *jobs);
    // Each group alone behind a file header that counts it.
    const std::size_t group_bytes = kJobGroupSize * kJobFileRecordLength;
    for (std::size_t at = kJobFileRecordLength, n = 1; at + group_bytes <= jobs->size();
         at += group_bytes, ++n) {
      Bytes file = jobs->substr(0, kJobFileRecordLength) + jobs->substr(at, group_bytes);
      estimate_file_header::kRecordCount.write(
          ByteSpan(reinterpret_cast<std::uint8_t*>(file.data()), file.size()),
          static_cast<double>(kFirstGroupRecord + kJobGroupSize - 1));
      seeds.add("job_group", "group" + std::to_string(n), file);
    }
    // Each record of the job file for the record tables, behind its place in its group as the
    // byte that picks the table (the fuzzer tries the other tables on it too).
    for (std::size_t at = 0, n = 0; at + kJobFileRecordLength <= jobs->size();
         at += kJobFileRecordLength, ++n) {
      if (n == 0) continue;  // the file header
      const char place = static_cast<char>((n - 1) % kJobGroupSize);
      seeds.add("record_tables", "record" + std::to_string(n + 1),
                place + jobs->substr(at, kJobFileRecordLength));
    }
  }
  // A fresh estimate, as the estimate start writes it.
  fs::create_directories(seeds.out() / "work_file");
  const fs::path work = seeds.out() / "work_file" / std::string(kWorkFileName);
  RecordFile work_file;
  work_file.open(work.string(), kJobFileRecordLength, OpenKind::Update);
  estimating::write_fresh_estimate(work_file);
}

// A few daily entries of hours and of items, or the demo shop's own when it has them.
void add_daily_entries(Seeds& seeds) {
  if (std::optional<Bytes> entries = seeds.demo_file(kDailyEntryFileName)) {
    seeds.add("daily_entries", std::string(kDailyEntryFileName), *entries);
    return;
  }
  const DailyEntryRecord booked[] = {
      {entry_flag::kNotBilled, 12340, 7, 1001.12, 500, 2.5, 0.75, 61.25},
      {entry_flag::kNotBilled, 12341, 7, 163.5, 2000, 0, 0, 84},
      {entry_flag::kPosted, 12350, 9, 160, 1, 35, 0, 35},
  };
  Bytes file(kDailyEntryRecordLength * (1 + std::size(booked)), '\0');
  const auto record = [&](std::size_t n) {
    return ByteSpan(reinterpret_cast<std::uint8_t*>(file.data()) + n * kDailyEntryRecordLength,
                    kDailyEntryRecordLength);
  };
  daily_entry_header::kEntryCount.write(record(0), static_cast<double>(std::size(booked)));
  for (std::size_t i = 0; i < std::size(booked); ++i) kDailyEntryTable.save(booked[i], record(i + 1));
  seeds.add("daily_entries", std::string(kDailyEntryFileName), file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz-seeds DEMO_SHOP OUT\n");
    return 2;
  }
  try {
    Seeds seeds(argv[1], argv[2]);
    add_settings_and_carrier(seeds);
    add_key_scripts(seeds);
    add_numbers(seeds);
    add_job_files(seeds);
    add_daily_entries(seeds);
    seeds.add_kinds("customer_files", fuzz::kDataFiles);
    seeds.add_kinds("key_file", fuzz::kKeyFiles);
    seeds.add_kinds("estimate_tables", fuzz::kEstimateTables);
    seeds.add_kinds("cost_center_tables", fuzz::kCostCenterTables);
    seeds.add_kinds("schedule_files", fuzz::kScheduleFiles);
    seeds.add_kinds("activity_tables", fuzz::kActivityTables);
    seeds.add_kinds("paper_inventory", fuzz::kInventoryFiles);
    seeds.add_kinds("quote_files", fuzz::kQuoteFiles);
    seeds.add_kinds("tally_files", fuzz::kTallyFiles);
    seeds.add_demo_file("maintenance_file", lundari::maintenance_record::kFileName);
    seeds.add_demo_file("status_report", kJobFileName);
    seeds.add_demo_file("costing_rates", kCostingRatesFileName);
    seeds.add_demo_file("capacity_table", standins::kCapacityTableFile);
    add_masks_and_paths(seeds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz-seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
