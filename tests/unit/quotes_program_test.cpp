// FENDRIMA and TALVERO run whole in the test process through the test runtime: the path prompt
// and its message boxes, the searches' prompts and questions, the not-found prompts with their
// try-another-disk keys, the retrieved menu's hand-overs and the delete, and what a disk that
// is not ready leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/records/file_handles.h"
#include "common/runtime/test_runtime.h"
#include "quotes/lookup_program.h"
#include "tests/unit/quotes_test_files.h"

namespace shop::quotes {
namespace {

using testing::job_group;
using testing::quote_group;
using testing::TestGroup;

// The scripted console, noting at each key the program waits for how many record files are
// open.
class OpenFilesProbe : public ConsoleBackend {
 public:
  explicit OpenFilesProbe(std::unique_ptr<ConsoleBackend> keys) : keys_(std::move(keys)) {}
  void show(const Screen& screen) override { keys_->show(screen); }
  void show_for_pause(const Screen& screen) override {
    note_open_files();
    keys_->show_for_pause(screen);
  }
  int wait_key(const Screen& screen) override {
    note_open_files();
    return keys_->wait_key(screen);
  }
  bool key_waiting() override { return keys_->key_waiting(); }
  void set_caps_lock(bool on) override { keys_->set_caps_lock(on); }
  void shut_down(const Screen& screen) override { keys_->shut_down(screen); }

  // One a key read or a pause, in the order of the dumped screens.
  std::vector<int> open_at_wait;

 private:
  void note_open_files() {
    int open = 0;
    for (int n = 1; n <= kMaxFileHandles; ++n) open += file_handle(n).is_open() ? 1 : 0;
    open_at_wait.push_back(open);
  }

  std::unique_ptr<ConsoleBackend> keys_;
};

class LookupProgram : public ::testing::Test {
 protected:
  LookupProgram() {
    std::filesystem::create_directories(data_dir());
    testing::write_lookup_file(data_dir() + "QTFILE.EST", quote_lookup(),
                               {quote_group(1179, "CORNER", 3), quote_group(1200, "MAPLE"),
                                quote_group(1179, "CORNER", 3), quote_group(1179, "CORNER", 3)});
    testing::write_lookup_file(data_dir() + "HSTFILE.EST", history_lookup(),
                               {job_group(26087, "CORNER", 2), job_group(26087, "CORNER", 2)});
  }

  std::string data_dir() const { return rt_.dir() + "data/"; }

  // Runs the program as KALUMER's hand-over starts it, with the keys, until it hands over or
  // ends (the keys run out).
  ProgramOutcome run(const ProgramScreens<Session, Place>& program, const std::string& keys) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, 3);
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kDataPath, data_dir_in_block_);
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    first_screen_ = rt_.screens().size();
    auto probe = std::make_unique<OpenFilesProbe>(rt_.env().open_console());
    probe_ = probe.get();
    rt_.runtime().console.set_backend(std::move(probe));
    return rt_.run([&program] { run_program(program); });
  }
  ProgramOutcome fendrima(const std::string& keys) { return run(kQuoteLookupProgram, keys); }
  ProgramOutcome talvero(const std::string& keys) { return run(kHistoryLookupProgram, keys); }

  // The screens of the last run.
  std::vector<DumpedScreen> screens() const {
    std::vector<DumpedScreen> all = rt_.screens();
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(first_screen_));
    return all;
  }
  // The first screen of the last run that shows every one of the texts.
  int find_showing(const std::vector<std::string>& texts) const {
    const std::vector<DumpedScreen> all = screens();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const std::string text = all[i].text();
      bool every = true;
      for (const std::string& t : texts) every = every && text.find(t) != std::string::npos;
      if (every) return static_cast<int>(i);
    }
    return -1;
  }
  std::string row(int screen, int row_number) const {
    return screens()[static_cast<std::size_t>(screen)].lines[static_cast<std::size_t>(row_number - 1)];
  }
  std::string dump() const {
    std::string all;
    for (const DumpedScreen& s : screens()) all += "---\n" + s.text();
    return all;
  }

  TestRuntime rt_;
  std::string data_dir_in_block_ = data_dir();
  OpenFilesProbe* probe_ = nullptr;
  std::size_t first_screen_ = 0;
};

