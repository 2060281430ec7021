#pragma once
// The ways an estimate program leaves, the same in both estimate programs: handing a section to
// the program that owns it, sending the estimate to the calculation program, going back to the
// estimating menu or to a fresh start, and the exit taken when the shop's tables have not been
// made. None of them returns.
#include <string_view>

#include "common/records/record_file.h"

namespace shop::estimating {

// Stores the code in record 1 (bytes 218-219), closes all files and hands over to the program.
[[noreturn]] void chain_to_section_owner(RecordFile& work_file, int code, std::string_view program);

// Sets record 1's status to "*" (the code bytes stay), closes all files and hands over to VOSKA.
[[noreturn]] void hand_over_for_calculation(RecordFile& work_file);

// Closes all files and hands over; nothing is written (ESC to KALUMER, F9 to NUVELTAS).
[[noreturn]] void leave_estimate(std::string_view program);

// All files closed, then "NOT ALL SHOP PARAMETERS CREATED, RETURNING TO MENU" on a cleared screen
// at row 10, column 10, shown for a few seconds so that it can be read; then the estimate goes
// back to KALUMER.
[[noreturn]] void shop_parameter_exit();

// How long the shop-parameter message stands before the hand-over.
constexpr double kShopParameterMessageSeconds = 3;

}  // namespace shop::estimating
