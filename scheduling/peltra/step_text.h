#pragma once
// How the scheduler names a job part and a number from a file on its screens.
#include <string>

namespace shop::peltra {

// A number in free format (" 12 "); one that is no number at all shows as " ? ".
std::string number_text(float value);

// "JOB" and the job part key / 10 in free format: "JOB 26104.1 ".
std::string job_text(float job_part_key);

}  // namespace shop::peltra
