// The retrieval of a stored quote or historical job: which groups are its parts, the rebuilt
// estimate work file byte for byte, its replacement of the work file, and the delete's bytes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "quotes/group_walk.h"
#include "quotes/lookup_delete.h"
#include "quotes/work_file_rebuild.h"
#include "tests/support/error_number.h"
#include "tests/support/record_file_holder.h"
#include "tests/unit/quotes_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::quotes {
namespace {

using testing::job_group;
using testing::quote_group;
using testing::TestGroup;
using Records = std::vector<std::vector<std::uint8_t>>;

class RetrievalTest : public ::testing::Test {
 protected:
  // Writes the file and opens it as the search leaves it open.
  void open_file(const LookupVariant& variant, const std::vector<TestGroup>& groups,
                 std::optional<double> count = std::nullopt) {
    file_.close();
    variant_ = &variant;
    path_ = dir_.file(std::string(variant.file_name));
    testing::write_lookup_file(path_, variant, groups, count);
    file_.open(path_, kJobFileRecordLength, OpenKind::Update);
    count_ = file_.held_header_count();
  }

  GroupHeader header_at(std::int64_t first_record) {
    file_.read(first_record);
    return read_group_header(file_.buffer(), first_record);
  }

  std::vector<std::int64_t> parts_of(std::int64_t chosen) {
    return find_parts(file_, *variant_, count_, header_at(chosen));
  }

  RecordBytes rebuild(const std::vector<std::int64_t>& parts) {
    std::vector<RecordBytes> groups;
    for (const std::int64_t first : parts) groups.push_back(read_group(file_, variant_->group_size, first));
    return rebuilt_work_file(*variant_, groups);
  }

