// The job prompt, the numbers typed into the job programs' text fields, and the choice among
// the parts of one job.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/frame/current_program.h"
#include "common/runtime/test_runtime.h"
#include "jobs/actual/job_selection.h"
#include "jobs/entry/leading_number.h"
#include "tests/support/scoped_env.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using namespace shop::actual;

// The key script ran out: the test runtime ends the program there.
using KeysRanOut = ProgramEnded;

class JobSelection : public ::testing::Test {
 protected:
  // Under the test runtime's key script the "JOB NOT FOUND" pause takes no real time.
  JobSelection() {
    set_current_program(ProgramId::kActual);
    // The members are declared below but are built before this body runs, so dir_ already exists
    // when its prefix goes into the block.
    testing::set_test_block(dir_.prefix());
    use_keys("");  // screens are shown even where no key is read
  }

  static void use_keys(const std::string& keys) {
    ScriptedBackendOptions options;
    options.keys = keys;
    console().set_backend(std::make_unique<ScriptedBackend>(options));
  }
  static std::string row(int r) { return console().screen().row_text(r); }

  TestRuntime runtime_;
  testing::RecordsTempDir dir_;
};

// Reading stops at the first character that cannot continue the number: 1.2.3 gives 1.2 and 1,5
// gives 1. Text without digits gives 0, so a caller cannot tell it from a typed 0.
TEST(LeadingNumber, TakesTheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {{"1.5", 1.5f}, {"-2", -2},   {".25", 0.25f}, {"+3", 3},    {"12AB", 12},
                        {"1.2.3", 1.2f}, {" 7", 7},  {"", 0},        {"X1", 0},    {"-", 0},
                        {"-.", 0},     {"1,5", 1},   {"26087", 26087}, {"1234.6", 1234.6f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(leading_number(c.text), c.value) << c.text;
}

TEST_F(JobSelection, TheJobPromptGivesTheNumberTypedOrNothingForEscape) {
  // The result is an optional: ENTER gives a number, even for an empty field, while ESC gives none
  // and drops digits already typed, as with 12 below.
  use_keys("26087{ENTER}");
  EXPECT_EQ(job_number_prompt(), 26087.0f);
  EXPECT_EQ(row(1), std::string(34, ' ') + "ACTUAL HOURS");
  EXPECT_EQ(row(2), std::string(27, ' ') + "HILLTOP PRINTING COMPANY");
  EXPECT_EQ(row(3), std::string(79, '='));
  use_keys("{ENTER}");
  EXPECT_EQ(job_number_prompt(), 0.0f);  // an empty number searches for job 0
  use_keys("12{ESC}");
  EXPECT_EQ(job_number_prompt(), std::nullopt);
}

TEST_F(JobSelection, APartWithFinalHoursIsListedButCannotBeChosen) {
  // A part takes 13 records and the first begins at record 2, so the three headers are at 2, 15
  // and 28. Status H marks the second part as having final hours.
  testing::write_test_job_file(dir_.file("JBFILE.EST"),
                               {testing::test_job_part('*', 26087, "PROGRAM COVER"),
                                testing::test_job_part('H', 26087, "PROGRAM TEXT"),
                                testing::test_job_part('S', 26087, "RESPONSE CARD")});
  RecordFile file;
  file.open(dir_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  const std::vector<std::int64_t> found = {2, 15, 28};

  // The 2 is the final part, 4 is past the end of the list and F1 is no digit; all three are
  // passed over until ESC ends the choice without a part.
  use_keys("24{F1}{ESC}");
  EXPECT_EQ(choose_job_block(found, file, 26087), std::nullopt);
  EXPECT_EQ(row(7), "    THE FOLLOWING STOCK TYPES ARE AVAILABLE FOR JOB 26087");
  EXPECT_EQ(row(10), "          1. PROGRAM COVER");
  // The description is padded to 25 characters, 12 of text and 13 blanks, before the final-hours
  // note.
  EXPECT_EQ(row(11), "          2. PROGRAM TEXT" + std::string(13, ' ') + " ** FINAL HOURS ENTERED **");
  EXPECT_EQ(row(12), "          3. RESPONSE CARD");
  EXPECT_EQ(row(20), "    ENTER SELECTION FOR HOURS ENTRY, <ESC>=EXIT ----->");

  // The 2 and the 0 are refused, then 3 takes the third entry of found, record 28, without an
  // ENTER.
  use_keys("203");
  EXPECT_EQ(choose_job_block(found, file, 26087), 28);
}

TEST_F(JobSelection, OnePartIsTakenWhateverItsStatusAndNoneIsNotFound) {
  testing::write_test_job_file(dir_.file("JBFILE.EST"), {testing::test_job_part('H', 500, "DONE")});
  RecordFile file;
  file.open(dir_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  // The index is written by hand because build_job_index leaves out parts of status H, and this
  // test needs one in it.
  const std::vector<JobIndexEntry> index = {{500, 2}};
  // The fixture's key script is empty, so showing the list and waiting for a choice would end the
  // program; getting 2 back shows that a single part is taken without asking.
  EXPECT_EQ(select_job_block(index, file, 500), 2);
  EXPECT_EQ(select_job_block(index, file, 501), std::nullopt);
  EXPECT_EQ(row(20), std::string(19, ' ') + "JOB NOT FOUND");
}

}  // namespace
}  // namespace shop
