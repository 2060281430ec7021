// The estimate work file: which bytes a part's save and the job description's writes touch, the
// encodings of the sizes, the selection code and a fresh estimate.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_part.h"
#include "estimating/estimate_work_file.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::estimating {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A byte range [first, last] of one record that a write may change.
struct Owned {
  // Records count from 1, bytes within a record from 0.
  std::int64_t record;
  std::size_t first;
  std::size_t last;
};

// Every test starts from a work file full of marker bytes. The helpers all go through the one
// buffer of work_, so a call to any of them replaces what an earlier read left there.
class WorkFileBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    work_.open(dir_.file("PASSB.EST"), kJobFileRecordLength, OpenKind::Update);
    // Marker bytes everywhere: whatever a write must not touch keeps them.
    for (std::int64_t r = 1; r <= kWorkFileRecordsInUse; ++r) {
      for (std::size_t i = 0; i < kJobFileRecordLength; ++i) {
        // The markers run from 40 to 239, so they are never a zero byte or a blank (32), and a
        // stray write of either always shows. Record 1 byte 0 gets 37 + 40 = 77; the factors make
        // neighbouring bytes and records differ.
        work_.buffer()[i] = static_cast<std::uint8_t>((r * 37 + i * 11) % 200 + 40);
      }
      work_.write(r);
    }
  }

  // Returns a copy, since the next read overwrites the buffer.
  Bytes record(std::int64_t r) {
    work_.read(r);
    return Bytes(work_.buffer().begin(), work_.buffer().end());
  }

  std::vector<Bytes> all_records() {
    std::vector<Bytes> all;
    for (std::int64_t r = 1; r <= kWorkFileRecordsInUse; ++r) all.push_back(record(r));
    return all;
  }

  // Runs the write and checks that every byte it changed lies in one of the owned ranges.
  void expect_touches_only(const std::function<void()>& write, const std::vector<Owned>& owned) {
    // The whole file is copied before and after the write, so a change in another part's records
    // is found too. A byte written with the value it already had counts as untouched, and an owned
    // byte need not change; the tests check the new values themselves.
    const std::vector<Bytes> before = all_records();
    write();
    const std::vector<Bytes> after = all_records();
    for (std::int64_t r = 1; r <= kWorkFileRecordsInUse; ++r) {
      for (std::size_t i = 0; i < kJobFileRecordLength; ++i) {
        // Element r - 1 holds record r.
        if (before[r - 1][i] == after[r - 1][i]) continue;
        bool allowed = false;
        for (const Owned& o : owned) allowed |= o.record == r && i >= o.first && i <= o.last;
        EXPECT_TRUE(allowed) << "record " << r << " byte " << i << " changed";
      }
    }
  }

  // Gives the number as stored, so a biased size comes back less 32768.
  std::int16_t int16_at(std::int64_t r, Field f) {
    work_.read(r);
    return work_.get_int16(f);
  }
  std::string text_at(std::int64_t r, Field f) {
    work_.read(r);
    return work_.get_text(f);
  }

  // Members are destroyed in reverse order: work_ must stay below dir_ so that it goes before the
  // directory its file lies in.
  testing::RecordsTempDir dir_;
  RecordFile work_;
};

TEST_F(WorkFileBytes, SavingAPartTouchesOnlyItsOwnFields) {
  for (int part = 1; part <= kWorkFilePartCount; ++part) {
    const std::int64_t h = work_file_part_record(part);
    // The part is loaded first and only some fields are changed, so the fields left alone go back
    // with the marker values they had.
    EstimatePart p = load_part_records(work_, part);
    p.job_description = "LETTERHEAD";
    p.final_quantity = 2500;
    p.stock = {20000, 26000};
    p.press = {8500, 11000};
    p.cutting_method = 'C';
    p.number_out = 5;
    p.absorbency = 40;
    p.stock_size_number = 1;
    // In the header, bytes 1-63, 165-180 and 183-190 belong to others and must survive a save. Of
    // the two records after it, only the last two bytes may change.
    expect_touches_only([&] { save_part_records(work_, part, p); },
                        {{h, 0, 0}, {h, 64, 164}, {h, 181, 182}, {h, 191, 219},
                         {h + 1, 218, 219}, {h + 2, 218, 219}});
    EXPECT_EQ(text_at(h, job_header::kStatus), "*");
    EXPECT_EQ(int16_at(h, job_header::kPartNumber), part);
    // Text is padded with blanks to the width of its field, here 25.
    EXPECT_EQ(load_part_records(work_, part).job_description, "LETTERHEAD               ");
  }
}

