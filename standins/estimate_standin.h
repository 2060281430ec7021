#pragma once
// What the stand-ins of the estimate road (the estimate start, the estimate sections program and
// the calculation program) share: their start, their screen and their way out.
#include <string>
#include <vector>

#include "common/error/shop_error.h"

namespace shop::standins {

// Loads the block, names the program in the screen dumps and sets work_file_name to
// "PASSB.EST" when the block carries none.
void start_estimate_standin(const std::string& name);

// The stand-in's screen: the heading, its name and what it does, one line a row from row 8, and
// the note that it is not part of this system.
void show_estimate_standin(const std::string& name, const std::vector<std::string>& lines);

// The full name of the estimate work file: table_path + work_file_name.
std::string work_file_full_name();

// Reports a failure on the screen ("ERROR n: what", and for a file held by another program the
// locked-file line), waits for a key and hands over to KALUMER.
[[noreturn]] void estimate_standin_failed(const ShopError& error);

}  // namespace shop::standins
