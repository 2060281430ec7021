// The key passes over the customer and job files: the exact bytes of the key files and headers,
// merges across runs, the job's customer, the empty and short files, leftovers of a stopped run
// and the disk prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/records/customer_files.h"
#include "common/records/record_file.h"
#include "sorting/key_passes.h"
#include "sorting_fixtures.h"

namespace shop::testing::sort_tests {
namespace {

// Padded to 25 bytes, the width of the name field, so that it can be joined straight into the
// expected key bytes; an unpadded name would make the records too short.
const std::string kMaple = padded_to("MAPLE LEAF BAKERY", 25);
const std::string kAcorn = padded_to("ACORN INSURANCE AGENCY", 25);
// These become records 2 and 3. MAPLE stands before ACORN in the file but sorts after it by code
// and by name, while salesman and zip keep the file order, so the expected files show both a
// reordering and a kept order.
const std::vector<Customer> kTwoCustomers = {
    {"MAPLE", "MAPLE LEAF BAKERY", "45011", "01"},
    {"ACORN", "ACORN INSURANCE AGENCY", "45246", "02"},
};

// Every key of a key file, record 2 to its count.
struct KeyFileContents {
  // Counts the record that holds it, so a file with two keys says 3 and a file without keys says
  // 1.
  std::int64_t count = 0;
  std::vector<std::int64_t> records;
  std::vector<std::string> keys;
};

class SortingPasses : public SortingTest {
 protected:
  // Trusts the count in record 1: keys are read from record 2 up to and including that number, and
  // bytes beyond it are ignored. With a count of 1 the loop does not run and both vectors stay
  // empty.
  KeyFileContents read_key_file(const KeyFileLayout& layout) {
    RecordFile file;
    file.open(path(std::string(layout.name)), layout.record_length, OpenKind::SharedRead);
    KeyFileContents contents;
    contents.count = file.header_count();
    for (std::int64_t r = 2; r <= contents.count; ++r) {
      file.read(r);
      contents.records.push_back(key_record_number(file, layout));
      contents.keys.push_back(key_record_key(file, layout));
    }
    return contents;
  }

  // True when a work file of the sort is still there. CTEMP is tested by its full name because it
  // has no .TMP ending. The search covers the fixture's own directory, not one set through
  // use_directory.
  bool leftovers() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.prefix())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".TMP") || name == "CTEMP") return true;
    }
    return false;
  }

  std::string screen_row(int row) { return console().screen().row_text(row); }
};

// Follows the header through the passes. It is laid out as a single in bytes 0-3, twenty bytes of
// text, a second single in bytes 24-27, then the tail. The first single claims 99 records where
// the file has three, so the 3 expected afterwards has to come from the file itself. The second
// goes from 5 to 0, and the text, the tail and the customer records must survive byte for byte.
TEST_F(SortingPasses, ThreeRecordCustomerFileGivesExactKeyFilesAndHeader) {
  const std::string kept_header = "HEADER-BYTES-4-TO-23";
  const std::string tail(kCustomerRecordLength - 28, 'z');
  write_customers(kTwoCustomers, single_bytes(99) + kept_header + single_bytes(5) + tail);
  const std::string customers_before = bytes_of("CUSTOMER.REC").substr(kCustomerRecordLength);

  sorting::build_customer_keys();

  // Record length 13 is the four-byte record number plus the nine-byte code. The number in front
  // points into CUSTOMER.REC: ACORN is at record 3 there, though its key comes first here.
  EXPECT_EQ(bytes_of("CUSTKEY.REC"),
            count_record(3, 13) + key_record(3, "ACORN    ") + key_record(2, "MAPLE    "));
  // The salesman's two bytes lead and the 25-byte name follows, so customers of one salesman are
  // ordered by name; 4 + 2 + 25 gives the length 31.
  EXPECT_EQ(bytes_of("CUSTSM.REC"),
            count_record(3, 31) + key_record(2, "01" + kMaple) + key_record(3, "02" + kAcorn));
  EXPECT_EQ(bytes_of("CUSTZIP.REC"),
            count_record(3, 13) + key_record(2, "45011    ") + key_record(3, "45246    "));
  EXPECT_EQ(bytes_of("CUSTAKEY.REC"),
            count_record(3, 29) + key_record(3, kAcorn) + key_record(2, kMaple));
  const std::string customers = bytes_of("CUSTOMER.REC");
  EXPECT_EQ(customers.substr(0, kCustomerRecordLength),
            single_bytes(3) + kept_header + single_bytes(0) + tail);
  EXPECT_EQ(customers.substr(kCustomerRecordLength), customers_before);
  EXPECT_EQ(common_block().work_counter(), 3);
  EXPECT_FALSE(leftovers());
  EXPECT_TRUE(screen_log().key_waits.empty());
  // The message of the name pass is still on the screen because that pass runs last.
  EXPECT_EQ(screen_row(13), std::string(14, ' ') + "NOW SORTING CUSTOMERS BY NAME --- PLEASE BE PATIENT");
}