TEST_F(WorkFileBytes, AnUnchangedPartSavesBackTheBytesItRead) {
  // Record 14 is the header of part 2.
  const Bytes header_before = record(14);
  save_part_records(work_, 2, load_part_records(work_, 2));
  const Bytes header_after = record(14);
  for (std::size_t i = 0; i < kJobFileRecordLength; ++i) {
    // The status, the number of parts (held to 1-3) and the part number are set on every save.
    if (i == 0 || (i >= 191 && i <= 192) || i >= 218) continue;
    EXPECT_EQ(header_before[i], header_after[i]) << "byte " << i;
  }
  // The two marker bytes are 59 and 70, far above 3 in either byte order, and the value is brought
  // down to 3 instead of being refused.
  EXPECT_EQ(int16_at(14, job_header::kNumberOfParts), 3);  // the marker read as more than 3
}

TEST_F(WorkFileBytes, SizesAreStoredBiasedAndInHundredths) {
  struct Case { long thousandths; std::int16_t stored; };
  // A sheet size is stored less 32768 so that 0 to 65535 fits a signed 16-bit field: 8600 becomes
  // -24168, and an empty size of 0 becomes -32768, not 0.
  for (const Case c : {Case{0, -32768}, Case{65535, 32767}, Case{8600, 8600 - 32768}}) {
    EstimatePart p = load_part_records(work_, 1);
    p.stock = {c.thousandths, c.thousandths};
    p.press = {c.thousandths, 0};
    save_part_records(work_, 1, p);
    EXPECT_EQ(int16_at(1, job_header::kStockAcross), c.stored) << c.thousandths;
    EXPECT_EQ(int16_at(1, job_header::kPressAcross), c.stored) << c.thousandths;
    EXPECT_EQ(load_part_records(work_, 1).stock.across, c.thousandths);
  }
  EstimatePart p = load_part_records(work_, 1);
  // The final size has no bias and counts hundredths of an inch: 850 is 8.5 inches and is stored
  // as 850.
  p.final_size_first = 850;
  save_part_records(work_, 1, p);
  EXPECT_EQ(int16_at(1, job_header::kFinalSizeFirst), 850);
}

TEST_F(WorkFileBytes, JobDescriptionWritesGoIntoAllThreeParts) {
  const std::vector<std::int64_t> headers = {1, 14, 27};
  std::vector<Owned> parts_owned, continuation_head, continuation_tail, initials;
  // Line one is split: 25 characters in header bytes 193-217, the next 20 at the start of the
  // record 8 further on. Line two takes the 60 bytes after those, and the initials lie 4 records
  // after the header.
  for (std::int64_t h : headers) {
    parts_owned.push_back({h, 191, 192});
    continuation_head.push_back({h, 193, 217});
    continuation_head.push_back({h + 8, 0, 19});
    continuation_tail.push_back({h + 8, 20, 79});
    initials.push_back({h + 4, 211, 213});
  }
  expect_touches_only([&] { write_number_of_parts(work_, 2); }, parts_owned);
  // 25 letters fill the header field exactly, so TAIL must land in the continuation record.
  expect_touches_only([&] { write_invoice_line_one(work_, std::string(25, 'A') + "TAIL"); },
                      continuation_head);
  expect_touches_only([&] { write_invoice_line_two(work_, "SECOND LINE"); }, continuation_tail);
  expect_touches_only([&] { write_estimator_initials(work_, "JDS"); }, initials);
  for (std::int64_t h : headers) {
    EXPECT_EQ(int16_at(h, job_header::kNumberOfParts), 2);
    EXPECT_EQ(text_at(h, job_header::kInvoiceDescription), std::string(25, 'A'));
    EXPECT_EQ(text_at(h + 8, invoice_continuation_record::kLineOneTail), "TAIL" + std::string(16, ' '));
    EXPECT_EQ(text_at(h + 8, invoice_continuation_record::kLineTwo), "SECOND LINE" + std::string(49, ' '));
    EXPECT_EQ(text_at(h + 4, bindery_second_record::kEstimatorInitials), "JDS");
  }
  // A line one of 25 characters or fewer blanks the continuation's first 20 characters.
  write_invoice_line_one(work_, "SHORT");
  // Record 22 is the continuation of part 2 (14 + 8). Without the blanking it would still hold
  // TAIL from the longer line.
  EXPECT_EQ(text_at(22, invoice_continuation_record::kLineOneTail), std::string(20, ' '));
}

