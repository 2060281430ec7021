/*
 * Turns floats into screen text; NaN and infinity are caught before formatting, also for keys
 * divided by 10.
 */
#include "scheduling/peltra/step_text.h"

#include <cmath>

#include "common/format/free_format.h"

namespace shop::peltra {

std::string number_text(float value) { return std::isfinite(value) ? free_format(value) : " ? "; }

std::string job_text(float job_part_key) { return "JOB" + number_text(job_part_key / 10.0f); }

}  // namespace shop::peltra
