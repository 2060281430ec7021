#pragma once
// job_part_key: how a daily entry, the job costing, the job activity report and the scheduler's
// files name one job part: job number x 10 + part index, stored as a single. The part index
// counts the groups of one job number in the job file in file order, 0 for the first, so the
// key is shown (and typed) as key / 10 with one decimal: 1234.1 is part index 1 of job 1234.
//
// The part index of a group is counted against the group walked just before it in the job
// file, whatever that group's status and whether or not a program takes it into its index: a
// group of the same job number as the group before it has the next index, any other group
// index 0. So every program gives one part the same key, whichever groups it leaves out (the
// job costing leaves out billed parts that the activity report keeps).
#include <compare>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace shop {

class RecordFile;

// Part indexes run 0-9: a tenth group of one job in a row would take the key of the next job
// number's first part, so such a group gets no key.
constexpr int kLastPartIndex = 9;

struct JobPartKey {
  std::int64_t value = 0;

  static constexpr JobPartKey of(std::int64_t job_number, int part_index) {
    return JobPartKey{job_number * 10 + part_index};
  }
  // INT(key / 10) and the digit after it.
  constexpr std::int64_t job_number() const {
    return value >= 0 ? value / 10 : -((-value + 9) / 10);
  }
  constexpr int part_index() const { return static_cast<int>(value - 10 * job_number()); }
  // key / 10 as the screens show it (free format of the single).
  double shown() const { return static_cast<float>(static_cast<double>(value) / 10.0); }
  // Whether a key stored in a record (a daily entry, a scheduler file) names this part: the two
  // compared as the singles the files hold.
  bool is_stored_as(double stored) const {
    return static_cast<float>(value) == static_cast<float>(stored);
  }

  friend constexpr auto operator<=>(const JobPartKey&, const JobPartKey&) = default;
};

// The key of a job number typed at a job prompt: INT(10 x the number), the number read as the
// decimal text it was typed as, so "1234.1" is 12341 (in single precision 1234.1 x 10 falls
// just short of 12341). Leading blanks are passed over; a sign may come first; the number ends
// at the first character that is not a digit or the one decimal point. Text that does not
// begin with a number is 0, and so is a number too large to be any job's.
JobPartKey key_from_typed_job_number(std::string_view text);

// One group of the job file in a program's index.
struct JobPartEntry {
  JobPartKey key;
  std::int64_t header_record = 0;
  char status = ' ';
  friend bool operator==(const JobPartEntry&, const JobPartEntry&) = default;
};

// Walks the groups of the job file from record 2 in steps of 13 up to the count in record 1,
// and no further than the file's last record, counting each group's part index against the
// group before it (above), and lists in file order each group whose status `indexed` takes:
// key = INT(job number) x 10 + part index. A group whose job number is no usable number (not
// finite, or too large for a key) is not listed and starts a new count; so is a group past part
// index 9. The index grows as the file needs. The file's buffer is left holding the last header
// read.
std::vector<JobPartEntry> job_part_index(RecordFile& job_file,
                                         const std::function<bool(char status)>& indexed);

// The first entry of the index with the key, or nullptr.
const JobPartEntry* find_job_part(const std::vector<JobPartEntry>& index, JobPartKey key);

}  // namespace shop