TEST_F(SortingPasses, HeaderOnlyCustomerFileGivesKeyFilesWithoutKeys) {
  write_customers({}, single_bytes(1));
  sorting::build_customer_keys();
  EXPECT_EQ(bytes_of("CUSTKEY.REC"), count_record(1, 13));
  EXPECT_EQ(bytes_of("CUSTSM.REC"), count_record(1, 31));
  EXPECT_EQ(bytes_of("CUSTZIP.REC"), count_record(1, 13));
  EXPECT_EQ(bytes_of("CUSTAKEY.REC"), count_record(1, 29));
  EXPECT_FALSE(leftovers());
}

// Checks three things on a file too large for one run: the keys come out in order, no customer is
// lost or doubled, and equal keys from different runs come out with the later run first.
TEST_F(SortingPasses, ManyCustomersAreMergedAcrossRunsTheLaterRunFirst) {
  // 2500 customers: runs of 999, 1000 and 501 keys in the 1000-key passes, and of 499, 500,
  // 500, 500, 500 and 1 in the 500-key passes.
  constexpr std::int64_t kRecords = 2501;
  std::vector<Customer> customers;
  // Gives distinct six-digit numbers in a mixed order. 10007 is prime and larger than any record
  // number used, so no two records share a remainder; for record 2, 15838 % 10007 is 5831, giving
  // "105831". With the digit count fixed, text order equals numeric order.
  auto scrambled = [](std::int64_t r) { return std::to_string(100000 + r * 7919 % 10007); };
  for (std::int64_t r = 2; r <= kRecords; ++r) {
    customers.push_back({"C" + scrambled(r), "NAME " + scrambled(r), scrambled(r), "S1"});
  }
  // One per chunk, so that the merges alone order them.
  for (std::int64_t r : {10, 1200, 2501}) customers[r - 2].code = "SAMECODE";
  // The 500-key name pass has more runs, so record 600, in its second run, joins the three used
  // for the codes. The index is r - 2 because the first customer is record 2.
  for (std::int64_t r : {10, 600, 1200, 2501}) customers[r - 2].name = "SAME NAME";
  write_customers(customers);

  sorting::build_customer_keys();

  for (const KeyFileLayout& layout :
       {kCustomerCodeKeys, kCustomerSalesmanKeys, kCustomerZipKeys, kCustomerNameKeys}) {
    SCOPED_TRACE(std::string(layout.name));
    const KeyFileContents contents = read_key_file(layout);
    EXPECT_EQ(contents.count, kRecords);
    // Equal neighbours also pass this check, so the order among equal keys is tested separately
    // below.
    EXPECT_TRUE(std::is_sorted(contents.keys.begin(), contents.keys.end()));
    std::vector<std::int64_t> records = contents.records;
    // Once sorted, the record numbers must be exactly 2 to 2501, which shows that every customer
    // has one key. The size is asserted first because the loop indexes up to it.
    std::sort(records.begin(), records.end());
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kRecords - 1));
    for (std::int64_t i = 0; i < kRecords - 1; ++i) ASSERT_EQ(records[i], i + 2);
  }
  const KeyFileContents codes = read_key_file(kCustomerCodeKeys);
  const auto same_code = std::find(codes.keys.begin(), codes.keys.end(), "SAMECODE ");
  ASSERT_NE(same_code, codes.keys.end());
  const std::size_t at = same_code - codes.keys.begin();
  // Equal keys lie side by side in a sorted file, so three entries from the first match are the
  // whole group. Record 10 is in the first run, 1200 in the second and 2501 in the third; the
  // later run wins a tie, hence the falling order.
  EXPECT_EQ(std::vector<std::int64_t>(codes.records.begin() + at, codes.records.begin() + at + 3),
            (std::vector<std::int64_t>{2501, 1200, 10}));

  const KeyFileContents names = read_key_file(kCustomerNameKeys);
  const std::size_t name_at =
      std::find(names.keys.begin(), names.keys.end(), padded_to("SAME NAME", 25)) - names.keys.begin();
  // If the name is not found, name_at equals the size and this stops the test before the iterators
  // below run past the end.
  ASSERT_LT(name_at + 4, names.keys.size() + 1);
  EXPECT_EQ(std::vector<std::int64_t>(names.records.begin() + name_at, names.records.begin() + name_at + 4),
            (std::vector<std::int64_t>{2501, 1200, 600, 10}));

  EXPECT_EQ(common_block().work_counter(), kRecords);  // the last merge's record count
  EXPECT_FALSE(leftovers());
}

