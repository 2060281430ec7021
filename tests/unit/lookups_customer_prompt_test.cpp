// The customer prompt and the customer search of the box-label, packing-slip, quote and history
// look-up programs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "lookups/customer_prompt.h"
#include "tests/unit/lookups_fixture.h"

namespace shop::testing {
namespace {

// Customers are written from record 2 on, so MAPLE is 2, the first DUP 3, ACORN 4 and the second
// DUP 5. The tests expect these numbers, and a customer added anywhere but at the end would shift
// them.
class CustomerPromptTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    // Two customers share a code; the code key file lists the later one first.
    write_customers({{"MAPLE", "MAPLE LEAF BAKERY", "45246"},
                     {"DUP", "FIRST DUP", "45011"},
                     {"ACORN", "ACORN INSURANCE AGENCY", "45246"},
                     {"DUP", "SECOND DUP", "45014"}});
    write_key_file(file("CUSTKEY.REC"), kCustomerCodeKeys,
                   {{4, "ACORN"}, {5, "DUP"}, {3, "DUP"}, {2, "MAPLE"}});
  }

  // The prompt depends on the current program, so that is set first. use_keys installs a new
  // recording back end, so console_log() holds the pictures of this call alone, and references to
  // earlier pictures must not be used after it.
  CustomerChoice ask(ProgramId program, const std::string& keys) {
    set_current_program(program);
    use_keys(keys);
    return ask_customer();
  }

  static std::string padded(const std::string& text, std::size_t width) {
    std::string out = text;
    out.resize(width, ' ');
    return out;
  }
};

TEST_F(CustomerPromptTest, EachProgramDrawsItsOwnPromptScreen) {
  const std::string underline(79, '_');
  const std::string heading = "HILLTOP PRINTING COMPANY";
  struct Case {
    ProgramId program;
    const char* title;  // on row 1 at column 30, heading and underline below; or none
    const char* prompt;
  };
  for (const Case& c :
       {Case{ProgramId::kQuentaro, "PRINT BOX LABELS", "CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit--->"},
        Case{ProgramId::kBrisalon, "PRINT PACKING SLIP", "CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit--->"},
        Case{ProgramId::kFendrima, nullptr, " CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit ->"},
        Case{ProgramId::kTalvero, nullptr, " CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit ->"}}) {
    ask(c.program, "WALK-IN{ENTER}");
    // The first wait comes before any key is taken, so the code field still shows nothing but its
    // placeholders.
    const ScreenPicture& p = console_log().waits.at(0);
    const int heading_row = c.title ? 2 : 1;
    if (c.title) {
      EXPECT_EQ(p.at(1, 30, std::strlen(c.title)), c.title);
    }
    EXPECT_EQ(p.at(heading_row, 28, heading.size()), heading) << program_name_of(c.program);
    EXPECT_EQ(p.at(heading_row + 1, 1, 79), underline);
    const std::string prompt = c.prompt;
    EXPECT_EQ(p.at(10, 1, prompt.size()), prompt);
    // The 9-character field right after the prompt.
    const char placeholder = c.program == ProgramId::kFendrima || c.program == ProgramId::kTalvero
                                 ? '\xfe'
                                 : '\xb2';
    // Both prompt texts are 42 characters long, so the field starts at column 43.
    EXPECT_EQ(p.at(10, static_cast<int>(prompt.size()) + 1, 9), std::string(9, placeholder));
  }
}

TEST_F(CustomerPromptTest, WalkInIsThePseudoCustomerWithoutReadingTheFile) {
  // With the file gone, the answer cannot come from a search. The check after the loop also shows
  // that no open created the file again. Record 0 stands for no record.
  delete_file(file("CUSTOMER.REC"));
  for (ProgramId program : {ProgramId::kQuentaro, ProgramId::kBrisalon}) {
    const CustomerChoice c = ask(program, "WALK-IN{ENTER}");
    EXPECT_TRUE(c.chosen);
    EXPECT_EQ(c.customer_code, "WALK-IN  ");
    EXPECT_EQ(c.customer_name, " WALK-IN CUSTOMERS ");
    EXPECT_EQ(c.customer_record, 0);
  }
  EXPECT_FALSE(file_exists(file("CUSTOMER.REC")));
}

TEST_F(CustomerPromptTest, ACodeIsFoundInTheLowerOfTwoRecords) {
  const CustomerChoice c = ask(ProgramId::kBrisalon, "DUP{ENTER}");
  EXPECT_EQ(c.customer_code, "DUP      ");
  // The key file lists record 5 ahead of 3 for DUP, so getting 3 shows that the key file's order
  // does not decide.
  EXPECT_EQ(c.customer_record, 3);
  EXPECT_EQ(c.customer_name, padded("FIRST DUP", 25));
  EXPECT_EQ(open_file_handles(), 0);
  EXPECT_TRUE(console_log().shown.back().at(20, 20, 34) == "SEARCHING FILES, PLEASE BE PATIENT");
}

