/*
 * Holds the rules of the shared block: which slots have a name and kind, how a slot changes kind,
 * and how numbers lie in the raw extension bytes. One table of named slots answers the questions
 * about kind, name and position, and the constructor uses it to set up a new block. The extension
 * accessors turn a block offset into an index first, then assemble or split the bytes low byte
 * first.
 */
#include "common/block/common_block.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "common/runtime/runtime.h"

namespace shop {

int block_colour(float number) {
  // NaN would pass through the clamp, and converting it to int is undefined. Clamping before the
  // cast keeps large values defined too: 7.9 gives 7, -3 gives 0 and 300 gives 255.
  if (!std::isfinite(number)) return 0;
  return static_cast<int>(std::clamp(number, 0.0f, 255.0f));
}

namespace {

struct NamedSlot {
  int position;
  const char* name;
  bool is_text;
};

// Positions absent here, such as 1 and 6, are the spare slots; a lookup for them finds nothing and
// they count as numbers.
constexpr NamedSlot kNamedSlots[] = {
    {slot::kAccessValue, "access_value", false},
    {slot::kProgramPath, "program_path", true},
    {slot::kTablePath, "table_path", true},
    {slot::kDataPath, "data_path", true},
    {slot::kNoSwapFlag, "no_swap_flag", true},
    {slot::kWorkCounter, "work_counter", false},
    {slot::kSortSelector, "sort_selector", false},
    {slot::kNextProgram, "next_program", true},
    {slot::kPrinterNormalB, "printer_normal_b", true},
    {slot::kPrinterWideA, "printer_wide_a", true},
    {slot::kPrinterWideB, "printer_wide_b", true},
    {slot::kPrinterNormalA, "printer_normal_a", true},
    {slot::kPrinterInit, "printer_init", true},
    {slot::kPrinterFormFeed, "printer_form_feed", true},
    {slot::kReturnProgram, "return_program", true},
    {slot::kScreenForeground, "screen_foreground", false},
    {slot::kScreenBackground, "screen_background", false},
    {slot::kWorkFileName, "work_file_name", true},
    {slot::kFirmHeading, "firm_heading", true},
};

const NamedSlot* find_slot(int position) {
  for (const auto& s : kNamedSlots) {
    if (s.position == position) return &s;
  }
  return nullptr;
}

}  // namespace

CommonBlock::CommonBlock() {
  for (int i = 0; i < kCommonSlots; ++i) slots_[i].is_text = slot_is_text(i);
}

bool CommonBlock::slot_is_text(int position) {
  const NamedSlot* s = find_slot(position);
  return s && s->is_text;
}

const char* CommonBlock::slot_name(int position) {
  const NamedSlot* s = find_slot(position);
  return s ? s->name : "";
}

int CommonBlock::slot_position(const std::string& name) {
  for (const auto& s : kNamedSlots) {
    if (name == s.name) return s.position;
  }
  return -1;
}

// Makes the slot a number whatever its declared kind. The text is cleared because block equality
// compares both fields, so a leftover would make equal slots differ. A position outside 0-30
// throws std::out_of_range.
void CommonBlock::set_number(int position, float value) {
  BlockSlot& s = slots_.at(position);
  s.is_text = false;
  s.number = value;
  s.text.clear();
}

void CommonBlock::set_text(int position, std::string value) {
  BlockSlot& s = slots_.at(position);
  s.is_text = true;
  s.number = 0.0f;
  s.text = std::move(value);
}

namespace {

std::size_t extension_index(std::size_t block_offset) {
  // Without this check the unsigned subtraction would wrap to a huge index. Offset 124 maps to
  // index 0.
  if (block_offset < CommonBlock::kExtensionOffset) {
    throw std::out_of_range("block offset below the extension");
  }
  return block_offset - CommonBlock::kExtensionOffset;
}

}  // namespace

float CommonBlock::extension_single(std::size_t block_offset) const {
  std::size_t i = extension_index(block_offset);
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  for (std::size_t k = 0; k < 4; ++k) {
    // Checked byte by byte, so a number that straddles the end keeps the bytes that exist and
    // takes 0 for the others.
    if (i + k < extension_.size()) bytes[k] = extension_[i + k];
  }
  std::uint32_t bits = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                       (static_cast<std::uint32_t>(bytes[3]) << 24);
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

void CommonBlock::set_extension_single(std::size_t block_offset, float value) {
  std::size_t i = extension_index(block_offset);
  // Grows just enough for this number: offset 4304 is index 4180, so a shorter extension becomes
  // 4184 bytes, with zeros in the gap.
  if (extension_.size() < i + 4) extension_.resize(i + 4, 0);
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
  for (std::size_t k = 0; k < 4; ++k) extension_[i + k] = (bits >> (8 * k)) & 0xff;
}

std::int16_t CommonBlock::extension_integer(std::size_t block_offset) const {
  std::size_t i = extension_index(block_offset);
  std::uint8_t lo = i < extension_.size() ? extension_[i] : 0;
  std::uint8_t hi = i + 1 < extension_.size() ? extension_[i + 1] : 0;
  // The cast restores the sign: bytes ff ff combine to 65535 and come back as -1.
  return static_cast<std::int16_t>(lo | (hi << 8));
}

void CommonBlock::set_extension_integer(std::size_t block_offset, std::int16_t value) {
  std::size_t i = extension_index(block_offset);
  if (extension_.size() < i + 2) extension_.resize(i + 2, 0);
  auto bits = static_cast<std::uint16_t>(value);
  extension_[i] = bits & 0xff;
  extension_[i + 1] = bits >> 8;
}

CommonBlock& common_block() { return runtime().block; }

}  // namespace shop