// The old file has six records of 13 bytes and the new one needs three, so the last 39 bytes stay
// as they were. A reader must therefore go by the count in record 1 and not by the file's length.
TEST_F(SortingPasses, KeyFileRebuiltShorterKeepsItsTail) {
  const std::string old_tail(3 * 13, 'X');
  write_bytes(path("CUSTKEY.REC"), std::string(3 * 13, 'X') + old_tail);
  write_customers(kTwoCustomers);
  sorting::build_customer_keys();
  EXPECT_EQ(bytes_of("CUSTKEY.REC"), count_record(3, 13) + key_record(3, "ACORN    ") +
                                         key_record(2, "MAPLE    ") + old_tail);
}

// Junk in the merge files must not reach the keys, and the work files must be gone at the end
// although this sort did not create them.
TEST_F(SortingPasses, LeftoversOfAStoppedRunAreClearedFirst) {
  write_bytes(path("CTEMP"), std::string(500, 'j'));
  write_bytes(path("CDEST.TMP"), std::string(500, 'j'));
  // A longer run file is written over from record 1; only its count is trusted.
  write_bytes(path("CKEY1.TMP"), std::string(50 * 31, 'j'));
  write_customers(kTwoCustomers);
  sorting::build_customer_keys();
  EXPECT_EQ(bytes_of("CUSTKEY.REC"),
            count_record(3, 13) + key_record(3, "ACORN    ") + key_record(2, "MAPLE    "));
  EXPECT_EQ(bytes_of("CUSTAKEY.REC"),
            count_record(3, 29) + key_record(3, kAcorn) + key_record(2, kMaple));
  EXPECT_FALSE(leftovers());
}

