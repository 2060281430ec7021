#include "common/records/job_part_key.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"

namespace shop {

namespace {

// Job numbers beyond this have no key (the key would not fit a whole number).
constexpr double kLargestJobNumber = 1e14;
constexpr std::size_t kLargestJobNumberDigits = 14;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// INT of the job number of a group, when it is a usable number.
std::optional<std::int64_t> whole_job_number(double job_number) {
  if (!std::isfinite(job_number)) return std::nullopt;
  const double whole = std::floor(job_number);
  if (std::fabs(whole) > kLargestJobNumber) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

}  // namespace

JobPartKey key_from_typed_job_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string_view whole;
  const std::size_t whole_start = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  whole = text.substr(whole_start, i - whole_start);
  std::string_view fraction;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction_start = ++i;
    while (i < text.size() && is_digit(text[i])) ++i;
    fraction = text.substr(fraction_start, i - fraction_start);
  }
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (whole.size() > kLargestJobNumberDigits) return JobPartKey{};

  std::int64_t key = 0;
  for (char c : whole) key = key * 10 + (c - '0');
  key = key * 10 + (fraction.empty() ? 0 : fraction.front() - '0');
  if (!negative) return JobPartKey{key};
  // INT goes down: -1234.15 x 10 is -12341.5, whose INT is -12342.
  const bool more = fraction.size() > 1 &&
                    std::any_of(fraction.begin() + 1, fraction.end(), [](char c) { return c != '0'; });
  return JobPartKey{-key - (more ? 1 : 0)};
}

std::vector<JobPartEntry> job_part_index(RecordFile& job_file,
                                         const std::function<bool(char status)>& indexed) {
  std::vector<JobPartEntry> index;
  // Headers past the end of the file would read as zero bytes; the walk ends with the file, so
  // a damaged count in record 1 can neither make it run on nor stop it.
  const std::int64_t last = job_file.held_header_count();
  std::optional<std::int64_t> previous_job;
  int part = 0;
  for (std::int64_t r = kFirstGroupRecord; r <= last; r += kJobGroupSize) {
    job_file.read(r);
    const std::optional<std::int64_t> job = whole_job_number(job_file.get(job_header::kJobNumber));
    part = job && job == previous_job ? part + 1 : 0;
    previous_job = job;
    const char status = job_file.get(job_header::kStatus);
    if (!job || part > kLastPartIndex || !indexed(status)) continue;
    index.push_back({JobPartKey::of(*job, part), r, status});
  }
  return index;
}

const JobPartEntry* find_job_part(const std::vector<JobPartEntry>& index, JobPartKey key) {
  const auto found = std::find_if(index.begin(), index.end(),
                                  [key](const JobPartEntry& e) { return e.key == key; });
  return found == index.end() ? nullptr : &*found;
}

}  // namespace shop
