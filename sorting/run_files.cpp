#include "sorting/run_files.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/record_file.h"
#include "common/records/temporary_file.h"
#include "common/records/typed_field.h"

namespace shop::sorting {

namespace {

// The record number (in record 1 the count) before the key.
constexpr SingleField kRecordNumber{0};

// prefix + n + ".TMP" with n in decimal digits, in any letter case: a run file as sorters
// before the merge of all runs at once wrote them ("CKEY1.TMP").
bool is_numbered_run_name(std::string_view name, std::string_view run_prefix) {
  if (name.size() <= run_prefix.size() + kTemporarySuffix.size()) return false;
  const std::string_view digits =
      name.substr(run_prefix.size(), name.size() - run_prefix.size() - kTemporarySuffix.size());
  return same_name_ignoring_case(name.substr(0, run_prefix.size()), run_prefix) &&
         same_name_ignoring_case(name.substr(name.size() - kTemporarySuffix.size()), kTemporarySuffix) &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Leftovers {
  std::vector<std::string> temporary;  // this sorter's own
  std::vector<std::string> shared;     // numbered runs, "CTEMP", "CDEST.TMP"
};

Leftovers leftovers_in(const std::string& dir, std::string_view run_prefix) {
  Leftovers found;
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.empty() ? "." : dir.c_str()), &::closedir);
  if (!listing) return found;
  const std::string prefix = temporary_name_prefix(run_prefix);
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (is_temporary_name(name, prefix, kTemporarySuffix)) {
      found.temporary.emplace_back(name);
    } else if (is_numbered_run_name(name, run_prefix) ||
               same_name_ignoring_case(name, kMergeOutputName) ||
               same_name_ignoring_case(name, kMergedResultName)) {
      found.shared.emplace_back(name);
    }
  }
  return found;
}

}  // namespace

void encode_count_record(std::span<std::uint8_t> record, std::int64_t count) {
  std::fill(record.begin(), record.end(), ' ');
  kRecordNumber.write(record, static_cast<double>(count));
}

void encode_key_record(std::span<std::uint8_t> record, const KeyEntry& entry) {
  if (entry.key.size() != record.size() - kRecordNumber.width) {
    throw ShopError(err::kIllegalFunctionCall, "key of " + std::to_string(entry.key.size()) +
                                                   " bytes for a record of " +
                                                   std::to_string(record.size()));
  }
  kRecordNumber.write(record, entry.record_number);
  std::memcpy(record.data() + kRecordNumber.width, entry.key.data(), entry.key.size());
}

std::string temporary_name_prefix(std::string_view run_prefix) {
  return std::string(run_prefix) + "-";
}

void clear_leftovers(const std::string& dir, std::string_view run_prefix) {
  const Leftovers found = leftovers_in(dir, run_prefix);
  for (const std::string& name : found.temporary) {
    try {
      delete_file(join_path(dir, name));
    } catch (const ShopError&) {
      // Gone meanwhile, or not ours to delete: it is never read, so it does no harm.
    }
  }
  for (const std::string& name : found.shared) {
    const std::string full = join_path(dir, name);
    // A sorter of the other family, or of the time before the merge of all runs at once, may be
    // merging through the file from another station right now; the system would delete it from
    // under that run. The exclusive open refuses then (70) and this run stops instead.
    RecordFile leftover;
    leftover.open(full, 1, OpenKind::SortExclusive);
    leftover.close();
    delete_file(full);
  }
}

}  // namespace shop::sorting