// Contrasts with the leftovers above: a merge file that is held open exclusively must make the
// pass fail with a permission error and keep its bytes. Both names are tried in turn, and the file
// is closed and removed after each so that the second round meets CDEST.TMP alone.
TEST_F(SortingPasses, AMergeFileInUseByAnotherSortIsNotTakenAway) {
  write_customers(kTwoCustomers);
  for (const char* name : {"CTEMP", "CDEST.TMP"}) {
    SCOPED_TRACE(name);
    const std::string in_use(2 * 21, 'm');
    write_bytes(path(name), in_use);
    // The job sort, run meanwhile from another station, is merging through the file.
    RecordFile other_sort;
    other_sort.open(path(name), 21, OpenKind::SortExclusive);
    try {
      sorting::build_customer_keys();
      ADD_FAILURE() << "the pass went on over a file in use";
    } catch (const ShopError& error) {
      EXPECT_EQ(error.number(), err::kPermissionDenied);
    }
    EXPECT_EQ(bytes_of(name), in_use);
    other_sort.close();
    std::filesystem::remove(path(name));
  }
}

struct JobFileCase {
  std::int64_t records;
  std::string job_keys;
  std::string job_code_keys;
  std::string job_name_keys;
  // Found by GoogleTest when it prints the parameter; it shows the record count in place of the
  // long binary key strings.
  friend void PrintTo(const JobFileCase& c, std::ostream* os) { *os << c.records << " records"; }
};

class JobFiles : public SortingPasses, public ::testing::WithParamInterface<JobFileCase> {};

// Jobs start at records 2, 9 and 16. With 21 records the third has six of its seven records and is
// keyed; with 16 it has one and is left out. The counts are therefore 4 and 3, one more than the
// keys.
TEST_P(JobFiles, KeyTheFirstRecordOfEachWholeJob) {
  const JobFileCase& c = GetParam();
  const std::string customer_tail(kCustomerRecordLength - 28, 'c');
  write_customers(kTwoCustomers, single_bytes(3) + std::string(20, 'h') + single_bytes(7) + customer_tail);
  // In the 16-record file the third job has only its first record and is not keyed.
  write_jobs(c.records, {{2, "30002", 3}, {9, "30001", 0}, {16, "30003", 2}});

  sorting::build_job_keys();

  EXPECT_EQ(bytes_of("JOBKEY.REC"), c.job_keys);
  EXPECT_EQ(bytes_of("JOBCKEY.REC"), c.job_code_keys);
  EXPECT_EQ(bytes_of("JOBAKEY.REC"), c.job_name_keys);
  // write_jobs left blanks in bytes 24-27, so the zero found there was written by the job passes.
  // They clear the same single in the customer header too, where it was 7, and leave that file's
  // count at 3.
  EXPECT_EQ(bytes_of("ARJOB.REC").substr(0, 28),
            single_bytes(static_cast<double>(c.records)) + std::string(20, ' ') + single_bytes(0));
  EXPECT_EQ(bytes_of("CUSTOMER.REC").substr(0, kCustomerRecordLength),
            single_bytes(3) + std::string(20, 'h') + single_bytes(0) + customer_tail);
  EXPECT_FALSE(leftovers());
  EXPECT_TRUE(screen_log().key_waits.empty());
}

// Blanks sort before letters and digits, so jobs without a customer come first in the files keyed
// by customer code and name.
const std::string kNoCustomerCode(9, ' ');
const std::string kNoCustomerName(25, ' ');

INSTANTIATE_TEST_SUITE_P(
    Records, JobFiles,
    ::testing::Values(
        JobFileCase{16,
                    count_record(3, 12) + key_record(9, "30001   ") + key_record(2, "30002   "),
                    count_record(3, 21) + key_record(9, kNoCustomerCode + "30001   ") +
                        key_record(2, "ACORN    30002   "),
                    count_record(3, 37) + key_record(9, kNoCustomerName + "30001   ") +
                        key_record(2, kAcorn + "30002   ")},
        JobFileCase{21,
                    count_record(4, 12) + key_record(9, "30001   ") + key_record(2, "30002   ") +
                        key_record(16, "30003   "),
                    count_record(4, 21) + key_record(9, kNoCustomerCode + "30001   ") +
                        key_record(2, "ACORN    30002   ") + key_record(16, "MAPLE    30003   "),
                    count_record(4, 37) + key_record(9, kNoCustomerName + "30001   ") +
                        key_record(2, kAcorn + "30002   ") + key_record(16, kMaple + "30003   ")}),
    [](const ::testing::TestParamInfo<JobFileCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, hence "16_records"
      // with no space.
      return std::to_string(info.param.records) + "_records";
    });

