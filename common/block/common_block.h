#pragma once
// CommonBlock: the shared block of variables that every program receives on start and hands
// on when it hands over. Slots are addressed by position; the first 31 are common to the
// suite. Each slot holds a number (single precision) or a text of any length.
//
// Some programs declare a longer block: in the original layout the 31 common slots take byte
// offsets 0-123 (4 bytes a slot) and what a program declares after them (the scheduler's spare
// slots, the job costing program's rate and price tables) follows from offset 124. That part is
// kept here as raw bytes, `extension`, addressed by block offset, and every program carries it
// unchanged, whether it declares it or not.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shop {

// Slot positions of the common block.
namespace slot {
constexpr int kAccessValue = 0;
constexpr int kProgramPath = 2;
constexpr int kTablePath = 3;
constexpr int kDataPath = 4;
constexpr int kNoSwapFlag = 5;
constexpr int kWorkCounter = 7;
constexpr int kSortSelector = 8;
constexpr int kNextProgram = 9;
constexpr int kPrinterNormalB = 11;
constexpr int kPrinterWideA = 12;
constexpr int kPrinterWideB = 13;
constexpr int kPrinterNormalA = 14;
constexpr int kPrinterInit = 17;
constexpr int kPrinterFormFeed = 18;
constexpr int kReturnProgram = 21;
constexpr int kScreenForeground = 22;
constexpr int kScreenBackground = 23;
constexpr int kWorkFileName = 29;
constexpr int kFirmHeading = 30;
}  // namespace slot

struct BlockSlot {
  bool is_text = false;
  float number = 0.0f;
  std::string text;
  bool operator==(const BlockSlot&) const = default;
};

// A colour number of the block as the screen takes it: its whole part, held to 0-255, with NaN
// and the infinities counting as 0. The settings and a carrier may hold any number in a colour
// slot; every screen converts it here.
int block_colour(float number);

class CommonBlock {
 public:
  static constexpr int kCommonSlots = 31;
  // Byte offset at which the extension begins in the original layout.
  static constexpr std::size_t kExtensionOffset = 124;
  // The job costing program's block, rate tables included.
  static constexpr std::size_t kCostingBlockBytes = 4408;

  // A block with every slot of its kind (numbers 0, texts empty) and no extension.
  CommonBlock();

  // The slot's declared kind: the spare slots count as numbers.
  static bool slot_is_text(int position);
  // The settings-file name of a named slot ("access_value", ...), or "" for a spare one.
  static const char* slot_name(int position);
  // The position of a named slot, or -1.
  static int slot_position(const std::string& name);

  float number(int position) const { return slots_.at(position).number; }
  const std::string& text(int position) const { return slots_.at(position).text; }
  void set_number(int position, float value);
  void set_text(int position, std::string value);
  const BlockSlot& raw_slot(int position) const { return slots_.at(position); }
  void set_raw_slot(int position, BlockSlot value) { slots_.at(position) = std::move(value); }

  // Named views of the common slots.
  float access_value() const { return number(slot::kAccessValue); }
  const std::string& program_path() const { return text(slot::kProgramPath); }
  const std::string& table_path() const { return text(slot::kTablePath); }
  const std::string& data_path() const { return text(slot::kDataPath); }
  const std::string& no_swap_flag() const { return text(slot::kNoSwapFlag); }
  float work_counter() const { return number(slot::kWorkCounter); }
  float sort_selector() const { return number(slot::kSortSelector); }
  const std::string& next_program() const { return text(slot::kNextProgram); }
  const std::string& return_program() const { return text(slot::kReturnProgram); }
  const std::string& printer_normal_a() const { return text(slot::kPrinterNormalA); }
  const std::string& printer_normal_b() const { return text(slot::kPrinterNormalB); }
  const std::string& printer_wide_a() const { return text(slot::kPrinterWideA); }
  const std::string& printer_wide_b() const { return text(slot::kPrinterWideB); }
  const std::string& printer_init() const { return text(slot::kPrinterInit); }
  const std::string& printer_form_feed() const { return text(slot::kPrinterFormFeed); }
  float screen_foreground() const { return number(slot::kScreenForeground); }
  float screen_background() const { return number(slot::kScreenBackground); }
  // The screen colours as whole colours (block_colour).
  int foreground_colour() const { return block_colour(screen_foreground()); }
  int background_colour() const { return block_colour(screen_background()); }
  const std::string& work_file_name() const { return text(slot::kWorkFileName); }
  const std::string& firm_heading() const { return text(slot::kFirmHeading); }

  // The bytes after the 31 common slots, from block offset 124 on.
  std::vector<std::uint8_t>& extension() { return extension_; }
  const std::vector<std::uint8_t>& extension() const { return extension_; }
  // A 4-byte single / 2-byte integer of the extension at a block offset (124 and up).
  // Bytes beyond the extension read as 0; a write grows it.
  float extension_single(std::size_t block_offset) const;
  void set_extension_single(std::size_t block_offset, float value);
  std::int16_t extension_integer(std::size_t block_offset) const;
  void set_extension_integer(std::size_t block_offset, std::int16_t value);

  bool operator==(const CommonBlock&) const = default;

 private:
  std::array<BlockSlot, kCommonSlots> slots_;
  std::vector<std::uint8_t> extension_;
};

// The current runtime's block: filled at start (from the carrier or the settings) and handed on.
CommonBlock& common_block();

}  // namespace shop
