#pragma once
// What the stand-ins of the estimate road (the estimate start, the estimate sections program and
// the calculation program) share beside their frame (standin_frame.h): their screen and the
// work file.
#include <string>
#include <vector>

#include "standins/standin_frame.h"

namespace shop::standins {

// The estimate stand-ins hand back to the estimating menu when they fail.
constexpr Standin estimate_standin(std::string_view name) { return {name, "KALUMER"}; }

// The stand-in's screen: the heading, its name and what it does, one line a row from row 8, and
// the note that it is not part of this system.
void show_estimate_standin(const std::string& name, const std::vector<std::string>& lines);

// The full name of the estimate work file: table_path + work_file_name ("PASSB.EST" when the
// block names none; the block is handed on so).
std::string work_file_full_name();

}  // namespace shop::standins
