/*
 * Runs the prompt for one job part and, on "P", the posting behind it. The part's entries are
 * picked out of the whole daily entry file, posted into the session's costing tables, and the ones
 * left over go to the printer. The file handle and the full list of entries stay in the session
 * afterwards.
 */
#include "jobs/korvine/post_prompt.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/forms/prompt_line.h"
#include "common/printer/printer.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "common/reports/paged_report.h"
#include "jobs/korvine/job_header.h"
#include "jobs/korvine/korvine_steps.h"
#include "jobs/korvine/posting.h"
#include "jobs/korvine/unable_to_post.h"

namespace shop::korvine {

namespace {
constexpr int kDailyEntriesHandle = 2;
}  // namespace

PostAnswer post_prompt(Session& session) {
  for (;;) {
    set_step(step::kPostPrompt);
    // The header record is read again on each turn of the loop, so the status test below looks at
    // the file and not at a remembered value.
    session.job_file->read(session.part.header_record);
    if (!costed_status(session.job_file->get(job_header::kStatus))) return PostAnswer::kBackToJobPrompt;
    show_job_header(session.part);
    const FieldEntry entry = forms::ask({" <P>OST ACTUAL MATERIALS FROM DAILY ENTRIES, <ESC>=Exit->", 10, 1}, 1);
    if (forms::escaped(entry)) return PostAnswer::kBackToJobPrompt;
    if (entry.text == "P") break;
  }
  post_part_entries(session);
  return PostAnswer::kPosted;
}

void post_part_entries(Session& session) {
  set_step(step::kPosting);
  RecordFile& file = file_handle(kDailyEntriesHandle);
  file.close();
  file.open(join_path(common_block().data_path(), kDailyEntryFileName), kDailyEntryRecordLength, OpenKind::Update);
  session.daily_entries = &file;
  session.entries = read_daily_entries(file);
  const std::vector<DailyEntryRecord> own = entries_of_part(session.entries, session.part.key);
  const std::vector<UnableToPost> unable =
      post_daily_entries(session.part, session.quantities, session.rates, own);

  set_step(step::kUnableToPost);
  // Posting is complete before the first line prints, so abandoning the printout undoes none of
  // it.
  print_unless_abandoned([&] { print_unable_to_post(printer(), session.part.key, unable); });
}

}  // namespace shop::korvine
