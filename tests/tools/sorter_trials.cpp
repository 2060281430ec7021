// The key sorter against kills and against a second sorter, program against program:
//   sorter_trials VOMIREK [--kills N] [--pairs N] [--seed S] [--customers N] [--jobs N]
// A shop is sorted once (its earlier state), then its customer and job files change. Each kill
// trial starts VOMIREK on a fresh copy of that shop for the customers or the jobs, kills it
// (SIGKILL) at a random moment of a clean run's length, checks that every key file is whole
// (the earlier one or the new one, byte for byte), runs VOMIREK again and checks that every file
// of the shop is then exactly what a clean run leaves. Each pair trial starts a second VOMIREK on
// the same shop at a random moment of the first one's run: the second must be refused with error
// 70 (or find the first finished) and the shop must end exactly as after a clean run. Prints the
// figures; exits 1 when any trial fails. The shops are made under the system's temporary
// directory and removed afterwards.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/records/customer_files.h"
#include "common/records/encoding.h"
#include "common/settings/settings.h"
#include "tests/tools/trial_support.h"

extern char** environ;

namespace {

using namespace shop;
using namespace shop::trials;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> kCustomerKeyFiles = {"CUSTKEY.REC", "CUSTSM.REC", "CUSTZIP.REC",
                                                    "CUSTAKEY.REC"};
const std::vector<std::string> kJobKeyFiles = {"JOBKEY.REC", "JOBCKEY.REC", "JOBAKEY.REC"};

// The text into the field, blank-padded.
void put(std::string& record, Field field, const std::string& text) {
  for (std::size_t i = 0; i < field.width; ++i) {
    record[field.offset + i] = i < text.size() ? text[i] : ' ';
  }
}

std::string single(double value) {
  std::string bytes(4, '\0');
  encode_single(ByteSpan(reinterpret_cast<std::uint8_t*>(bytes.data()), 4), value);
  return bytes;
}

// Customer and job files with many equal keys.
void write_shop(const fs::path& dir, int customers, int jobs, std::uint32_t seed) {
  std::mt19937 random(seed);
  const std::vector<std::string> names = {"MAPLE LEAF BAKERY", "ACORN INSURANCE", "BLUE JAY DINER",
                                          "CORNER FLORIST", "ZENITH MOTORS"};
  std::string file(kCustomerRecordLength, ' ');
  file.replace(0, 4, single(customers + 1));
  for (int c = 0; c < customers; ++c) {
    std::string record(kCustomerRecordLength, ' ');
    char code[16];
    std::snprintf(code, sizeof code, "C%u", static_cast<unsigned>(random() % 5000));
    put(record, customer_record::kCode, code);
    put(record, customer_record::kName, names[random() % names.size()]);
    put(record, customer_record::kZip, std::to_string(45000 + random() % 300));
    put(record, customer_record::kSalesman, std::to_string(10 + random() % 20));
    file += record;
  }
  write_file(dir / "CUSTOMER.REC", file);

  file.assign(kArJobRecordLength, ' ');
  file.replace(0, 4, single(jobs * 7 + 1));
  for (int j = 0; j < jobs; ++j) {
    std::string first(kArJobRecordLength, ' ');
    put(first, ar_job_record::kJobNumber, std::to_string(30000 + random() % 20000));
    std::string customer(2, '\0');
    const int number = random() % 20 == 0 ? 0 : 2 + static_cast<int>(random() % std::min(customers, 30000));
    encode_int16(ByteSpan(reinterpret_cast<std::uint8_t*>(customer.data()), 2), number);
    first.replace(ar_job_record::kCustomerRecord.offset, 2, customer);
    file += first + std::string(6 * kArJobRecordLength, ' ');
  }
  write_file(dir / "ARJOB.REC", file);
}

struct Run {
  pid_t pid = -1;
  fs::path screens;
};

class Trials {
 public:
  Trials(std::string sorter, fs::path base) : sorter_(std::move(sorter)), base_(std::move(base)) {
    // VOMIREK hands over to this when it is done.
    write_file(base_ / "DONE", "#!/bin/sh\nexit 0\n");
    fs::permissions(base_ / "DONE", fs::perms::owner_all);
    write_file(base_ / "keys.txt", "");
  }

  // Starts VOMIREK on the shop in dir, sorting the customers or the jobs.
  Run start(const fs::path& dir, bool customers, const std::string& name) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, kDefaultAccessValue);
    block.set_text(slot::kProgramPath, base_.string() + "/");
    block.set_text(slot::kDataPath, dir.string() + "/");
    block.set_text(slot::kNoSwapFlag, "Y");
    block.set_number(slot::kSortSelector, customers ? 1 : 2);
    block.set_text(slot::kNextProgram, "DONE");
    const fs::path carrier = base_ / (name + ".carrier");
    write_carrier(carrier.string(), block, nullptr);

