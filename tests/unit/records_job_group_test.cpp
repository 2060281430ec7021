// The records of a job group through their binding tables: every value lands on the bytes the
// layouts give it (written out here byte for byte), a save writes back exactly what a load read,
// and the bytes no table binds keep what the file held.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/job_group.h"
#include "common/records/record_file.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kHeader = 2;  // the first group of a job file
constexpr std::int64_t kRecords = kHeader + kJobGroupSize - 1;

class JobGroupRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    file_.open(dir_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  }

  // Every record of the file filled with fill(record, byte).
  template <class Fill>
  void write_records(Fill fill) {
    for (std::int64_t r = 1; r <= kRecords; ++r) {
      for (std::size_t i = 0; i < kJobFileRecordLength; ++i) file_.buffer()[i] = fill(r, i);
      file_.write(r);
    }
  }

  Bytes record(std::int64_t r) {
    file_.read(r);
    return Bytes(file_.buffer().begin(), file_.buffer().end());
  }

  std::vector<Bytes> all_records() {
    std::vector<Bytes> all;
    for (std::int64_t r = 1; r <= kRecords; ++r) all.push_back(record(r));
    return all;
  }

  testing::RecordsTempDir dir_;
  RecordFile file_;
};

// A group with a value in every kind of field of every record.
JobGroup sample_group() {
  JobGroup g;
  g.header.status = 'B';
  g.header.customer_code = "CORNER";
  g.header.job_number = 26104;
  g.header.quote_number = 1187;
  g.header.job_description = "SEASON PROGRAM";
  g.header.final_quantity = 5000;
  g.header.final_size_first = 850;
  g.header.stock = {23000, 35000};
  g.header.cutting_method = 'C';
  g.header.difficulty = 100;
  g.header.billed_price = 1234.5;
  g.header.part_number = 3;
  g.preparation.blocks[1][2][5] = -7;  // block 2, group 3, integer 6
  g.preparation.absorbency = 40;
  g.preparation_more.code_92 = "XY";
  g.preparation_more.stock_size_number = 7;
  g.bindery.slot(8).operation = 7;
  g.bindery.slot(8).difficulty = 0.75;
  g.bindery.slot(1).quantities[2] = 2500;
  g.bindery.overtime[3] = 40;
  g.bindery.set_flag(26, true);
  g.bindery.line(7) = {'D', "TRUCK", 99.5, 'Y'};
  g.staff = {"JDS", 12};
  g.ordering_customer.lead_groups[3][5] = 7;
  g.ordering_customer.customer.name = "CORNERSTONE CHURCH";
  g.ordering_customer.purchase_order = "PO-77";
  g.ship_to.ship_to.fourth_line = "DOCK 4";
  g.ship_to.label_text = "FRAGILE";
  g.invoice_continuation = {"TAIL", "LINE TWO"};
  g.hours.slots[29] = {2.5f, 0, 1.25f, 0};
  g.hours.delivery_actual = 99.5;
  g.material_amounts.lines[24] = {0, 310.75};
  g.line_prices.misc_line_prices[2] = 2500;
  g.line_prices.billing_quantity = 5000;
  return g;
}