  testing::RecordsTempDir dir_;
  const LookupVariant* variant_ = nullptr;
  std::string path_;
  RecordFile file_;
  std::int64_t count_ = 0;
};

TEST_F(RetrievalTest, PartsAreCollectedFromTheFirstGroupOfTheQuote) {
  // Quote 1179 has three parts, its second behind another quote's group; quote 1200 two parts.
  open_file(quote_lookup(), {quote_group(1179, "CORNER", 3), quote_group(1200, "MAPLE", 2),
                             quote_group(1179, "CORNER", 3), quote_group(1200, "MAPLE", 2),
                             quote_group(1179, "CORNER", 3)});
  const std::vector<std::int64_t> quote_1179 = {2, 22, 42};
  EXPECT_EQ(parts_of(2), quote_1179);
  EXPECT_EQ(parts_of(22), quote_1179);  // the user picked the second part
  EXPECT_EQ(parts_of(42), quote_1179);
  EXPECT_EQ(parts_of(32), (std::vector<std::int64_t>{12, 32}));
}

TEST_F(RetrievalTest, PartsStopAtTheirNumberTheFileEndOrSixSlots) {
  // Claims three parts but the file ends after two.
  open_file(history_lookup(), {job_group(26087, "CORNER", 3), job_group(26087, "CORNER", 3)});
  EXPECT_EQ(parts_of(2), (std::vector<std::int64_t>{2, 15}));

  // The header says one part: a second group with the number is not taken.
  open_file(history_lookup(), {job_group(26087, "CORNER", 1), job_group(26087, "CORNER", 1)});
  EXPECT_EQ(parts_of(2), (std::vector<std::int64_t>{2}));

  // Eight groups of one quote that claims eight parts: six slots.
  open_file(quote_lookup(), std::vector<TestGroup>(8, quote_group(7, "ACORN", 8)));
  EXPECT_EQ(parts_of(2), (std::vector<std::int64_t>{2, 12, 22, 32, 42, 52}));

  // A deleted first part (status and number blanked) is no part of the quote any more.
  TestGroup deleted = quote_group(0, "", 2);
  deleted.status = ' ';
  open_file(quote_lookup(), {deleted, quote_group(9, "ACORN", 2), quote_group(9, "ACORN", 2)});
  EXPECT_EQ(parts_of(12), (std::vector<std::int64_t>{12, 22}));

  // A count short of the file: a group counts while the group after it begins before the count.
  open_file(quote_lookup(), {quote_group(4, "ACORN", 3), quote_group(4, "ACORN", 3),
                             quote_group(4, "ACORN", 3)},
            22);
  EXPECT_EQ(parts_of(2), (std::vector<std::int64_t>{2, 12}));
}

// Where each byte of the rebuilt work file comes from, told independently of the rebuild: the
// byte of part p's record at the same offset, part 1's, the empty sheet marker, or zero.
std::uint8_t expected_byte(const LookupVariant& variant, const Records& source,
                           const std::vector<std::int64_t>& parts, int slot, int offset,
                           std::size_t at) {
  const auto byte_of = [&](int part, int part_offset) {
    return source[static_cast<std::size_t>(parts[static_cast<std::size_t>(part - 1)] + part_offset - 1)][at];
  };
  const bool own_part = slot <= static_cast<int>(parts.size());
  if (slot > 1) {
    const bool customer = offset == 0 && at >= 1 && at <= 31;
    const bool salesman = offset == 4 && (at == 214 || at == 215);
    const bool job_wide_bytes = at >= 48 && at <= 187;
    const bool ordering_customer = offset == 5 && job_wide_bytes;
    const bool rest_of_job = !own_part && offset > 5 && offset <= variant.last_job_wide_record &&
                             job_wide_bytes;
    if (customer || salesman || ordering_customer || rest_of_job) return byte_of(1, offset);
  }
  if (own_part && offset < variant.group_size) return byte_of(slot, offset);
  if (offset == 0) {
    // -32768 little-endian: the stock and press sheets of 0 inches.
    if (at == 111 || at == 113 || at == 155 || at == 157) return 0x00;
    if (at == 112 || at == 114 || at == 156 || at == 158) return 0x80;
  }
  return 0;
}

void expect_rebuilt_bytes(const LookupVariant& variant, const Records& source,
                          const std::vector<std::int64_t>& parts, const RecordBytes& rebuilt) {
  ASSERT_EQ(rebuilt.size(), 78 * kJobFileRecordLength);
  int wrong = 0;
  for (int slot = 1; slot <= 6; ++slot) {
    for (int offset = 0; offset < 13; ++offset) {
      for (std::size_t at = 0; at < kJobFileRecordLength; ++at) {
        const std::size_t index = (static_cast<std::size_t>((slot - 1) * 13 + offset)) * kJobFileRecordLength + at;
        const std::uint8_t expected = expected_byte(variant, source, parts, slot, offset, at);
        if (rebuilt[index] != expected && ++wrong <= 10) {
          ADD_FAILURE() << "slot " << slot << " record +" << offset << " byte " << at << ": "
                        << int(rebuilt[index]) << ", expected " << int(expected);
        }
      }
    }
  }
}

TEST_F(RetrievalTest, AThreePartQuoteIsRebuiltByteForByte) {
  open_file(quote_lookup(), {quote_group(1179, "CORNER", 3), quote_group(1200, "MAPLE", 1),
                             quote_group(1179, "CORNER", 3), quote_group(1179, "CORNER", 3)});
  const std::vector<std::int64_t> parts = parts_of(22);
  ASSERT_EQ(parts, (std::vector<std::int64_t>{2, 22, 32}));
  expect_rebuilt_bytes(quote_lookup(), testing::file_records(path_), parts, rebuild(parts));
}

TEST_F(RetrievalTest, AHistoryJobIsRebuiltByteForByte) {
  open_file(history_lookup(), {job_group(26087, "CORNER", 2), job_group(26087, "CORNER", 2)});
  const std::vector<std::int64_t> parts = parts_of(2);
  ASSERT_EQ(parts, (std::vector<std::int64_t>{2, 15}));
  expect_rebuilt_bytes(history_lookup(), testing::file_records(path_), parts, rebuild(parts));
}

TEST_F(RetrievalTest, TheRebuildReplacesTheWorkFileWholeAndLeavesNothingBesideIt) {
  open_file(quote_lookup(), {quote_group(1179, "CORNER", 1)});
  const std::string work = dir_.file("passb.est");
  {
    // An old estimate of 100 records: none of them survives.
    RecordFile old;
    old.open(work, kJobFileRecordLength, OpenKind::Update);
    std::fill(old.buffer().begin(), old.buffer().end(), 0x41);
    for (int r = 1; r <= 100; ++r) old.write(r);
  }
  ::chmod(work.c_str(), 0640);  // the shop's own permissions stay with the file
  const RecordBytes rebuilt = rebuild(parts_of(2));
  replace_work_file(dir_.file("PASSB.EST"), rebuilt);
  struct stat replaced;
  ASSERT_EQ(::stat(work.c_str(), &replaced), 0);
  EXPECT_EQ(replaced.st_mode & 07777, 0640u);
  const Records records = testing::file_records(work);
  ASSERT_EQ(records.size(), 78u);
  for (std::size_t r = 0; r < records.size(); ++r) {
    EXPECT_TRUE(std::equal(records[r].begin(), records[r].end(),
                           rebuilt.begin() + static_cast<std::ptrdiff_t>(r * kJobFileRecordLength)));
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.prefix())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"QTFILE.EST", "passb.est"}));
}