TEST_F(WorkFileBytes, SelectionCodeAndCalculationMarkTouchOnlyTheirBytes) {
  // The code goes into record 1 only, in the bytes that also hold the part number of part 1.
  expect_touches_only([&] { store_selection_code(work_, -7); }, {{1, 218, 219}});
  EXPECT_EQ(read_selection_code(work_), -7);
  expect_touches_only([&] { mark_for_calculation(work_); }, {{1, 0, 0}});
  EXPECT_EQ(text_at(1, job_header::kStatus), "*");
  // Marking changes the status byte alone, so the code stored before it is still -7.
  EXPECT_EQ(read_selection_code(work_), -7);
}

TEST(FreshEstimate, IsOnePartWithEmptySizesAndCodeZero) {
  testing::RecordsTempDir dir;
  RecordFile work;
  work.open(dir.file("PASSB.EST"), kJobFileRecordLength, OpenKind::Update);
  write_fresh_estimate(work);
  // All 39 records exist from the start, including those of parts 2 and 3, though the estimate has
  // one part.
  EXPECT_EQ(work.record_count_from_length(), kWorkFileRecordsInUse);
  work.read(1);
  // -32768 is the stored form of size 0; a plain zero here would read as 32.768 inches.
  EXPECT_EQ(work.get_int16(job_header::kStockAcross), -32768);
  EXPECT_EQ(work.get_int16(job_header::kPressWith), -32768);
  EXPECT_EQ(read_selection_code(work), 0);
  const EstimatePart p = load_part_records(work, 1);
  EXPECT_EQ(p.number_of_parts, 1);
  EXPECT_TRUE(p.stock.is_empty());
  EXPECT_TRUE(is_blank_text(p.invoice_description));
  EXPECT_EQ(load_part_records(work, 3).part_number, 3);
}

TEST(PartRecords, APartPastTheEndOfTheFileIsEmpty) {
  testing::RecordsTempDir dir;
  RecordFile work;
  work.open(dir.file("PASSB.EST"), kJobFileRecordLength, OpenKind::Update);
  // The file is new and has no records, so record 14 lies past its end; the load must still give a
  // usable part.
  const EstimatePart p = load_part_records(work, 2);
  EXPECT_TRUE(p.stock.is_empty());
  EXPECT_TRUE(p.press.is_empty());
  // The number of parts is held to 1-3, so it is 1 here and not 0.
  EXPECT_EQ(p.number_of_parts, 1);
  EXPECT_TRUE(is_blank_text(p.job_description));
}

// The job description's writes into a work file that was missing: the part headers they make
// hold empty sheets (the bias), not the 32.768 inches that zero bytes would read as.
TEST(PartRecords, HeadersWrittenPastTheEndHoldEmptySheets) {
  testing::RecordsTempDir dir;
  RecordFile work;
  work.open(dir.file("PASSB.EST"), kJobFileRecordLength, OpenKind::Update);
  // This first write already has to make the headers of all three parts, records 1, 14 and 27; the
  // description then goes into a header that exists.
  write_number_of_parts(work, 3);
  write_job_description(work, 1, "FLYER");
  for (int part = 1; part <= kWorkFilePartCount; ++part) {
    const EstimatePart p = load_part_records(work, part);
    EXPECT_TRUE(p.stock.is_empty()) << part;
    EXPECT_TRUE(p.press.is_empty()) << part;
    EXPECT_EQ(p.number_of_parts, 3) << part;
  }
  // A header already in the file keeps its sizes.
  work.read(14);
  // The size is given in plain thousandths and read back the same, so the bias is applied on the
  // way in.
  work.set(job_header::kStockAcross, 20000);
  work.write(14);
  write_number_of_parts(work, 2);
  EXPECT_EQ(load_part_records(work, 2).stock.across, 20000);
}

}  // namespace
}  // namespace shop::estimating
