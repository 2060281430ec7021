#pragma once
// The job prompt, the search of the job index and the choice among several parts of one job.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "jobs/actual/job_index.h"

namespace shop::actual {

// job_number_prompt: the "ACTUAL HOURS" screen and its job-number field. The numeric value of
// what was typed (0 for an empty or non-numeric entry), or nullopt for ESC.
std::optional<float> job_number_prompt();

// The choice text of a part: its description (25 characters), with " ** FINAL HOURS ENTERED **"
// after it when the status is "H" or "C". A part whose text is longer than the description
// cannot be chosen.
std::string job_choice_text(const std::string& description, char status);

// find_job_blocks with its screens: "NOW SEARCHING RECORDS"; no part found shows
// "JOB NOT FOUND" for a moment and gives nullopt; one part gives its header record; several go
// to choose_job_block.
std::optional<std::int64_t> select_job_block(const std::vector<JobIndexEntry>& index,
                                             RecordFile& job_file, float job_number);

// choose_job_block: lists the parts with their choice texts and reads one key: the number of a
// part that may be chosen gives its header record, ESC gives nullopt, any other key is ignored.
std::optional<std::int64_t> choose_job_block(const std::vector<std::int64_t>& found,
                                             RecordFile& job_file, float job_number);

}  // namespace shop::actual