// The 43 records are the header and six jobs of seven. With customers at records 2 and 3, the
// numbers 0, -3, 1 and 4 all miss; 1 would otherwise put header bytes into the key. The four blank
// keys are then ordered by job number, and ACORN (job at record 37) precedes MAPLE (job at record
// 30).
TEST_F(SortingPasses, AJobWithoutAValidCustomerGetsBlanks) {
  write_customers(kTwoCustomers);  // customers at records 2 and 3
  // No customer, a negative number, the header record, past the end; then two real customers.
  write_jobs(43, {{2, "40001", 0}, {9, "40002", -3}, {16, "40003", 1}, {23, "40004", 4},
                  {30, "40005", 2}, {37, "40006", 3}});
  sorting::build_job_keys();

  const KeyFileContents codes = read_key_file(kJobCustomerCodeKeys);
  EXPECT_EQ(codes.keys, (std::vector<std::string>{
                            kNoCustomerCode + "40001   ", kNoCustomerCode + "40002   ",
                            kNoCustomerCode + "40003   ", kNoCustomerCode + "40004   ",
                            "ACORN    40006   ", "MAPLE    40005   "}));
  EXPECT_EQ(codes.records, (std::vector<std::int64_t>{2, 9, 16, 23, 37, 30}));
  const KeyFileContents names = read_key_file(kJobCustomerNameKeys);
  EXPECT_EQ(names.keys.front(), kNoCustomerName + "40001   ");
  EXPECT_EQ(names.keys[3], kNoCustomerName + "40004   ");
  EXPECT_EQ(names.records, (std::vector<std::int64_t>{2, 9, 16, 23, 37, 30}));
}

// One record is the header alone; six leave five records for the first job, one fewer than it
// needs to be keyed. Both give a count of 1, and the job file's own count stays as it was.
TEST_F(SortingPasses, JobFileTooShortForAJobStillGetsKeyFilesWithACount) {
  for (std::int64_t records : {1, 6}) {
    SCOPED_TRACE(records);
    write_customers(kTwoCustomers);
    write_jobs(records, {});
    sorting::build_job_keys();
    EXPECT_EQ(bytes_of("JOBKEY.REC"), count_record(1, 12));
    EXPECT_EQ(bytes_of("JOBCKEY.REC"), count_record(1, 21));
    EXPECT_EQ(bytes_of("JOBAKEY.REC"), count_record(1, 37));
    EXPECT_EQ(bytes_of("ARJOB.REC").substr(0, 4), single_bytes(static_cast<double>(records)));
    EXPECT_FALSE(leftovers());
  }
}

// A file one byte short of a record counts as empty, just like one of no bytes. The passes must
// return before creating any key file or touching the data file's header.
TEST_F(SortingPasses, EmptyDataFilesAreReportedAndNothingIsWritten) {
  write_bytes(path("CUSTOMER.REC"), "");
  write_bytes(path("ARJOB.REC"), std::string(kArJobRecordLength - 1, ' '));  // not one record

  sorting::build_customer_keys();
  EXPECT_EQ(screen_row(10), "         NO CUSTOMERS IN FILE");
  sorting::build_job_keys();
  EXPECT_EQ(screen_row(10), "         NO JOBS IN FILE");

  EXPECT_EQ(bytes_of("CUSTOMER.REC"), "");
  EXPECT_EQ(bytes_of("ARJOB.REC"), std::string(kArJobRecordLength - 1, ' '));
  for (const char* key_file : {"CUSTKEY.REC", "CUSTSM.REC", "CUSTZIP.REC", "CUSTAKEY.REC",
                               "JOBKEY.REC", "JOBCKEY.REC", "JOBAKEY.REC"}) {
    EXPECT_FALSE(exists(key_file)) << key_file;
  }
  EXPECT_EQ(common_block().work_counter(), 0);
}

