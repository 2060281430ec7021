#pragma once
// Records +1 and +2 of a job group: the estimate details of the preparation departments, as
// structs with their tables (layouts: preparation_record and preparation_more_record in
// job_file_record.h). The estimate sections outside the suite write them; of the suite only the
// estimate menu program writes a field here, the absorbency (+1) and the stock-size number (+2).
// The struct holds the absorbency in the whole tenths it is stored as, as that program counts.
// The twelve 8-byte fields of +2 are read by no program of the suite and stay as they stand.
#include <array>
#include <string>

#include "common/records/job_file_record.h"
#include "common/records/record_table.h"

namespace shop {

// Six 2-byte integers: a group of an estimate detail block.
using DetailGroup = std::array<int, 6>;
// A 36-byte block: three groups of six.
using DetailBlock = std::array<DetailGroup, 3>;

struct PreparationRecord {
  std::array<int, 3> lead{};                                    // bytes 0-5
  std::array<DetailBlock, preparation_record::kBlockCount> blocks{};  // bytes 6-185
  DetailGroup first_group{};                                    // 186-197
  DetailGroup second_group{};                                   // 198-209
  std::array<int, 3> trail{};                                   // 210-215
  char character_216 = 0;
  char character_217 = 0;
  int absorbency = 0;                                           // whole tenths

  friend bool operator==(const PreparationRecord&, const PreparationRecord&) = default;
};

struct PreparationMoreRecord {
  std::array<DetailBlock, 2> blocks{};                // bytes 0-71
  std::array<std::array<int, 4>, 2> groups_of_four{};  // 72-87
  int integer_88 = 0;
  std::string code_90;                                // 2 characters
  std::string code_92;
  int integer_94 = 0;
  int integer_96 = 0;
  std::array<int, 10> ten_integers{};                 // 98-117
  std::array<int, 2> two_integers{};                  // 118-121
  int stock_size_number = 0;                          // 1-8, the size chosen from "SIZES.EST"

  friend bool operator==(const PreparationMoreRecord&, const PreparationMoreRecord&) = default;
};

namespace estimate_detail {

// count 2-byte integers from byte `offset` of the bytes given.
constexpr auto integers(std::size_t count, std::size_t offset) {
  return entries(Int16Field{0}, {.count = count, .offset = offset, .stride = kInt16Width});
}

constexpr std::size_t kGroupWidth = 6 * kInt16Width;

// A 36-byte block at its bytes' start: three groups of six integers.
constexpr auto kBlock = entries(integers(6, 0), {.count = 3, .stride = kGroupWidth});

// count blocks from byte `offset`.
constexpr auto blocks(std::size_t count, std::size_t offset) {
  return entries(kBlock, {.count = count, .offset = offset, .stride = preparation_record::kBlockWidth});
}

}  // namespace estimate_detail

constexpr auto kPreparationTable = [] {
  namespace p = preparation_record;
  using R = PreparationRecord;
  using namespace estimate_detail;
  return record_table<R>(
      bind(&R::lead, integers(3, p::kLeadIntegers.offset)),
      bind(&R::blocks, blocks(p::kBlockCount, p::kBlocks.offset)),
      bind(&R::first_group, integers(6, p::kFirstGroupOf12.offset)),
      bind(&R::second_group, integers(6, p::kSecondGroupOf12.offset)),
      bind(&R::trail, integers(3, p::kTrailIntegers.offset)),
      bind(&R::character_216, p::kCharacter216), bind(&R::character_217, p::kCharacter217),
      bind(&R::absorbency, p::kAbsorbency.stored()));
}();

constexpr auto kPreparationMoreTable = [] {
  namespace p = preparation_more_record;
  using R = PreparationMoreRecord;
  using namespace estimate_detail;
  return record_table<R>(
      bind(&R::blocks, blocks(2, p::kBlocks.offset)),
      bind(&R::groups_of_four,
           entries(integers(4, 0), {.count = 2, .offset = p::kGroupsOfFour.offset,
                                    .stride = 4 * kInt16Width})),
      bind(&R::integer_88, p::kInteger88), bind(&R::code_90, p::kCode90),
      bind(&R::code_92, p::kCode92), bind(&R::integer_94, p::kInteger94),
      bind(&R::integer_96, p::kInteger96),
      bind(&R::ten_integers, integers(10, p::kTenIntegers.offset)),
      bind(&R::two_integers, integers(2, p::kTwoIntegers.offset)),
      bind(&R::stock_size_number, p::kStockSizeNumber));
}();

}  // namespace shop
