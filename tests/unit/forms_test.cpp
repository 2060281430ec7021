// The kit's forms: the one reader of typed numbers in its readings, the numbered change menu and
// its fields, and the pause that shows its screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/forms/change_menu.h"
#include "common/forms/message.h"
#include "common/forms/typed_number.h"
#include "common/frame/current_program.h"
#include "common/runtime/test_runtime.h"

namespace shop {
namespace {

using forms::kBinderyEntry;
using forms::kEstimateEntry;
using forms::kJobEntry;
using forms::kRecordText;

TEST(TypedNumber, ReadsTheNumberTheTextBeginsWithInEachReading) {
  struct Case {
    const char* text;
    double estimate, bindery, job, record;
  };
  const Case cases[] = {
      {"", 0, 0, 0, 0},
      {"X1", 0, 0, 0, 0},
      {"-", 0, 0, 0, 0},
      {"  12.5kg", 12.5, 12.5, 12.5, 12.5},
      {"+3", 3, 3, 3, 3},
      {"-.25", -0.25, -0.25, -0.25, -0.25},
      {"1.2.3", 1.2, 1.2, 1.2, 1.2},
      {"1,250", 1250, 1250, 1, 1},   // commas dropped, or the end of the number
      {"1,234.5", 1234.5, 1234.5, 1, 1},
      {".", 0, 0, 0, 0},
      {"2E3", 2000, 2000, 2, 2000},  // the job programs take no exponent
      {"2d-1", 0.2, 0.2, 2, 0.2},
      {"2E", 2, 2, 2, 2},            // an exponent without digits is no exponent
      {"1 2", 1, 1, 1, 12},          // only a record's text passes over inner blanks
      {" \t7", 0, 0, 0, 7},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(forms::typed_number(c.text, kEstimateEntry), c.estimate) << c.text;
    EXPECT_DOUBLE_EQ(forms::typed_number(c.text, kBinderyEntry), c.bindery) << c.text;
    EXPECT_DOUBLE_EQ(forms::typed_number(c.text, kJobEntry), c.job) << c.text;
    EXPECT_DOUBLE_EQ(forms::typed_number(c.text, kRecordText), c.record) << c.text;
  }
}

TEST(TypedNumber, ANumberTooLargeIsInfiniteOnlyWhereTheReadingKeepsIt) {
  EXPECT_TRUE(std::isinf(forms::typed_number("1E999", kEstimateEntry)));
  EXPECT_TRUE(std::isinf(forms::typed_number("-1E999", kEstimateEntry)));
  EXPECT_EQ(forms::typed_number("1E999", kBinderyEntry), 0);
  EXPECT_EQ(forms::typed_number("1E999", kRecordText), 0);
  EXPECT_EQ(forms::typed_number("1E-999", kEstimateEntry), 0);  // too small is 0 everywhere
}

class ChangeMenuTest : public ::testing::Test {
 protected:
  ChangeMenuTest() {
    set_current_program(ProgramId::kOrtelan);  // F1, F5 and F9 blank the field and end it
    common_block().set_number(slot::kScreenForeground, 7);
  }
  static std::string row(int r) { return console().screen().row_text(r); }

  TestRuntime runtime_;
};

TEST_F(ChangeMenuTest, TheUsualKeysAnswerTheMenuAsItsKeysSay) {
  struct Case {
    const char* keys;
    forms::MenuKeys menu_keys;
    forms::MenuAnswer answer;
  };
  const Case cases[] = {
      {"{ENTER}", {}, forms::MenuAnswer::kNext},
      {"{ESC}", {}, forms::MenuAnswer::kExit},
      {"{F5}", {}, forms::MenuAnswer::kPrevious},
      {"{F5}", {false, false}, forms::MenuAnswer::kNext},  // no previous screen: a blank entry
      {"{F9}", {}, forms::MenuAnswer::kNext},
      {"{F9}", {true, true}, forms::MenuAnswer::kRestart},
      {"8{ENTER}", {}, forms::MenuAnswer::kNext},  // no item 8: asked again
  };
  for (const Case& c : cases) {
    runtime_.set_keys(c.keys);
    forms::ChangeMenu menu;
    menu.keys = c.menu_keys;
    forms::MenuAnswer answer{};
    runtime_.run([&] { answer = forms::run_change_menu(menu, {}); });
    EXPECT_EQ(answer, c.answer) << c.keys;
  }
}

TEST_F(ChangeMenuTest, AnItemsFieldsAreTakenInOrderAndARefusedValueIsAskedAgain) {
  int width = 0;
  std::string name = "OLD";
  std::vector<std::string> shown;
  const forms::ChangeField fields[] = {
      {1, 10, 40, 3, forms::number_field(kEstimateEntry),
       [&](const forms::TypedValue& v) {
         if (v.number < 1 || v.number > 99) return false;
         width = static_cast<int>(v.number);
         return true;
       },
       [&] { shown.push_back("width " + std::to_string(width)); }},
      {1, 11, 40, 10, forms::text_field(),
       [&](const forms::TypedValue& v) {
         name = v.text;
         return true;
       },
       [&] { shown.push_back("name " + name); }},
  };
  // Item 1: 120 refused, 12 taken, then a new name; item 1 again, both left as they are.
  runtime_.set_keys("1120{ENTER}12{ENTER}NEW{ENTER}1  {ENTER}{ENTER}{ENTER}");
  forms::MenuAnswer answer{};
  runtime_.run([&] {
    answer = forms::run_change_menu(forms::ChangeMenu{}, forms::items_of(fields));
  });
  EXPECT_EQ(answer, forms::MenuAnswer::kNext);
  EXPECT_EQ(width, 12);
  EXPECT_EQ(name, "NEW");
  EXPECT_EQ(shown, (std::vector<std::string>{"width 12", "name NEW", "width 12", "name NEW"}));
  // The hint stood on the prompt line while the item was changed.
  const std::vector<DumpedScreen> screens = runtime_.screens();
  ASSERT_GT(screens.size(), 2u);
  EXPECT_EQ(screens[1].lines[22], std::string(31, ' ') + "<ENTER>=NO CHANGE");
  EXPECT_EQ(row(23), std::string(forms::kChangePrompt.text));
}

TEST_F(ChangeMenuTest, AMessageIsShownBeforeItsPause) {
  runtime_.set_keys("");
  forms::show_message(10, 10, "TWELVE BINDERY OPERATIONS ALREADY ENTERED FOR THIS JOB", 0.5);
  const std::vector<DumpedScreen> screens = runtime_.screens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].lines[9], "         TWELVE BINDERY OPERATIONS ALREADY ENTERED FOR THIS JOB");
}

}  // namespace
}  // namespace shop
