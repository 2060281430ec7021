/*
 * Saves a CommonBlock, alone or with a Screen, to a carrier file and checks that reading it back
 * gives the same contents. The block has numbered slots for numbers and texts, followed by an
 * extension of raw bytes that is addressed by offsets counted from the start of the whole block. A
 * carrier that is missing, cut short or foreign has to end in a ShopError. The slot kinds and the
 * turning of a block number into a colour are checked without a file.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/error/shop_error.h"

namespace shop {
namespace {

std::string temp_path(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

CommonBlock sample_block() {
  CommonBlock block;
  block.set_number(slot::kAccessValue, 3);
  block.set_text(slot::kProgramPath, "/shop/bin/");
  block.set_text(slot::kDataPath, "");
  block.set_number(slot::kWorkCounter, 49);
  block.set_number(slot::kSortSelector, 1.5f);
  // The length 3 is given because the text has a zero byte in the middle, where a plain C string
  // would end.
  block.set_text(slot::kPrinterFormFeed, std::string("\x0c\x00\x1b", 3));
  block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
  // A spare slot written by a program outside the suite, and the costing program's tables.
  block.set_text(25, "kept by the menus");
  block.extension().resize(CommonBlock::kCostingBlockBytes - CommonBlock::kExtensionOffset);
  // The pattern repeats after 251 bytes, not after a power of two, so a lost or shifted piece of
  // the extension shows up.
  for (std::size_t i = 0; i < block.extension().size(); ++i) block.extension()[i] = i * 7 % 251;
  return block;
}

TEST(BlockCarrier, RoundTripKeepsEverySlotAndTheExtensionByteForByte) {
  std::string path = temp_path("carrier-roundtrip");
  CommonBlock block = sample_block();
  Screen screen;
  screen.set_colors(14, 1);
  screen.print_at(25, 78, "END");
  write_carrier(path, block, &screen);

  CarrierContents back = read_carrier(path);
  EXPECT_EQ(back.block, block);
  EXPECT_EQ(back.block.text(slot::kPrinterFormFeed).size(), 3u);
  ASSERT_TRUE(back.screen.has_value());
  EXPECT_EQ(back.screen->row_text(25), std::string(77, ' ') + "END");
  EXPECT_EQ(back.screen->cell(25, 78).attr, make_attribute(14, 1));
  EXPECT_EQ(back.screen->attribute(), make_attribute(14, 1));

  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits; what remains lets the owner alone read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(BlockCarrier, ExtensionIsAddressedByBlockOffset) {
  CommonBlock block;
  block.set_extension_single(124, 12.5f);   // hourly rate of index 0
  block.set_extension_single(4308, 500.0f); // sheets per inventory unit
  block.set_extension_integer(3660, -7);
  // The extension begins at offset 124 and grows to the furthest write: a single of 4 bytes at
  // 4308 ends at 4312. The later write at 3660 doesn't shorten it.
  EXPECT_EQ(block.extension().size(), 4312u - 124u);
  EXPECT_FLOAT_EQ(block.extension_single(124), 12.5f);
  EXPECT_FLOAT_EQ(block.extension_single(4308), 500.0f);
  EXPECT_EQ(block.extension_integer(3660), -7);
  EXPECT_FLOAT_EQ(block.extension_single(5000), 0.0f);  // beyond what was written
  // Offset 120 lies before the extension, which is an error, while reading past its end gives 0.
  EXPECT_THROW(block.extension_single(120), std::out_of_range);
}

TEST(BlockCarrier, DamagedOrMissingCarrierIsAnError) {
  EXPECT_THROW(
      {
        try {
          read_carrier(temp_path("no-such-carrier"));
        } catch (const ShopError& e) {
          EXPECT_EQ(e.number(), err::kFileNotFound);
          // Thrown again so that the outer check sees the exception too, after its number has been
          // compared.
          throw;
        }
      },
      ShopError);

  std::string path = temp_path("carrier-cut");
  write_carrier(path, sample_block(), nullptr);
  // 40 bytes are too few for the block that was written, so the reader must notice the early end.
  std::filesystem::resize_file(path, 40);
  EXPECT_THROW(read_carrier(path), ShopError);

  // The unnamed stream closes at the end of this statement, so the text is in the file before it
  // is read.
  std::ofstream(temp_path("carrier-foreign")) << "not a block";
  EXPECT_THROW(read_carrier(temp_path("carrier-foreign")), ShopError);
}

TEST(BlockCarrier, SlotKindsFollowTheCommonTable) {
  CommonBlock block;
  EXPECT_FALSE(block.raw_slot(slot::kAccessValue).is_text);
  EXPECT_TRUE(block.raw_slot(slot::kProgramPath).is_text);
  EXPECT_TRUE(block.raw_slot(slot::kFirmHeading).is_text);
  EXPECT_FALSE(block.raw_slot(1).is_text);  // spare
  EXPECT_EQ(CommonBlock::slot_position("return_program"), slot::kReturnProgram);
  EXPECT_EQ(CommonBlock::slot_position("spare"), -1);
}

TEST(BlockColour, IsTheWholePartHeldToAByte) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    float number;
    int colour;
  };
  // The fraction is dropped, so 14.9 gives 14, and finite numbers beyond the range stop at 0 or
  // 255. NaN and both infinities give 0, even though 3e38 gives 255. The range has to be settled
  // before any conversion to int, which C++ leaves undefined for values that don't fit.
  const Case cases[] = {
      {7, 7},   {14.9f, 14}, {0, 0},       {255, 255},        {300, 255}, {3e38f, 255},
      {-1, 0},  {-3e38f, 0}, {kNaN, 0},    {kInfinity, 0},    {-kInfinity, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(block_colour(c.number), c.colour) << c.number;
  }
}

}  // namespace
}  // namespace shop