TEST_F(RetrievalTest, AWorkFileHeldByAnotherProgramIsLeftAsItWas) {
  open_file(quote_lookup(), {quote_group(1179, "CORNER", 1)});
  const std::string work = dir_.file("PASSB.EST");
  testing::write_lookup_file(work, quote_lookup(), {quote_group(5)});
  const Records before = testing::file_records(work);
  testing::RecordFileHolder holder(work, "update", "220");
  ASSERT_EQ(holder.first_line(), "ready");
  const RecordBytes rebuilt = rebuild(parts_of(2));
  EXPECT_EQ(testing::error_number_of([&] { replace_work_file(work, rebuilt); }),
            err::kPermissionDenied);
  holder.finish();
  EXPECT_EQ(testing::file_records(work), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.prefix()),
                          std::filesystem::directory_iterator()),
            2);
}

// Files may grow only so far for a while (as on a disk that fills up): the temporary file's
// write stops part way, and the estimate in the work file stays as it was.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_before_);
  }

 private:
  rlimit before_{};
  void (*signal_before_)(int) = nullptr;
};

TEST_F(RetrievalTest, AFailureMidwayLeavesThePreviousEstimateWhole) {
  open_file(quote_lookup(), {quote_group(1179, "CORNER", 1)});
  const std::string work = dir_.file("PASSB.EST");
  testing::write_lookup_file(work, quote_lookup(), {quote_group(5)});
  const Records before = testing::file_records(work);
  const RecordBytes rebuilt = rebuild(parts_of(2));
  int error = 0;
  {
    FileSizeLimit limit(8000);
    error = testing::error_number_of([&] { replace_work_file(work, rebuilt); });
  }
  EXPECT_NE(error, 0);
  EXPECT_EQ(testing::file_records(work), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.prefix()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST_F(RetrievalTest, TheDeleteBlanksTheFirstRecordOfEachPart) {
  const struct {
    const LookupVariant& variant;
    TestGroup part;
    TestGroup other;
  } cases[] = {
      {quote_lookup(), quote_group(1179, "CORNER", 2), quote_group(1200, "MAPLE")},
      {history_lookup(), job_group(26087, "CORNER", 2), job_group(26098, "MAPLE")},
  };
  for (const auto& c : cases) {
    TestGroup part = c.part;
    part.job_number = part.job_number == 0 ? 26087 : part.job_number;
    part.quote_number = part.quote_number == 0 ? 1179 : part.quote_number;
    open_file(c.variant, {part, c.other, part});
    const std::vector<std::int64_t> parts = parts_of(2);
    const Records before = testing::file_records(path_);
    delete_parts(file_, c.variant, parts, group_key(c.variant, header_at(2)));
    file_.close();
    const Records after = testing::file_records(path_);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t r = 0; r < before.size(); ++r) {
      const bool deleted = static_cast<std::int64_t>(r + 1) == parts[0] ||
                           static_cast<std::int64_t>(r + 1) == parts[1];
      if (!deleted) {
        EXPECT_EQ(after[r], before[r]) << c.variant.file_name << " record " << r + 1;
        continue;
      }
      std::vector<std::uint8_t> expected = before[r];
      expected[0] = ' ';
      std::fill(expected.begin() + 1, expected.begin() + 10, ' ');
      std::fill(expected.begin() + 32, expected.begin() + 36, 0);  // job number 0
      if (&c.variant == &quote_lookup()) std::fill(expected.begin() + 36, expected.begin() + 40, 0);
      EXPECT_EQ(after[r], expected) << c.variant.file_name << " record " << r + 1;
    }
  }
}

}  // namespace
}  // namespace shop::quotes