    Run run;
    run.screens = base_ / (name + ".screens");
    fs::remove(run.screens);
    std::vector<std::string> env = {"SHOP_BLOCK=" + carrier.string(), "SHOP_HANDOVER=1",
                                    "SHOP_KEYS=" + (base_ / "keys.txt").string(),
                                    "SHOP_SCREENS=" + run.screens.string(),
                                    "SHOP_TODAY=2026-12-31", "SHOP_NOW=09:30:00",
                                    "PATH=/usr/bin:/bin"};
    run.pid = start_program(sorter_, "VOMIREK", env, false);
    return run;
  }

  static int wait(const Run& run) { return wait_for(run.pid); }

  static bool refused_as_locked(const Run& run) {
    return read_file(run.screens).find(" ERROR  70  IN LINE") != std::string::npos;
  }

  // A fresh copy of the files in a directory of its own.
  fs::path copy_of(const Files& files, const std::string& name) {
    lay_out(files, base_ / name);
    return base_ / name;
  }

 private:
  std::string sorter_;
  fs::path base_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s VOMIREK [--kills N] [--pairs N] [--seed S] [--customers N] [--jobs N]\n", argv[0]);
    return 2;
  }
  const int kills = int_option(argc, argv, "--kills", 100);
  const int pairs = int_option(argc, argv, "--pairs", 40);
  const int customers = int_option(argc, argv, "--customers", 10000);
  const int jobs = int_option(argc, argv, "--jobs", 6000);
  std::mt19937 random(static_cast<std::uint32_t>(int_option(argc, argv, "--seed", 2026)));

  const fs::path base = make_scratch_directory("sorter-trials");
  if (base.empty()) return 1;
  int failures = 0;
  try {
    Trials trials(fs::absolute(argv[1]).string(), base);

    // The earlier state, sorted; then the files change.
    const fs::path earlier = base / "earlier";
    fs::create_directory(earlier);
    write_shop(earlier, customers / 2, jobs / 2, 1);
    for (bool family : {true, false}) {
      if (Trials::wait(trials.start(earlier, family, "earlier")) != 0) throw std::runtime_error("the earlier sort failed");
    }
    write_shop(earlier, customers, jobs, 2);
    const Files start = files_of(earlier);

    // What a clean run leaves, and how long it takes, for each family.
    std::map<bool, Files> clean;
    std::map<bool, double> clean_seconds;
    for (bool family : {true, false}) {
      const fs::path dir = trials.copy_of(start, "clean");
      const Clock::time_point began = Clock::now();
      if (Trials::wait(trials.start(dir, family, "clean")) != 0) throw std::runtime_error("a clean sort failed");
      clean_seconds[family] = std::chrono::duration<double>(Clock::now() - began).count();
      clean[family] = files_of(dir);
    }
    std::printf("sorter trials: %d customers, %d jobs; a clean run takes %.3f s (customers), %.3f s (jobs)\n",
                customers, jobs, clean_seconds[true], clean_seconds[false]);

    int killed = 0;
    int whole = 0;
    int identical = 0;
    for (int t = 0; t < kills; ++t) {
      const bool family = t % 2 == 0;
      const fs::path dir = trials.copy_of(start, "trial");
      // Moments within a clean run's length: the sorter is started, sorting or handing over.
      std::uniform_real_distribution<double> moment(0, clean_seconds[family]);
      const Run run = trials.start(dir, family, "killed");
      std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
      ::kill(run.pid, SIGKILL);
      if (Trials::wait(run) == 128 + SIGKILL) ++killed;

      // Every key file as it was or as a clean run leaves it, not a mixture.
      bool all_whole = true;
      const Files after_kill = files_of(dir);
      for (const std::string& name : family ? kCustomerKeyFiles : kJobKeyFiles) {
        const auto found = after_kill.find(name);
        const std::string bytes = found == after_kill.end() ? "" : found->second;
        if (bytes != start.at(name) && bytes != clean[family].at(name)) all_whole = false;
      }
      if (all_whole) ++whole;
      const bool rerun_ok = Trials::wait(trials.start(dir, family, "rerun")) == 0;
      const bool same_as_clean = rerun_ok && files_of(dir) == clean[family];
      if (same_as_clean) ++identical;
      if (!all_whole || !same_as_clean) {
        ++failures;
        std::printf("  kill trial %d (%s): %s%s\n", t + 1, family ? "customers" : "jobs",
                    all_whole ? "" : "a key file was left torn; ",
                    rerun_ok ? "the rerun's files differ from a clean run's" : "the rerun failed");
      }
    }
    std::printf("kill trials: %d, killed mid-run %d; key files whole after the kill %d of %d; "
                "rerun identical to a clean run %d of %d\n",
                kills, killed, whole, kills, identical, kills);

    int refused = 0;
    int apart = 0;
    for (int t = 0; t < pairs; ++t) {
      const bool family = t % 2 == 0;
      const fs::path dir = trials.copy_of(start, "pair");
      std::uniform_real_distribution<double> moment(0, clean_seconds[family]);
      const Run first = trials.start(dir, family, "first");
      std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
      const Run second = trials.start(dir, family, "second");
      const int first_status = Trials::wait(first);
      const int second_status = Trials::wait(second);
      const bool same_as_clean = files_of(dir) == clean[family];
      const bool one_refused =
          (first_status == 0 && second_status == 1 && Trials::refused_as_locked(second)) ||
          (second_status == 0 && first_status == 1 && Trials::refused_as_locked(first));
      if (one_refused && same_as_clean) {
        ++refused;
      } else if (first_status == 0 && second_status == 0 && same_as_clean) {
        ++apart;  // the second began after the first had finished
      } else {
        ++failures;
        std::printf("  pair trial %d (%s): first ended %d, second %d, %s\n", t + 1,
                    family ? "customers" : "jobs", first_status, second_status,
                    same_as_clean ? "files as a clean run's" : "files differ from a clean run's");
      }
    }
    std::printf("two-sorter trials: %d; overlapping and one refused cleanly with error 70: %d; "
                "not overlapping: %d; failed: %d\n",
                pairs, refused, apart, pairs - refused - apart);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sorter_trials: %s\n", e.what());
    failures = 1;
  }
  std::error_code ignored;
  fs::remove_all(base, ignored);
  return failures == 0 ? 0 : 1;
}
