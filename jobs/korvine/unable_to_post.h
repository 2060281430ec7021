#pragma once
// The lines the posting prints for entries it cannot post, whatever the answer to the print
// question at start:
//   "COST CENTER: " c " UNABLE TO POST HOURS. JOB=" INT(key / 10)
//   "PART: " and the part index, or an empty line for part index 0
// An entry of bindery materials for which no bindery slot is free prints the same two lines
// with "UNABLE TO POST MATERIALS." and the operation's cost centre (operation + 21). Numbers
// are in free format.
#include <span>

#include "common/records/job_part_key.h"
#include "jobs/korvine/posting.h"

namespace shop {
class Printer;
}

namespace shop::korvine {

void print_unable_to_post(Printer& printer, JobPartKey key, std::span<const UnableToPost> unable);

}  // namespace shop::korvine