TEST_F(JobGroupRecords, EachValueLiesOnItsOwnBytes) {
  write_records([](std::int64_t, std::size_t) { return std::uint8_t{0}; });
  kJobGroupRecords.save(file_, kHeader, sample_group());

  struct Case {
    const char* what;
    int offset;         // the record of the group
    std::size_t first;  // the first byte
    Bytes bytes;
  };
  const Case cases[] = {
      {"status", 0, 0, {'B'}},
      {"customer code", 0, 1, {'C', 'O', 'R', 'N', 'E', 'R', ' ', ' ', ' '}},
      {"job number", 0, 32, {0x00, 0xF0, 0xCB, 0x46}},
      {"quote number", 0, 36, {0x00, 0x60, 0x94, 0x44}},
      {"final quantity", 0, 89, {0x00, 0x40, 0x9C, 0x45}},
      {"final size", 0, 93, {0x52, 0x03}},
      {"stock sheet", 0, 111, {0xD8, 0xD9, 0xB8, 0x08}},
      {"cutting method", 0, 150, {'C'}},
      {"difficulty", 0, 159, {0x64, 0x00}},
      {"billed price", 0, 173, {0x00, 0x00, 0x00, 0x00, 0x00, 0x4A, 0x93, 0x40}},
      {"part number", 0, 218, {0x03, 0x00}},
      {"estimate detail integer", 1, 6 + 36 + 24 + 10, {0xF9, 0xFF}},
      {"absorbency", 1, 218, {0x28, 0x00}},
      {"detail code", 2, 92, {'X', 'Y'}},
      {"stock size number", 2, 218, {0x07, 0x00}},
      {"slot 1 quantity C", 3, 16, {0x00, 0x40, 0x1C, 0x45}},
      {"bindery overtime", 3, 216, {0x28, 0x00}},
      {"slot 8 difficulty", 4, 6, {0x4B, 0x00}},
      {"slot 8 operation", 4, 28, {0x07, 0x00}},
      {"flags 25-27", 4, 174, {'0', '1', '0'}},
      {"flag 50 and the blank", 4, 199, {'0', ' '}},
      {"initials and salesman", 4, 211, {'J', 'D', 'S', 0x0C, 0x00}},
      {"ordering lead integer", 5, 46, {0x07, 0x00}},
      {"ordering customer", 5, 48, {'C', 'O', 'R', 'N', 'E', 'R', 'S', 'T', 'O', 'N', 'E'}},
      {"purchase order", 5, 160, {'P', 'O', '-', '7', '7', ' ', ' ', ' ', ' ', ' '}},
      {"line 7 class and flag", 6, 180, {'D', 'Y'}},
      {"line 7 charge and reserved", 6, 182, {0x00, 0x00, 0xC7, 0x42, 0x00, 0x00, 0x00, 0x00}},
      {"line 7 description", 6, 190, {'T', 'R', 'U', 'C', 'K', ' '}},
      {"ship-to fourth line", 7, 93, {'D', 'O', 'C', 'K', ' ', '4', ' '}},
      {"label text", 7, 173, {'F', 'R', 'A', 'G', 'I', 'L', 'E', ' ', ' ', ' '}},
      {"invoice line one tail", 8, 0, {'T', 'A', 'I', 'L', ' '}},
      {"invoice line two", 8, 20, {'L', 'I', 'N', 'E', ' ', 'T', 'W', 'O', ' '}},
      {"delivery actual", 10, 208, {0x00, 0x00, 0xC7, 0x42}},
      {"step and repeat hours", 10, 212, {0xFA, 0x00, 0x00, 0x00, 0x7D, 0x00, 0x00, 0x00}},
      {"line 25 actual materials", 11, 196, {0x00, 0x60, 0x9B, 0x43}},
      {"material amounts' blanks", 11, 212, {' ', ' ', ' ', ' '}},
      {"line 28 price", 12, 208, {0x00, 0x40, 0x1C, 0x45}},
      {"billing quantity and the zero", 12, 212, {0x00, 0x40, 0x9C, 0x45, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Bytes stored = record(kHeader + c.offset);
    EXPECT_EQ(Bytes(stored.begin() + c.first, stored.begin() + c.first + c.bytes.size()), c.bytes)
        << c.what;
  }
  EXPECT_EQ(record(1), Bytes(kJobFileRecordLength, 0)) << "the file header is no record of the group";

  // What is saved loads back; texts come back padded to their fields.
  const JobGroup saved = sample_group();
  JobGroup loaded;
  kJobGroupRecords.load(file_, kHeader, loaded);
  EXPECT_EQ(loaded.header.job_description, "SEASON PROGRAM           ");
  EXPECT_EQ(loaded.header.stock, saved.header.stock);
  EXPECT_EQ(loaded.header.billed_price, saved.header.billed_price);
  EXPECT_EQ(loaded.preparation, saved.preparation);
  EXPECT_EQ(loaded.bindery.slots, saved.bindery.slots);
  EXPECT_EQ(loaded.bindery.flags, saved.bindery.flags);
  EXPECT_EQ(loaded.bindery.line(7).description, "TRUCK               ");
  EXPECT_EQ(loaded.staff, saved.staff);
  EXPECT_EQ(loaded.ordering_customer.lead_groups, saved.ordering_customer.lead_groups);
  EXPECT_EQ(loaded.invoice_continuation.line_one_tail, "TAIL" + std::string(16, ' '));
  EXPECT_EQ(loaded.hours, saved.hours);
  EXPECT_EQ(loaded.material_amounts, saved.material_amounts);
  EXPECT_EQ(loaded.line_prices, saved.line_prices);
}

// Whatever the bytes of a group, a load and a save leave every byte as it was: no binding drops
// or changes what it read. The bytes that a save always writes (the multiples flags as digits
// and their blank, the reserved zero of each line, the blanks and the zero of the costing
// records) already hold what it writes.
TEST_F(JobGroupRecords, ALoadSavedBackLeavesEveryByte) {
  write_records([](std::int64_t r, std::size_t i) {
    const std::int64_t offset = r - kHeader;
    if (offset == group_record::kBinderySecond && i >= 150 && i < 200) {
      return static_cast<std::uint8_t>('0' + (r + i) % 10);
    }
    if (offset == group_record::kBinderySecond && i == 200) return std::uint8_t{' '};
    if (offset == group_record::kMiscellaneous && i < 210 && i % 30 >= 6 && i % 30 < 10) {
      return std::uint8_t{0};
    }
    if (offset == group_record::kCostingFirst && i >= 212 && i < 216) return std::uint8_t{' '};
    if (offset == group_record::kCostingSecond && i >= 216) return std::uint8_t{0};
    return static_cast<std::uint8_t>((r * 131 + i * 29 + i * i) % 256);
  });
  const std::vector<Bytes> before = all_records();
  JobGroup group;
  kJobGroupRecords.load(file_, kHeader, group);
  kJobGroupRecords.save(file_, kHeader, group);
  const std::vector<Bytes> after = all_records();
  for (std::int64_t r = 1; r <= kRecords; ++r) {
    for (std::size_t i = 0; i < kJobFileRecordLength; ++i) {
      EXPECT_EQ(after[r - 1][i], before[r - 1][i]) << "record +" << r - kHeader << " byte " << i;
    }
  }
}

TEST_F(JobGroupRecords, AStoredQuoteHasTenRecords) {
  write_records([](std::int64_t, std::size_t) { return std::uint8_t{0x5A}; });
  const std::vector<Bytes> before = all_records();
  kJobGroupRecords.save(file_, kHeader, sample_group(), kQuoteGroupSize);
  const std::vector<Bytes> after = all_records();
  for (int offset = group_record::kHours; offset <= group_record::kCostingSecond; ++offset) {
    EXPECT_EQ(after[kHeader + offset - 1], before[kHeader + offset - 1]) << "+" << offset;
  }
  EXPECT_NE(after[kHeader - 1], before[kHeader - 1]) << "the header is written";
}

// A value that does not fit leaves its record as it was; the records before it are written.
TEST_F(JobGroupRecords, AValueThatDoesNotFitStopsAtItsRecord) {
  write_records([](std::int64_t, std::size_t) { return std::uint8_t{0x5A}; });
  const std::vector<Bytes> before = all_records();
  JobGroup group = sample_group();
  group.bindery.slot(3).sheets_per_unit = 40000;  // record +3
  try {
    kJobGroupRecords.save(file_, kHeader, group);
    FAIL() << "40000 sheets per unit went into a 2-byte field";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  const std::vector<Bytes> after = all_records();
  EXPECT_NE(after[kHeader - 1], before[kHeader - 1]) << "the header before it is written";
  for (int offset = group_record::kBinderyFirst; offset <= group_record::kCostingSecond; ++offset) {
    EXPECT_EQ(after[kHeader + offset - 1], before[kHeader + offset - 1]) << "+" << offset;
  }
}

}  // namespace
}  // namespace shop