TEST_F(LookupProgram, ThePathTypedIsShownAsTheDirectoryFound) {
  std::string typed = data_dir();
  for (char& c : typed) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  typed.pop_back();  // no closing backslash
  fendrima("2CORNER{ENTER}" + typed + "{ENTER}");
  const int question = find_screen(screens(), "THE QUOTE TO BE RETRIEVED?");
  ASSERT_GE(question, 0) << dump();
  EXPECT_EQ(row(question, 12).substr(44), data_dir());
  EXPECT_EQ(row(question, 14), "IS  1179  FOR PART OF QUOTE             DATED 11/24/26");
}

TEST_F(LookupProgram, APathWithoutTheFileIsRefusedInABoxAndTheDataPathOfferedAgain) {
  const std::string with_directory = rt_.dir() + "other/";
  std::filesystem::create_directories(with_directory + "QTFILE.EST");  // a directory, no file
  // The message box breaks its line where it must.
  const struct {
    std::string typed;
    std::vector<std::string> box;
  } cases[] = {
      {with_directory, {"No File Found on", with_directory}},
      // Typed in capitals (the field takes letters so); found in their own case up to the name
      // that matches nothing.
      {rt_.dir() + "gone/", {rt_.dir() + "GONE/", "Is Not a Valid Drive or", "Path Name"}},
  };
  for (const auto& c : cases) {
    const ProgramOutcome outcome = fendrima("11179{ENTER}" + c.typed + "{ENTER}{ENTER}{ESC}{ESC}");
    EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
    const int box = find_showing(c.box);
    ASSERT_GE(box, 0) << dump();
    const int again = find_screen(screens(), "<ENTER> = " + data_dir(), box + 1);
    EXPECT_EQ(again, box + 1) << dump();
  }
}

// The search by words opens the file where the last path prompt left the search path; a file
// that is not there is reported and never made.
TEST_F(LookupProgram, ASearchNeverMakesTheFileWhereItLooks) {
  data_dir_in_block_ = rt_.dir() + "empty/";
  std::filesystem::create_directories(data_dir_in_block_);
  const struct {
    const ProgramScreens<Session, Place>& program;
    const char* message;
    const char* file;
  } cases[] = {
      {kQuoteLookupProgram, "NO QUOTE RECORDS ON DISK", "QTFILE.EST"},
      {kHistoryLookupProgram, "NO HISTORY RECORDS ON DISK", "HSTFILE.EST"},
  };
  for (const auto& c : cases) {
    // The number search's path prompt, left at once: the search path is the data path.
    const ProgramOutcome outcome = run(c.program, "15{ENTER}{ESC}3PROGRAM{ENTER}{ESC}");
    EXPECT_TRUE(outcome.handed_over_to("KALUMER")) << dump();
    EXPECT_GE(find_screen(screens(), c.message), 0) << dump();
    EXPECT_FALSE(std::filesystem::exists(data_dir_in_block_ + c.file));
  }
}