struct PromptCase {
  const char* what;
  bool customers;
  // Only a capital "Y" suppresses the prompts; the cases show that "y" and an empty text do not.
  const char* no_swap_flag;
  int prompts;
  friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.what; }
};

class DiskPrompts : public SortingPasses, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(DiskPrompts, ComeBeforeCustomerPassesTwoAndThreeUnlessNoSwap) {
  const PromptCase& c = GetParam();
  common_block().set_text(slot::kNoSwapFlag, c.no_swap_flag);
  write_customers(kTwoCustomers);
  write_jobs(8, {{2, "30002", 3}});
  // Which key files are there at each prompt.
  std::vector<std::string> written_at_prompt;
  // Runs inside the key wait, so it sees the directory as it is when the prompt is up. It fills a
  // local by reference, which is still alive because the waits happen during the build call below.
  screen_log().on_key_wait = [&] {
    std::string written;
    for (const char* f : {"CUSTKEY.REC", "CUSTSM.REC", "CUSTZIP.REC", "CUSTAKEY.REC"}) {
      if (exists(f)) written += std::string(f) + " ";
    }
    written_at_prompt.push_back(written);
  };

  c.customers ? sorting::build_customer_keys() : sorting::build_job_keys();

  // Asserted before the indexing below, which needs both prompts to have been recorded.
  ASSERT_EQ(static_cast<int>(screen_log().key_waits.size()), c.prompts);
  if (c.prompts == 2) {
    // At the first prompt the code keys are complete, at the second the salesman keys as well. No
    // third prompt follows, so the name pass runs without one.
    EXPECT_EQ(written_at_prompt[0], "CUSTKEY.REC ");
    EXPECT_EQ(written_at_prompt[1], "CUSTKEY.REC CUSTSM.REC ");
    const std::string& prompt = screen_log().key_waits[0];
    EXPECT_NE(prompt.find("\n         Insert Customer File Disk into Drive " + dir_.prefix() +
                          "\n\nStrike Any Key When Ready\n"),
              std::string::npos)
        << prompt;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiskPrompts,
    ::testing::Values(PromptCase{"no_swap", true, "Y", 0}, PromptCase{"swap", true, "N", 2},
                      PromptCase{"small_y_still_swaps", true, "y", 2},
                      PromptCase{"empty_flag_swaps", true, "", 2},
                      PromptCase{"never_for_jobs", false, "N", 0}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.what); });

// The file is swapped after the code pass has finished, so the next pass must look at the customer
// file anew after the prompt instead of keeping its earlier count. The code keys stay, the
// remaining passes are skipped, and with them the second prompt.
TEST_F(SortingPasses, NoCustomersOnTheDiskPutInAtThePromptStopsThePasses) {
  common_block().set_text(slot::kNoSwapFlag, "N");
  write_customers(kTwoCustomers);
  // The disk put in holds an empty customer file.
  screen_log().on_key_wait = [&] { write_bytes(path("CUSTOMER.REC"), ""); };

  sorting::build_customer_keys();

  EXPECT_EQ(screen_log().key_waits.size(), 1u);
  EXPECT_EQ(screen_row(10), "         NO CUSTOMERS IN FILE");
  EXPECT_TRUE(exists("CUSTKEY.REC"));
  EXPECT_FALSE(exists("CUSTSM.REC"));
  EXPECT_FALSE(exists("CUSTZIP.REC"));
  EXPECT_FALSE(leftovers());
}

}  // namespace
}  // namespace shop::testing::sort_tests
