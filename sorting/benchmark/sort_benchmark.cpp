// sort_benchmark [DIR]: times the key passes over generated files of 100,000 and 1,000,000
// customers and of 100,000 and 1,000,000 jobs, and beside each pass `LC_ALL=C sort` putting the
// same key fields in the same order (their extraction from the data file included). Prints per
// pass the sorter's time, sort's time and their ratio, the bytes the sorter wrote against the
// key file's size, and the memory it held; then the totals and the growth from 100,000 to
// 1,000,000 records. The passes run in a child process of their own, so that its written bytes
// (wchar of /proc/self/io) and peak resident memory are the sorter's alone. The files are made
// in a fresh directory under DIR (default: the system's temporary directory), removed afterwards.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/error/shop_error.h"
#include "common/records/customer_files.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/record_block_stream.h"
#include "common/records/record_file.h"
#include "sorting/key_passes.h"

extern char** environ;

namespace {

using namespace shop;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---- The generated shop: names and codes from small vocabularies, so that equal keys occur
// as in a real shop.

const std::vector<std::string> kWords = {
    "MAPLE", "ACORN", "RIVERSIDE", "BLUE JAY", "CORNER", "HILLTOP", "SUMMIT", "OAK", "PINE",
    "CEDAR", "VALLEY", "LAKESIDE", "NORTH", "SOUTH", "EAST", "WEST", "UNITED", "FIRST",
    "CITY", "COUNTY", "FAMILY", "MODERN", "CLASSIC", "GOLDEN"};
const std::vector<std::string> kTrades = {
    "BAKERY", "INSURANCE", "DENTAL GROUP", "ATHLETIC CLUB", "CHURCH", "REALTY", "MOTORS",
    "HARDWARE", "FLORIST", "LAW OFFICE", "PHARMACY", "SCHOOL", "DINER", "PRINTERS"};

// Customer record numbers fit the job record's 2-byte integer.
constexpr std::int64_t kHighestJobCustomer = 32767;

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void put_text(std::vector<std::uint8_t>& record, Field field, const std::string& text) {
  encode_text(std::span<std::uint8_t>(record).subspan(field.offset, field.width), text);
}

// A fresh file of the name, header record first: an earlier, longer one would keep its tail.
void write_file(const std::string& full_name, std::size_t record_length, std::int64_t records,
                const std::function<void(std::int64_t, std::vector<std::uint8_t>&)>& fill) {
  std::error_code ignored;
  std::filesystem::remove(full_name, ignored);
  RecordFile file;
  file.open(full_name, record_length, OpenKind::Update);
  RecordBlockWriter writer(file, 1);
  std::vector<std::uint8_t> record(record_length);
  std::fill(record.begin(), record.end(), ' ');
  // The count includes this header record: 100,000 customers give 100,001. A 4-byte single holds
  // whole numbers exactly up to 16,777,216, well above the 7,000,001 records of the largest job
  // file.
  encode_single(std::span<std::uint8_t>(record).first(4), static_cast<double>(records));
  encode_single(std::span<std::uint8_t>(record).subspan(24, 4), 5);
  writer.append(record);
  for (std::int64_t r = 2; r <= records; ++r) {
    // The same buffer serves all records, so without the blanks a field that fill leaves alone
    // would repeat the previous record's bytes.
    std::fill(record.begin(), record.end(), ' ');
    fill(r, record);
    writer.append(record);
  }
  writer.flush();
}

void make_customer_file(const std::string& dir, std::int64_t customers, std::mt19937& random) {
  write_file(join_path(dir, kCustomerFileName), kCustomerRecordLength, customers + 1,
             [&](std::int64_t, std::vector<std::uint8_t>& record) {
               const std::string& word = kWords[random() % kWords.size()];
               // Four letters at most and five digits at most keep within the code's 9 characters;
               // "OAK" with 7 gives "OAK7".
               put_text(record, customer_record::kCode, word.substr(0, 4) + std::to_string(random() % 100000));
               put_text(record, customer_record::kName, word + " " + kTrades[random() % kTrades.size()]);
               // Padding to 25 puts the number at character 26, whatever the town's length. Its
               // 900 values, 45000 to 45899, make equal keys common.
               put_text(record, customer_record::kCityLine,
                        padded("SPRINGDALE, OH", 25) + std::to_string(45000 + random() % 900));
               put_text(record, customer_record::kSalesman, std::to_string(10 + random() % 20));
             });
}

void make_job_file(const std::string& dir, std::int64_t jobs, std::int64_t customers,
                   std::mt19937& random) {
  // The highest customer record a job may name: the first customer is in record 2, so 100,000
  // customers end at record 100,001, and the limit brings that down to 32767. The draws below then
  // give 2 to 32767, or 0 for no customer.
  const std::int64_t highest = std::min(customers + 1, kHighestJobCustomer);
  write_file(join_path(dir, kArJobFileName), kArJobRecordLength, jobs * kArJobGroupSize + 1,
             [&](std::int64_t r, std::vector<std::uint8_t>& record) {
               // Job headers stand at records 2, 9, 16 and so on; the other records go out as the
               // blanks write_file put in the buffer.
               if ((r - 2) % kArJobGroupSize != 0) return;  // the job's other six records
               // There are 90,000 possible numbers for up to 1,000,000 jobs, so that a number then
               // comes up about 11 times and the job number pass meets equal keys too.
               put_text(record, ar_job_record::kJobNumber, std::to_string(10000 + random() % 90000));
               // One job in twenty has no customer.
               const std::int64_t customer = random() % 20 == 0 ? 0 : 2 + random() % (highest - 1);
               ar_job_record::kCustomerRecord.write(record, static_cast<double>(customer));
               put_text(record, ar_job_record::kText, "BENCHMARK JOB");
             });
}

// ---- The sorter's side: the passes in a child process.

struct PassFigures {
  int pass = 0;
  std::string key_file;
  double seconds = 0;
  std::uint64_t bytes_written = 0;  // by the process during the pass
  std::size_t engine_memory = 0;    // runs and buffers the pass held at most
  long peak_resident_kib = 0;       // of the whole process, so far
  int runs = 0;
  int spills = 0;
};

// Reads name and value pairs up to "wchar:", the bytes handed to write calls, whether or not they
// reached the disk. Without the file or the entry the answer is 0.
std::uint64_t bytes_written_so_far() {
  std::ifstream io("/proc/self/io");
  std::string name;
  std::uint64_t value = 0;
  while (io >> name >> value) {
    if (name == "wchar:") return value;
  }
  return 0;
}

// Linux gives ru_maxrss in KiB. It is a high-water mark: it does not fall between passes, so a
// later pass shows at least the figure of the one before.
long peak_resident_kib() {
  struct rusage usage;
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs one family of passes in a child process; returns the figures of each pass.
std::vector<PassFigures> time_sorter(const std::string& dir, bool customers) {
  // Text waiting in stdout's buffer would be copied into the child by fork and could come out
  // twice.
  std::fflush(stdout);
  int to_parent[2];
  if (::pipe(to_parent) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(to_parent[0]);
    int status = 0;
    try {
      // The passes draw on the screen model only; no terminal is needed.
      console().set_backend(std::make_unique<ScriptedBackend>(ScriptedBackendOptions{}));
      common_block().set_text(slot::kDataPath, dir);
      common_block().set_text(slot::kNoSwapFlag, "Y");
      // Started after the console and the block are set up, so the first pass is not charged for
      // them.
      Clock::time_point start = Clock::now();
      std::uint64_t written = bytes_written_so_far();
      sorting::SortOptions options;
      options.finished = [&](const sorting::PassReport& report) {
        PassFigures f;
        f.pass = report.pass;
        const std::string name(report.key_file);
        f.seconds = seconds_since(start);
        const std::uint64_t now_written = bytes_written_so_far();
        f.bytes_written = now_written - written;
        f.engine_memory = report.result.peak_memory;
        f.peak_resident_kib = peak_resident_kib();
        f.runs = report.result.runs;
        f.spills = report.result.spills;
        char line[256];
        const int n = std::snprintf(line, sizeof line, "%d %s %.6f %llu %zu %ld %d %d\n", f.pass,
                                    name.c_str(), f.seconds,
                                    static_cast<unsigned long long>(f.bytes_written),
                                    f.engine_memory, f.peak_resident_kib, f.runs, f.spills);
        // A write that does not take the whole line ends the child with status 3, which
        // time_sorter turns into an exception.
        if (::write(to_parent[1], line, static_cast<std::size_t>(n)) != n) std::_Exit(3);
        // Read again after the pipe write, and the clock restarted last, so that reporting one
        // pass is not counted in the next.
        written = bytes_written_so_far();
        start = Clock::now();
      };
      customers ? sorting::build_customer_keys(options) : sorting::build_job_keys(options);
    } catch (const ShopError& e) {
      std::fprintf(stderr, "sort_benchmark: %s (error %d)\n", e.what(), e.number());
      status = 1;
    }
    // The child must end in these two lines. Returning would carry on with the parent's code in a
    // second process, down to main's removal of the files. _Exit need not flush any stream, hence
    // the fflush before it.
    std::fflush(stderr);
    std::_Exit(status);
  }
  ::close(to_parent[1]);
  std::string text;
  char buffer[4096];
  // read gives 0 once no writer is left, which is why the parent has closed its own copy of the
  // write end. Waiting for the child comes after: with a full pipe and no reader the child could
  // not finish.
  for (ssize_t n; (n = ::read(to_parent[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(to_parent[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the passes failed");

  std::vector<PassFigures> passes;
  std::istringstream lines(text);
  PassFigures f;
  unsigned long long bytes = 0;
  // Takes back the fields in the order the child's snprintf wrote them; the two lists must change
  // together. The key file's name is read as one word, so it may hold no blanks.
  while (lines >> f.pass >> f.key_file >> f.seconds >> bytes >> f.engine_memory >>
         f.peak_resident_kib >> f.runs >> f.spills) {
    f.bytes_written = bytes;
    passes.push_back(f);
  }
  return passes;
}

// ---- The comparison: the same key fields through `LC_ALL=C sort`.

// Appends the key of a record, as the pass builds it, to the line being extracted.
struct ExtractedPass {
  bool jobs;
  std::function<void(std::span<const std::uint8_t>, std::string&)> append_key;
};

// Takes the field's full width, trailing blanks included, so that all keys of a pass are equally
// long and the record number starts at one place.
void append_field(std::span<const std::uint8_t> record, Field f, std::string& out) {
  out.append(reinterpret_cast<const char*>(record.data()) + f.offset, f.width);
}

// The customers' codes and names, read once, for the job keys.
struct CustomerFields {
  // Slot 0 is filled with blanks, so record 3's code is at byte 27 without any correction for
  // records counted from 1.
  std::string codes;  // record r at r x 9
  std::string names;  // record r at r x 25
  std::int64_t records = 0;
  void append_part(std::span<const std::uint8_t> job, bool name, std::string& out) const {
    const std::int16_t c = ar_job_record::kCustomerRecord.read(job);
    const std::size_t width = name ? customer_record::kName.width : customer_record::kCode.width;
    // Record 1 is the header and 0 means no customer; both, and numbers past the table, give
    // blanks of the same width. Such jobs sort ahead of those with a code or name.
    if (c < 2 || c > records) {
      out.append(width, ' ');
    } else {
      out.append((name ? names : codes).data() + static_cast<std::size_t>(c) * width, width);
    }
  }
};

std::vector<ExtractedPass> extracted_passes(bool jobs, const CustomerFields* customers) {
  using namespace customer_record;
  // The order of the rows is the order of the passes, since run_family indexes them by pass
  // number: code, salesman and name, zip, name.
  if (!jobs) {
    return {{false, [](auto c, std::string& out) { append_field(c, kCode, out); }},
            {false, [](auto c, std::string& out) { append_field(c, kSalesman, out); append_field(c, kName, out); }},
            {false, [](auto c, std::string& out) { append_field(c, kZip, out); }},
            {false, [](auto c, std::string& out) { append_field(c, kName, out); }}};
  }
  const Field number = ar_job_record::kJobNumber;
  // The lambdas keep the pointer, not the table, which is still empty now; time_sort's prepare
  // fills it before the first use.
  return {{true, [=](auto j, std::string& out) { append_field(j, number, out); }},
          {true, [=](auto j, std::string& out) { customers->append_part(j, false, out); append_field(j, number, out); }},
          {true, [=](auto j, std::string& out) { customers->append_part(j, true, out); append_field(j, number, out); }}};
}

// A blank and the record number in eight digits, then the line end.
void append_record_number(std::int64_t r, std::string& out) {
  // Filled from the right: 123 becomes " 00000123". With leading zeros the byte order is the
  // number order, so sort puts equal keys in record order. Eight digits are enough for the
  // 7,000,001 records at most; a longer number would lose its front digits.
  char digits[10] = {' ', '0', '0', '0', '0', '0', '0', '0', '0', '\n'};
  for (int i = 8; i >= 1 && r > 0; --i, r /= 10) digits[i] = static_cast<char>('0' + r % 10);
  out.append(digits, sizeof digits);
}

// Streams "key record-number" lines of every record the pass keys into `sort`, whose output
// goes to sorted_file; returns the seconds from the first record read to sort's end.
double time_sort(const std::string& data_file, std::size_t record_length, const ExtractedPass& pass,
                 const std::function<void()>& prepare, const std::string& sorted_file) {
  // Loading the customers counts as part of the extraction, so the clock starts before prepare.
  const Clock::time_point start = Clock::now();
  if (prepare) prepare();
  int to_sort[2];
  // Without O_CLOEXEC sort would inherit the write end too and wait forever for the end of its own
  // input. The copy made as descriptor 0 does not carry the flag and stays open in sort.
  if (::pipe2(to_sort, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_sort[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, sorted_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // sort sees these variables alone, so the user's locale cannot change the order. LC_ALL=C
  // compares bytes; TMPDIR is passed on because sort puts its temporary files there.
  std::vector<std::string> env_strings = {"LC_ALL=C", "PATH=/usr/bin:/bin"};
  if (const char* tmp = std::getenv("TMPDIR")) env_strings.push_back(std::string("TMPDIR=") + tmp);
  std::vector<char*> envp;
  for (std::string& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  char sort_name[] = "sort";
  char* argv[] = {sort_name, nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "sort", &actions, nullptr, argv, envp.data()) != 0) {
    throw std::runtime_error("cannot start sort");
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(to_sort[0]);

  RecordFile file;
  file.open(data_file, record_length, OpenKind::SharedRead);
  const std::int64_t records = file.record_count_from_length();
  RecordBlockReader reader(file);
  std::string out;
  out.reserve(1 << 20);
  auto send = [&] {
    for (std::size_t put = 0; put < out.size();) {
      const ssize_t n = ::write(to_sort[1], out.data() + put, out.size() - put);
      if (n <= 0) throw std::runtime_error("write to sort failed");
      put += static_cast<std::size_t>(n);
    }
    out.clear();
  };
  const std::int64_t step = pass.jobs ? kArJobGroupSize : 1;
  // For 100,000 jobs there are 700,001 records: last becomes 700,000, and the last header read is
  // 699,995. The rounding keeps out a group that has just begun at the file's end.
  const std::int64_t last = pass.jobs ? records / kArJobGroupSize * kArJobGroupSize : records;
  for (std::int64_t r = 2; r <= last; r += step) {
    pass.append_key(reader.record(r), out);
    append_record_number(r, out);
    if (out.size() >= (1 << 20)) send();
  }
  // The rest goes out, then closing the pipe tells sort that its input is complete; without the
  // close the wait below would not end.
  send();
  ::close(to_sort[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("sort failed");
  return seconds_since(start);
}

// True when the keys of sort's lines follow the key file's keys one for one.
bool same_order(const std::string& key_file, std::size_t record_length, const std::string& sorted_file) {
  RecordFile keys;
  keys.open(key_file, record_length, OpenKind::SharedRead);
  const std::int64_t count = keys.header_count();
  RecordBlockReader reader(keys);
  std::ifstream lines(sorted_file, std::ios::binary);
  std::string line;
  // The first 4 bytes of a key record are passed over, and the record numbers in sort's lines too,
  // so equal keys in another record order still agree.
  const std::size_t width = record_length - 4;
  for (std::int64_t r = 2; r <= count; ++r) {
    if (!std::getline(lines, line)) return false;
    const auto record = reader.record(r);
    if (line.compare(0, width, reinterpret_cast<const char*>(record.data()) + 4, width) != 0) return false;
  }
  return !std::getline(lines, line);
}

// ---- The report.

std::size_t record_length_of(const std::string& key_file) {
  for (const KeyFileLayout& layout :
       {kCustomerCodeKeys, kCustomerSalesmanKeys, kCustomerZipKeys, kCustomerNameKeys,
        kJobNumberKeys, kJobCustomerCodeKeys, kJobCustomerNameKeys}) {
    if (layout.name == key_file) return layout.record_length;
  }
  throw std::runtime_error("no layout for " + key_file);
}

struct FamilyTotals {
  double sorter = 0;
  double sort = 0;
  std::uint64_t bytes = 0;
  std::uint64_t key_bytes = 0;
};

FamilyTotals run_family(const std::string& dir, bool jobs, std::int64_t records) {
  // The sorter runs first because its key files are what sort's result is compared with.
  // time_sorter's flag means customers, hence the negation.
  const std::vector<PassFigures> passes = time_sorter(dir, !jobs);
  CustomerFields customers;
  // Called again for each pass that needs it, so that pass pays for its own reading; assign starts
  // the strings afresh with the blank slot 0.
  const auto load_customers = [&] {
    RecordFile file;
    file.open(join_path(dir, kCustomerFileName), kCustomerRecordLength, OpenKind::SharedRead);
    RecordBlockReader reader(file);
    customers.records = std::min(file.record_count_from_length(), kHighestJobCustomer);
    customers.codes.assign(customer_record::kCode.width, ' ');
    customers.names.assign(customer_record::kName.width, ' ');
    for (std::int64_t r = 1; r <= customers.records; ++r) {
      append_field(reader.record(r), customer_record::kCode, customers.codes);
      append_field(reader.record(r), customer_record::kName, customers.names);
    }
  };
  const std::vector<ExtractedPass> extraction = extracted_passes(jobs, &customers);
  const std::string data = join_path(dir, jobs ? kArJobFileName : kCustomerFileName);
  const std::size_t data_length = jobs ? kArJobRecordLength : kCustomerRecordLength;

  FamilyTotals totals;
  for (const PassFigures& p : passes) {
    const std::string sorted = join_path(dir, "sorted.txt");
    const bool needs_customers = jobs && p.pass > 1;
    const double sort_seconds = time_sort(data, data_length, extraction[p.pass - 1],
                                          needs_customers ? load_customers : std::function<void()>{},
                                          sorted);
    const std::string key_file = join_path(dir, p.key_file);
    const std::uint64_t key_bytes = std::filesystem::file_size(key_file);
    const bool agrees = same_order(key_file, record_length_of(p.key_file), sorted);
    // The ratio is the sorter's time over sort's: 0.5 s against 1.0 s prints 0.50x, and below 1
    // the sorter is the faster one.
    std::printf("  %-9s %9lld  %d %-12s %8.3f s %8.3f s %6.2fx  %12llu B %5.2fx  %6.1f MiB %6.1f MiB  %5d runs %3d spills  %s\n",
                jobs ? "jobs" : "customers", static_cast<long long>(records), p.pass,
                p.key_file.c_str(), p.seconds, sort_seconds, p.seconds / sort_seconds,
                static_cast<unsigned long long>(p.bytes_written),
                static_cast<double>(p.bytes_written) / static_cast<double>(key_bytes),
                static_cast<double>(p.engine_memory) / (1 << 20),
                static_cast<double>(p.peak_resident_kib) / 1024, p.runs, p.spills,
                agrees ? "same order" : "ORDER DIFFERS");
    std::fflush(stdout);
    totals.sorter += p.seconds;
    totals.sort += sort_seconds;
    totals.bytes += p.bytes_written;
    totals.key_bytes += key_bytes;
  }
  std::filesystem::remove(join_path(dir, "sorted.txt"));
  std::printf("  %-9s %9lld  all passes      %8.3f s %8.3f s %6.2fx  %12llu B %5.2fx\n",
              jobs ? "jobs" : "customers", static_cast<long long>(records), totals.sorter,
              totals.sort, totals.sorter / totals.sort, static_cast<unsigned long long>(totals.bytes),
              static_cast<double>(totals.bytes) / static_cast<double>(totals.key_bytes));
  return totals;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const std::string base = argc > 1 ? argv[1] : fs::temp_directory_path().string();
  std::string pattern = base + "/sort-benchmark-XXXXXX";
  // mkdtemp writes the chosen name over the six X in place, so pattern is the directory's real
  // name from here on.
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string dir = pattern + "/";
  const std::vector<std::int64_t> sizes = {100000, 1000000};

  // A fixed seed: mt19937 gives the same sequence everywhere, so runs work on the same generated
  // records and can be compared.
  std::mt19937 random(20261231);
  int status = 0;
  try {
    std::printf("key passes against LC_ALL=C sort of the same key fields (files in %s)\n", dir.c_str());
    std::printf("  %-9s %9s  %-14s %10s %10s %7s  %14s %6s  %10s %10s\n", "file", "records", "pass",
                "sorter", "sort", "ratio", "bytes written", "/keys", "held", "resident");
    std::map<std::pair<bool, std::int64_t>, FamilyTotals> totals;
    // The customers come first in each round: the job file draws its customer numbers from their
    // count, and the job passes look up their codes and names.
    for (std::int64_t customers : sizes) {
      make_customer_file(dir, customers, random);
      totals[{false, customers}] = run_family(dir, false, customers);
      make_job_file(dir, customers, customers, random);
      totals[{true, customers}] = run_family(dir, true, customers);
    }
    for (bool jobs : {false, true}) {
      const FamilyTotals& small = totals[{jobs, sizes[0]}];
      const FamilyTotals& large = totals[{jobs, sizes[1]}];
      // Ten times the records: a time in step with them would show 10.0x, and one growing as n log
      // n about 12x.
      std::printf("  growth %lld -> %lld %s: time %.1fx, bytes written %.1fx (sort's time %.1fx)\n",
                  static_cast<long long>(sizes[0]), static_cast<long long>(sizes[1]),
                  jobs ? "jobs" : "customers", large.sorter / small.sorter,
                  static_cast<double>(large.bytes) / static_cast<double>(small.bytes),
                  large.sort / small.sort);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sort_benchmark: %s\n", e.what());
    status = 1;
  }
  // Reached after a failure too, so the directory goes in either case; an error in removing it
  // does not change the status.
  std::error_code ignored;
  fs::remove_all(pattern, ignored);
  return status;
}