TEST_F(LookupProgram, NotFoundOffersAnotherDiskOnTheProgramsKey) {
  const struct {
    const ProgramScreens<Session, Place>& program;
    const char* keys;  // at the not-found prompt: another key, then the try-another-disk key
    const char* line;
  } cases[] = {
      {kQuoteLookupProgram, "X{ENTER}", "QUOTE NOT FOUND, <ENTER>=TRY ANOTHER DISK, <ESC>=Exit -->"},
      {kQuoteLookupProgram, "{ENTER}", "QUOTE NOT FOUND, <ENTER>=TRY ANOTHER DISK, <ESC>=Exit -->"},
      {kQuoteLookupProgram, "{F2}", "QUOTE NOT FOUND, <ENTER>=TRY ANOTHER DISK, <ESC>=Exit -->"},
      {kHistoryLookupProgram, "{ENTER}X{F5}", "JOB NOT FOUND, <F5>=TRY ANOTHER DISK, <ESC>=Exit"},
  };
  for (const auto& c : cases) {
    const ProgramOutcome outcome =
        run(c.program, std::string("19999{ENTER}{ENTER}") + c.keys + "{ESC}{ESC}");
    EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
    const std::vector<DumpedScreen> all = screens();
    const int not_found = find_screen(all, c.line);
    ASSERT_GE(not_found, 0) << dump();
    // The path prompt again, with the same number: ESC there goes to the main menu.
    const int prompt = find_screen(all, "TO BE SEARCHED--->", not_found);
    ASSERT_GT(prompt, not_found) << c.keys << dump();
    EXPECT_GE(find_screen(all, "ENTER CHOICE, <ESC>=Exit-", prompt), prompt + 1);
    // No file stays open at the not-found prompt.
    EXPECT_EQ(probe_->open_at_wait[static_cast<std::size_t>(not_found)], 0);
  }
}

TEST_F(LookupProgram, TheRetrievedMenuHandsTheEstimateOn) {
  const struct {
    const char* keys;
    const char* target;
  } cases[] = {
      {"1", "QUOTE"}, {"2", "NUVELTAS"}, {"3", "JOB"}, {"4", "TREMOSA"}, {"{ESC}", "KALUMER"},
      {"7{F5}1", "QUOTE"},  // anything else asks again
  };
  for (const auto& c : cases) {
    const ProgramOutcome outcome = fendrima(std::string("11179{ENTER}{ENTER}") + c.keys);
    EXPECT_TRUE(outcome.handed_over_to(c.target)) << c.keys << " " << outcome.target << dump();
  }
  const int menu = find_screen(screens(), "HAS BEEN RETRIEVED");
  ASSERT_GE(menu, 0);
  EXPECT_EQ(row(menu, 10), "         QUOTE 1179  HAS BEEN RETRIEVED. CHOOSE HOW FILE IS TO BE USED");
  EXPECT_EQ(row(menu, 8), "          CUSTOMER CODE: CORNER        JOB: PART OF QUOTE");
  // The estimate in the work file is the quote's first part, whichever the search found.
  const auto work = testing::file_records(rt_.file("PASSB.EST"));
  ASSERT_EQ(work.size(), 78u);
  EXPECT_EQ(work[0], testing::file_records(data_dir() + "QTFILE.EST")[1]);
}

TEST_F(LookupProgram, TheDeleteBlanksEveryPartAndGoesToTheEstimatingMenu) {
  // The history job chosen by the customer search at its second part.
  const ProgramOutcome outcome = talvero("2CORNER{ENTER}{ENTER}NY5");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER")) << dump();
  const auto records = testing::file_records(data_dir() + "HSTFILE.EST");
  for (const std::size_t first : {1u, 14u}) {
    EXPECT_EQ(records[first][0], ' ');
    EXPECT_EQ(std::string(records[first].begin() + 1, records[first].begin() + 10), "         ");
  }
  // Gone from the searches.
  talvero("126087{ENTER}{ENTER}{ESC}{ESC}");
  EXPECT_GE(find_screen(screens(), "JOB NOT FOUND, <F5>=TRY ANOTHER DISK"), 0) << dump();
}

