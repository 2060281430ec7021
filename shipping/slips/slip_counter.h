#pragma once
// The packing slips' counter "NextPK.EST" in the current directory: one record of 4 bytes, the
// number of the next packing slip as a 4-byte integer. A missing file is made empty, and an
// empty file gives the number 0.
//
// Every station of the shop prints from the same counter, so the number is read from the file
// whenever one is needed and the file advanced as soon as a slip takes its number: two
// stations never print one number twice. A number typed at the menu's reset stands in memory
// until the next slip takes it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/records/typed_field.h"

namespace shop::brisalon {

inline constexpr std::string_view kSlipCounterFileName = "NextPK.EST";
namespace slip_counter_record {
constexpr std::size_t kRecordLength = 4;
constexpr LongField kNextNumber{0};
}  // namespace slip_counter_record

class SlipCounter {
 public:
  // The number the next slip gets: a reset waiting to be used, or what the file holds.
  std::int32_t next_number() const;
  // The menu's reset: the next slip gets this number (the file is written when it does).
  void reset(std::int32_t number) { reset_ = number; }
  // A slip is started: its number, and the file holds the number after it.
  std::int32_t take_number();

 private:
  std::optional<std::int32_t> reset_;
};

}  // namespace shop::brisalon
