/*
 * Turns a typed job number into the header record of one part. select_job_block searches the index
 * in memory and goes to the job file only when several parts share the number, through
 * choose_job_block. An empty result means either that no part was found or that the operator
 * pressed ESC, and the caller cannot tell which.
 */
#include "jobs/actual/job_selection.h"

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/error/shop_error.h"
#include "common/format/free_format.h"
#include "common/forms/message.h"
#include "common/forms/program_title.h"
#include "common/forms/prompt_line.h"
#include "common/frame/field_editor.h"
#include "common/records/job_file_record.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/entry/leading_number.h"

namespace shop::actual {

namespace {

constexpr int kJobNumberWidth = 8;
// The length of this note matters as well as its words: at 26 characters it alone exceeds the 25
// of a description, and choose_job_block relies on that to refuse the part.
constexpr std::string_view kFinalHoursNote = " ** FINAL HOURS ENTERED **";
// The original waited a count of empty steps; any short pause will do.
constexpr double kNotFoundPauseSeconds = 1.0;


}  // namespace

std::optional<float> job_number_prompt() {
  set_step(step::kJobPrompt);
  forms::show_program_title("ACTUAL HOURS", 35, '=');
  const FieldEntry entry = forms::ask({"ENTER JOB NUMBER, <ESC>=EXIT------->", 8}, kJobNumberWidth);
  // ESC is tested before the conversion, since an empty entry also gives a number, 0.
  if (forms::escaped(entry)) return std::nullopt;
  return leading_number(entry.text);
}

std::string job_choice_text(const std::string& description, char status) {
  std::string text = description;
  if (status == job_status::kHoursCompleted || status == job_status::kBilled) text += kFinalHoursNote;
  return text;
}

std::optional<std::int64_t> select_job_block(const std::vector<JobIndexEntry>& index,
                                             RecordFile& job_file, float job_number) {
  set_step(step::kSearch);
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "NOW SEARCHING RECORDS");
  const std::vector<std::int64_t> found = find_job_blocks(index, job_number);
  if (found.empty()) {
    forms::show_message_over(20, 20, "JOB NOT FOUND", kNotFoundPauseSeconds);
    return std::nullopt;
  }
  if (found.size() == 1) return found.front();
  return choose_job_block(found, job_file, job_number);
}

std::optional<std::int64_t> choose_job_block(const std::vector<std::int64_t>& found,
                                             RecordFile& job_file, float job_number) {
  set_step(step::kChooseJobBlock);
  std::vector<std::string> texts;
  for (std::int64_t header : found) {
    // The index holds no status, so each header is read now; a part completed since the index was
    // built shows its final note. The texts stay in the order of found, which lets one number
    // serve both lists.
    job_file.read(header);
    texts.push_back(job_choice_text(job_file.get_text(job_header::kJobDescription),
                                    job_file.get_text(job_header::kStatus)[0]));
  }
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(7, 5, "THE FOLLOWING STOCK TYPES ARE AVAILABLE FOR JOB" + free_format(job_number));
  for (std::size_t k = 1; k <= texts.size(); ++k) {
    screen.print_at(9 + static_cast<int>(k), 10, str_form(static_cast<double>(k)) + ". " + texts[k - 1]);
  }
  screen.print_at(20, 5, "ENTER SELECTION FOR HOURS ENTRY, <ESC>=EXIT ----->");
  for (;;) {
    const int key = console().read_key();
    if (key == keys::kEsc) return std::nullopt;
    // Extended keys go before the cast to char, which keeps only the low byte of the code and
    // could make a digit of it.
    if (keys::is_extended(key)) continue;
    const float choice = leading_number(std::string(1, static_cast<char>(key)));
    // A key that is not a digit converts to 0 and is ignored here.
    if (choice < 1 || choice > static_cast<float>(texts.size())) continue;
    const std::size_t k = static_cast<std::size_t>(choice);
    // A text longer than the description field carries the final note, so the key is ignored and
    // the loop waits for another.
    if (texts[k - 1].size() > job_header::kJobDescription.width) continue;
    return found[k - 1];
  }
}

}  // namespace shop::actual
