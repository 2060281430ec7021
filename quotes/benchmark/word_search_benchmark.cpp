// word_search_benchmark [DIR]: times the quote look-up's search by words over a generated quote
// file of 100,000 stored quotes (groups of 10 records, 220 MB) and, beside it in the same run,
// `grep -c` for the same word over the same file (LC_ALL=C, grep's fastest setting). The search
// does all the program does while the user waits: it walks every group, builds the description
// text of each one not deleted, and leaves the progress line on a screen for each that does not
// hold the word (it asks nothing: every group that holds the word is counted and passed by, as
// if the user answered N each time). Each side runs three times, alternately, on the file in
// the page cache; the best of each and their ratio are printed. The goal is a search within 2x
// of grep's time. The file is made in a fresh directory under DIR (default: the system's
// temporary directory) and removed afterwards.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/console/screen.h"
#include "common/error/shop_error.h"
#include "common/records/job_file_record.h"
#include "common/records/record_block_stream.h"
#include "common/records/record_file.h"
#include "quotes/group_search.h"
#include "quotes/group_walk.h"
#include "quotes/lookup_variant.h"
#include "quotes/progress_line.h"

extern char** environ;

namespace {

using namespace shop;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kQuotes = 100000;
constexpr int kRuns = 3;
// The word searched for: in about one quote in a hundred, anywhere in its description.
constexpr const char* kWord = "EMBOSSED";

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

const std::vector<std::string> kDescriptionWords = {
    "LETTERHEAD", "ENVELOPES", "BUSINESS CARDS", "BROCHURE", "TRIFOLD", "POSTCARDS", "MENU",
    "NEWSLETTER", "FLYER", "POSTER", "NCR FORMS", "LABELS", "FOLDERS", "CALENDAR", "BOOKLET",
    "SADDLE STITCHED", "PERFECT BOUND", "4/4 GLOSS", "2/0", "1/1", "UNCOATED", "TEXT WEIGHT",
    "COVER STOCK", "DIE CUT", "NUMBERED", "PADDED", "DRILLED", "SCORED", "FOLDED", "TRIMMED"};
const std::vector<std::string> kCustomers = {"MAPLE", "ACORN", "RIVERSIDE", "BLUEJAY", "CORNER",
                                             "HILLTOP", "SUMMIT", "OAKWOOD", "PINECREST"};

std::string description(std::mt19937& random, std::size_t length, bool with_word) {
  std::string text;
  while (text.size() < length) {
    text += kDescriptionWords[random() % kDescriptionWords.size()];
    text += ' ';
  }
  if (with_word) {
    const std::size_t at = random() % (length - 8);
    text.replace(at, 8, kWord);
  }
  text.resize(length);
  return text;
}

void put(std::vector<std::uint8_t>& record, const TextField& field, const std::string& text) {
  field.write(record, text);
}

// The quote file: record 1 the count, then kQuotes groups of 10 records, one in fifty deleted.
void make_quote_file(const std::string& path, std::mt19937& random) {
  namespace h = job_header;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  RecordBlockWriter writer(file, 1);
  std::vector<std::uint8_t> record(kJobFileRecordLength, 0);
  estimate_file_header::kRecordCount.write(record, 1.0 + kQuotes * kQuoteGroupSize);
  writer.append(record);
  for (std::int64_t q = 0; q < kQuotes; ++q) {
    const bool deleted = random() % 50 == 0;
    const bool with_word = random() % 100 == 0;
    // The word anywhere in the 100 characters searched: in the header's 25, across the joint
    // or in record +8.
    const std::string invoice = description(random, 100, with_word);
    for (int offset = 0; offset < kQuoteGroupSize; ++offset) {
      std::fill(record.begin(), record.end(), 0);
      if (offset == group_record::kHeader) {
        h::kStatus.write(record, deleted ? ' ' : '*');
        const std::string& customer = kCustomers[random() % kCustomers.size()];
        put(record, h::kCustomerCode, customer);
        put(record, h::kCustomerName, customer + " COMPANY");
        h::kQuoteNumber.write(record, 1000.0 + static_cast<double>(q));
        put(record, h::kJobDate, "11/24/26");
        put(record, h::kJobDescription, description(random, 25, false));
        h::kNumberOfParts.write(record, 1);
        put(record, h::kInvoiceDescription, invoice.substr(0, 25));
      }
      if (offset == group_record::kInvoiceContinuation) {
        put(record, invoice_continuation_record::kContinuation, invoice.substr(25));
      }
      writer.append(record);
    }
  }
  writer.flush();
}

struct SearchFigures {
  double seconds = 0;
  std::int64_t groups_holding = 0;
};

// The search as the program runs it, progress lines included.
SearchFigures time_search(const std::string& path) {
  const Clock::time_point start = Clock::now();
  const quotes::LookupVariant& variant = quotes::quote_lookup();
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  quotes::GroupSearch search(file, variant, file.held_header_count(),
                             quotes::SearchKey::by_words(kWord));
  Screen screen;
  SearchFigures figures;
  while (const auto group = search.next()) {
    if (group->wanted) {
      ++figures.groups_holding;
    } else {
      quotes::show_description_progress(screen, variant, group->header);
    }
  }
  figures.seconds = seconds_since(start);
  return figures;
}

struct GrepFigures {
  double seconds = 0;
  std::string count;
};

GrepFigures time_grep(const std::string& path) {
  const Clock::time_point start = Clock::now();
  int from_grep[2];
  if (::pipe2(from_grep, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, from_grep[1], 1);
  std::string locale = "LC_ALL=C";
  std::string search_path = "PATH=/usr/bin:/bin";
  char* envp[] = {locale.data(), search_path.data(), nullptr};
  std::string name = "grep", count = "-c", word = kWord, file = path;
  char* argv[] = {name.data(), count.data(), word.data(), file.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "grep", &actions, nullptr, argv, envp) != 0) {
    throw std::runtime_error("cannot start grep");
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(from_grep[1]);
  GrepFigures figures;
  char buffer[64];
  ssize_t n = 0;
  while ((n = ::read(from_grep[0], buffer, sizeof buffer)) > 0) figures.count.append(buffer, static_cast<std::size_t>(n));
  ::close(from_grep[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  figures.seconds = seconds_since(start);
  while (!figures.count.empty() && figures.count.back() == '\n') figures.count.pop_back();
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  std::string pattern = (base / "word-search-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path dir = pattern;
  const std::string path = (dir / "QTFILE.EST").string();
  int status = 0;
  try {
    std::mt19937 random(20261231);
    const Clock::time_point made = Clock::now();
    make_quote_file(path, random);
    std::printf("quote file: %lld quotes, %.0f MB, made in %.2f s\n",
                static_cast<long long>(kQuotes), static_cast<double>(fs::file_size(path)) / 1e6,
                seconds_since(made));
    std::printf("word searched: %s\n\n", kWord);
    std::printf("run   search (s)   grep -c (s)   ratio   groups holding it   grep's line count\n");
    double best_search = 1e9, best_grep = 1e9;
    for (int run = 1; run <= kRuns; ++run) {
      const SearchFigures search = time_search(path);
      const GrepFigures grep = time_grep(path);
      best_search = std::min(best_search, search.seconds);
      best_grep = std::min(best_grep, grep.seconds);
      std::printf("%3d   %10.3f   %11.3f   %5.2f   %17lld   %17s\n", run, search.seconds,
                  grep.seconds, search.seconds / grep.seconds,
                  static_cast<long long>(search.groups_holding), grep.count.c_str());
    }
    std::printf("\nbest: search %.3f s, grep -c %.3f s, ratio %.2f (goal: 2.00 or below)\n",
                best_search, best_grep, best_search / best_grep);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "word_search_benchmark: %s\n", e.what());
    status = 1;
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return status;
}