TEST_F(CustomerPromptTest, ACodeNotInTheFileIsReportedAndAskedForAgain) {
  const TimeOfDay before = time_of_day();
  const CustomerChoice c = ask(ProgramId::kQuentaro, "NOSUCH{ENTER}ACORN{ENTER}");
  EXPECT_EQ(c.customer_record, 4);
  EXPECT_EQ(c.customer_name, padded("ACORN INSURANCE AGENCY", 25));

  bool reported = false;
  // The message is gone by the time the call returns, so the refreshes are searched for it.
  for (const ScreenPicture& p : console_log().shown) {
    if (p.at(22, 1, 20) == "CUSTOMER NOT IN FILE") {
      reported = true;
      EXPECT_EQ(p.at(20, 20, 34), "SEARCHING FILES, PLEASE BE PATIENT");
      EXPECT_EQ(p.open_files, 0) << "the customer file is closed before the pause";
    }
  }
  EXPECT_TRUE(reported);
  EXPECT_GE(time_of_day().seconds_since_midnight() - before.seconds_since_midnight(), 1)
      << "the message stays for a moment";
  // Asked again on a fresh screen, with no file left open.
  const ScreenPicture& again = console_log().waits.at(7);
  // NOSUCH and its ENTER use up waits 0 to 6, so wait 7 is the first key read of the second
  // prompt.
  EXPECT_FALSE(again.shows("CUSTOMER NOT IN FILE"));
  EXPECT_EQ(again.at(1, 30, 16), "PRINT BOX LABELS");
  EXPECT_EQ(again.open_files, 0);
}

TEST_F(CustomerPromptTest, EntriesAsEachProgramTakesThem) {
  struct Case {
    ProgramId program;
    const char* keys;
    bool chosen;
    const char* code;
  };
  // AB is not in the customer file, yet Talvero accepts it: its prompt takes the code without
  // requiring a match. Fendrima turns letters into capitals and accepts an empty entry as nine
  // blanks, while Talvero asks again after an empty or blank entry and passes over F1. Escape
  // leaves the code empty, even after letters were typed. Quentaro drops the lower-case letters,
  // so acornACORN leaves ACORN.
  const std::vector<Case> cases = {
      {ProgramId::kFendrima, "acorn{ENTER}", true, "ACORN    "},
      {ProgramId::kFendrima, "{ENTER}", true, "         "},
      {ProgramId::kTalvero, "{ENTER} {ENTER}AB{ENTER}", true, "AB       "},
      {ProgramId::kTalvero, "{F1}AB{ENTER}", true, "AB       "},
      {ProgramId::kFendrima, "{ESC}", false, ""},
      {ProgramId::kTalvero, "XY{ESC}", false, ""},
      // The shipping programs refuse lower-case letters (Caps Lock gives capitals anyway).
      {ProgramId::kQuentaro, "acornACORN{ENTER}", true, "ACORN    "},
  };
  for (const Case& c : cases) {
    const CustomerChoice choice = ask(c.program, c.keys);
    EXPECT_EQ(choice.chosen, c.chosen) << c.keys;
    EXPECT_EQ(choice.customer_code, c.code) << c.keys;
  }
}

TEST_F(CustomerPromptTest, F2PicksTheCustomerFromTheList) {
  // The list shows the second "DUP" (record 5) first; the shipping programs then search the code
  // and so find the lower record.
  CustomerChoice c = ask(ProgramId::kQuentaro, "{F2}C{DOWN}{ENTER}");
  EXPECT_EQ(c.customer_code, "DUP      ");
  // Only the code travels from the list to the search: the entry picked is record 5, but the
  // search returns 3.
  EXPECT_EQ(c.customer_record, 3);
  const ScreenPicture& searching = console_log().shown.back();
  // The code printed into the field, right after the 42-character prompt.
  EXPECT_EQ(searching.at(10, 43, 9), "DUP      ");
  EXPECT_EQ(searching.at(1, 30, 16), "PRINT BOX LABELS");

  c = ask(ProgramId::kFendrima, "{F2}C{DOWN}{ENTER}");
  EXPECT_TRUE(c.chosen);
  EXPECT_EQ(c.customer_code, "DUP      ");
  EXPECT_EQ(open_file_handles(), 0);
}

TEST_F(CustomerPromptTest, NothingPickedInTheListAsksAgain) {
  for (const char* keys : {"{F2}{ESC}WALK-IN{ENTER}", "{F2}C{ESC}WALK-IN{ENTER}"}) {
    const CustomerChoice c = ask(ProgramId::kQuentaro, keys);
    EXPECT_EQ(c.customer_code, "WALK-IN  ") << keys;
    // The last wait is the one for ENTER, so the title there shows that the prompt screen was
    // drawn again after the list was left.
    EXPECT_EQ(console_log().waits.back().at(1, 30, 16), "PRINT BOX LABELS") << keys;
  }
}

TEST_F(CustomerPromptTest, FindCustomerSearchesOrAsksAgain) {
  set_current_program(ProgramId::kBrisalon);
  // The script is empty, so a key read would end the program, and ACORN must be found without
  // asking. NOSUCH then fails the search and falls back to the prompt, which takes the MAPLE typed
  // there.
  use_keys("");
  EXPECT_EQ(find_customer("ACORN").customer_record, 4);
  use_keys("MAPLE{ENTER}");
  EXPECT_EQ(find_customer("NOSUCH   ").customer_record, 2);
}

TEST_F(CustomerPromptTest, AProgramWithoutACustomerPromptIsRefused) {
  set_current_program(ProgramId::kActual);
  // SetUp leaves an empty key script, so the error has to come before any key is read.
  try {
    ask_customer();
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kIllegalFunctionCall);
  }
}

}  // namespace
}  // namespace shop::testing