// A disk that is not ready while the file is read: the message box names the search path, the
// main menu follows, and it leaves no file open.
TEST_F(LookupProgram, ADiskNotReadyGoesBackToTheMainMenuWithEveryFileClosed) {
  rt_.inject_disk_fault({"QTFILE.EST", FileOperation::kRead, err::kDiskNotReady});
  const ProgramOutcome outcome = fendrima("11179{ENTER}{ENTER}{ENTER}{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  const std::vector<DumpedScreen> all = screens();
  const int box = find_showing({data_dir() + " Is Not Available or No", "Disk Inserted"});
  ASSERT_GE(box, 0) << dump();
  ASSERT_GT(static_cast<int>(all.size()), box + 1);
  EXPECT_NE(all[static_cast<std::size_t>(box + 1)].text().find("1. RETRIEVE QUOTE BY QUOTE NUMBER"),
            std::string::npos);
  EXPECT_EQ(probe_->open_at_wait[static_cast<std::size_t>(box + 1)], 0);
}

TEST_F(LookupProgram, ADiskNotReadyWhileTheWorkFileIsRebuiltLeavesTheEstimateWhole) {
  testing::write_lookup_file(rt_.file("PASSB.EST"), quote_lookup(), {quote_group(5)});
  const auto before = testing::file_records(rt_.file("PASSB.EST"));
  rt_.inject_disk_fault({"PASSB.EST", FileOperation::kOpen, err::kDiskNotReady});
  const ProgramOutcome outcome = fendrima("11179{ENTER}{ENTER}{ENTER}{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  EXPECT_GE(find_showing({"Is Not Available or No", "Disk Inserted"}), 0) << dump();
  EXPECT_EQ(testing::file_records(rt_.file("PASSB.EST")), before);
}

// The customer's quotes asked one below the other: at the foot of the screen the lines move up,
// so the question and its prompt stay readable.
TEST_F(LookupProgram, QuestionsBelowThePathPromptMoveUpAtTheFootOfTheScreen) {
  std::vector<TestGroup> groups;
  for (int q = 1; q <= 8; ++q) groups.push_back(quote_group(static_cast<float>(q), "ACORN"));
  testing::write_lookup_file(data_dir() + "QTFILE.EST", quote_lookup(), groups);
  fendrima("2ACORN{ENTER}{ENTER}NNNNNNN{ESC}{ESC}{ESC}");
  const int last = find_screen(screens(), "IS  8  FOR");
  ASSERT_GE(last, 0) << dump();
  EXPECT_EQ(row(last, 23), "IS  8  FOR PART OF QUOTE             DATED 11/24/26");
  EXPECT_EQ(row(last, 24), "   THE QUOTE TO BE RETRIEVED? (Y/N)-->\xe2\x96\xa0");
  EXPECT_EQ(row(last, 21), "IS  7  FOR PART OF QUOTE             DATED 11/24/26");
  EXPECT_EQ(row(last, 22), "   THE QUOTE TO BE RETRIEVED? (Y/N)-->N");
}

TEST_F(LookupProgram, TheSearchByWordsShowsEachGroupThatHoldsThem) {
  TestGroup season = quote_group(1179, "CORNER");
  season.invoice_start = "SEASON PROGRAM, 24 PAGES";
  season.continuation = "SADDLE STITCHED, 1500 COPIES";
  testing::write_lookup_file(data_dir() + "QTFILE.EST", quote_lookup(),
                             {quote_group(1100), season});
  // Before any path prompt the search by words looks in the current directory; the number
  // search's prompt, left at once, sets the data path.
  const ProgramOutcome outcome = fendrima("11{ENTER}{ESC}3pages saddle{ENTER}N{ESC}{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  const int question = find_screen(screens(), "THE ONE YOU WISH TO RETRIEVE?");
  ASSERT_GE(question, 0) << dump();
  EXPECT_EQ(row(question, 8), "IS QUOTE NUMBER  1179   ENTERED ON  11/24/26   FOR:  NAME OF CORNER");
  // The description text as stored, 45 characters a row.
  EXPECT_EQ(row(question, 10), std::string(10, ' ') + "SEASON PROGRAM, 24 PAGES SADDLE STITCHED, 150");
  EXPECT_EQ(row(question, 11), std::string(10, ' ') + "0 COPIES");
  EXPECT_EQ(row(question, 13), "    THE ONE YOU WISH TO RETRIEVE? (Y/N)-->\xe2\x96\xa0");
  const int not_found = find_screen(screens(), "QUOTE NOT FOUND, <ESC>=Exit-->", question);
  EXPECT_GT(not_found, question) << dump();
}

}  // namespace
}  // namespace shop::quotes
