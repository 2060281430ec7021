/*
 * Runs the field editor on the console's screen with scripted keys and checks both what it returns
 * and what it leaves on the screen. Each entry starts at the cursor, so a test places the cursor,
 * sets the keys, calls the editor and then reads back the row. The variant of a program decides
 * the placeholder, the characters taken and the effect of function keys. The keys, the screen and
 * the running program outlive a single entry, so tests that make several entries reset what they
 * need in between.
 */
#include "common/frame/field_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/frame/current_program.h"
#include "common/runtime/test_runtime.h"

namespace shop {
namespace {

// The key script ran out: the test runtime ends the program there.
using KeysRanOut = ProgramEnded;

// Columns count from 1 and the bytes of a row from 0, which is why the helpers subtract 1 from
// kCol.
constexpr int kRow = 5;
constexpr int kCol = 10;
constexpr char kBlock = static_cast<char>(178);
constexpr char kSquare = static_cast<char>(254);

class FieldEditorTest : public ::testing::Test {
 protected:
  TestRuntime runtime_;

  // Tests with several cases call this again before each one: it clears the screen and puts the
  // cursor back at the field. It does not touch the keys; edit() sets those.
  void SetUp() override {
    screen().set_colors(7, 0);
    screen().clear();
    screen().locate(kRow, kCol);
  }

  static Screen& screen() { return console().screen(); }

  void use_keys(const std::string& keys) { runtime_.set_keys(keys); }

  // The field as the screen shows it: `width` bytes from where it began.
  static std::string field_on_screen(int width) {
    return screen().row_bytes(kRow).substr(kCol - 1, width);
  }

  // A negative width asks for a numeric field of that many characters, so -4 is a numeric field
  // four wide.
  FieldEntry edit(ProgramId program, int width, const std::string& keys) {
    use_keys(keys);
    return edit_field(width, field_editor_variant(program));
  }
};

std::string blocks(int n) { return std::string(n, kBlock); }

TEST_F(FieldEditorTest, DrawsThePlaceholdersOfTheProgramAtTheCursor) {
  struct Case {
    ProgramId program;
    char placeholder;
  };
  for (const Case& c : {Case{ProgramId::kQuentaro, kBlock}, Case{ProgramId::kFendrima, kSquare},
                        Case{ProgramId::kTalvero, kSquare}, Case{ProgramId::kOrtelan, kBlock}}) {
    SetUp();
    // With no keys the program ends when the editor asks for its first one. By then the field is
    // drawn, so the checks below see it untouched.
    EXPECT_THROW(edit(c.program, -4, ""), KeysRanOut);
    // The fifth column must stay blank: the placeholders fill the width and no more.
    EXPECT_EQ(field_on_screen(5), std::string(4, c.placeholder) + " ")
        << program_name_of(c.program);
    EXPECT_EQ(screen().row(), kRow);
    EXPECT_EQ(screen().col(), kCol);
  }
}

TEST_F(FieldEditorTest, TextRulesDecideWhatIsStoredAndShown) {
  struct Case {
    ProgramId program;
    std::string keys;
    std::string stored;
  };
  // In the script "{{" types one brace. Lowering by 32 turns a (97) into A (65), the brace (123)
  // into [ (91) and the backslash (92) into < (60). The first variant does not convert but refuses
  // whatever lies above Z (90), so only B is left.
  const Case cases[] = {
      {ProgramId::kQuentaro, "a{{B\\", "B"},          // A: above "Z" refused
      {ProgramId::kMiranok, "a{{B\\", "A[B<"},        // B: 32 lower
      {ProgramId::kFendrima, "a{{B\\", "A[B\\"},      // C: backslash kept
      {ProgramId::kOrtelan, "a{{B\\", "a[B<"},        // D: small letters kept
      {ProgramId::kActual, "1{CHR 1}{TAB}{CHR 31} ", "1 "},  // below 32 refused
  };
  for (const Case& c : cases) {
    SetUp();
    FieldEntry entry = edit(c.program, 8, c.keys + "{ENTER}");
    EXPECT_EQ(entry.text, c.stored) << program_name_of(c.program) << " " << c.keys;
    EXPECT_EQ(field_on_screen(8), c.stored + std::string(8 - c.stored.size(), ' '))
        << program_name_of(c.program) << " " << c.keys;
    EXPECT_EQ(entry.key, keys::kEnter);
  }
}

TEST_F(FieldEditorTest, OneCharacterFieldEndsWithItsFirstAcceptedCharacter) {
  // No key follows in the script: reading one more would throw.
  FieldEntry text = edit(ProgramId::kActual, 1, "{CHR 1}y");
  EXPECT_EQ(text.text, "Y");
  // The key is the one typed, before conversion: the text holds Y and the key is y.
  EXPECT_EQ(text.key, 'y');
  EXPECT_EQ(field_on_screen(1), "Y");

  SetUp();
  // The refused x does not end the entry; only a character that is taken fills the field.
  FieldEntry numeric = edit(ProgramId::kActual, -1, "x7");
  EXPECT_EQ(numeric.text, "7");
  EXPECT_EQ(numeric.key, '7');

  SetUp();
  // Width 0 acts as width 1, so one character ends it and only one column is drawn.
  FieldEntry zero_width = edit(ProgramId::kActual, 0, "Q");
  EXPECT_EQ(zero_width.text, "Q");
  EXPECT_EQ(field_on_screen(2), "Q ");
}

TEST_F(FieldEditorTest, EnterOnAnEmptyFieldBlanksIt) {
  FieldEntry entry = edit(ProgramId::kDeskora, 6, "{ENTER}");
  EXPECT_EQ(entry.text, "");
  EXPECT_EQ(entry.key, keys::kEnter);
  EXPECT_EQ(entry.row, kRow);
  EXPECT_EQ(entry.column, kCol);
  // The six placeholders are replaced by blanks, so an empty entry leaves no sign of the field.
  EXPECT_EQ(field_on_screen(6), "      ");
}

TEST_F(FieldEditorTest, EnterBlanksOnlyTheRestOfTheField) {
  FieldEntry entry = edit(ProgramId::kDeskora, 6, "AB{ENTER}");
  EXPECT_EQ(entry.text, "AB");
  EXPECT_EQ(field_on_screen(6), "AB    ");
}

TEST_F(FieldEditorTest, FullFieldIgnoresMoreCharactersButStillEnds) {
  // The J finds the field full and is dropped; the tenth column stays blank.
  FieldEntry entry = edit(ProgramId::kActual, 9, "ABCDEFGHIJ{ENTER}");
  EXPECT_EQ(entry.text, "ABCDEFGHI");
  EXPECT_EQ(screen().row_bytes(kRow).substr(kCol - 1, 10), "ABCDEFGHI ");

  SetUp();
  entry = edit(ProgramId::kActual, 9, "ABCDEFGHIJ{F2}");
  EXPECT_EQ(entry.text, "ABCDEFGHI");
  EXPECT_EQ(entry.key, keys::kF2);
}

TEST_F(FieldEditorTest, BackspaceRemovesTheLastCharacterAndDoesNothingOnAnEmptyField) {
  // The star stands just left of the field and would be wiped out if a backspace on the empty
  // field moved past its start. The cursor is placed again because the field opens where it
  // stands.
  screen().print_at(kRow, kCol - 1, "*");
  screen().locate(kRow, kCol);
  // Two backspaces do nothing, AB is typed, B is removed and C takes its place, which gives AC.
  FieldEntry entry = edit(ProgramId::kActual, 5, "{BS}{BS}AB{BS}C{ESC}");
  EXPECT_EQ(entry.text, "AC");
  EXPECT_EQ(entry.key, keys::kEsc);
  EXPECT_EQ(screen().row_bytes(kRow).substr(kCol - 2, 6), "*AC" + blocks(3));
}

TEST_F(FieldEditorTest, BackspaceRestoresThePlaceholderOrRedrawsTheFieldInOrtelan) {
  // A comma is shown but not stored: the redraw shows only the stored text.
  FieldEntry actual = edit(ProgramId::kActual, -5, "1,0{BS}{ESC}");
  EXPECT_EQ(actual.text, "1");
  // Only the 0 goes back to a placeholder; the comma stays on the screen although the text is just
  // 1.
  EXPECT_EQ(field_on_screen(5), "1," + blocks(3));

  SetUp();
  FieldEntry ortelan = edit(ProgramId::kOrtelan, -5, "1,0{BS}{ESC}");
  EXPECT_EQ(ortelan.text, "1");
  EXPECT_EQ(field_on_screen(5), "1" + blocks(4));
  // After the redraw the cursor stands behind the one stored character, in column 11, and not
  // where the comma was.
  EXPECT_EQ(screen().col(), kCol + 1);
}

TEST_F(FieldEditorTest, NumericFieldTakesDigitsOnePointALeadingSignAndShowsCommas) {
  struct Case {
    std::string keys;
    std::string stored;
    std::string shown;
  };
  // A sign counts only as the first character, so 1-2 loses its minus and +-+7 keeps just the
  // first plus. A second point is dropped, and a comma is shown but never stored.
  const Case cases[] = {
      {"-12.5", "-12.5", "-12.5"},
      {"1-2", "12", "12"},
      {"1.2.3", "1.23", "1.23"},
      {"1,000", "1000", "1,000"},
      {"+-+7", "+7", "+7"},
      {"A 3x", "3", "3"},
      {".{BS}.5", ".5", ".5"},    // the point may be typed again after it was removed
      {"-{BS}+4", "+4", "+4"},    // and so may the sign
      {"1,{BS}{BS}-2", "-2", "-2"},
  };
  for (const Case& c : cases) {
    SetUp();
    FieldEntry entry = edit(ProgramId::kHaskiro, -6, c.keys + "{ENTER}");
    EXPECT_EQ(entry.text, c.stored) << c.keys;
    EXPECT_EQ(field_on_screen(6), c.shown + std::string(6 - c.shown.size(), ' ')) << c.keys;
  }
}

TEST_F(FieldEditorTest, FunctionKeysEndBlankOrAreIgnoredAsTheProgramSays) {
  // kEnds returns the key with the typed text and leaves the placeholders, kBlanks returns the key
  // and clears the field on the screen, and kIgnored goes on as if nothing had been typed.
  enum class Outcome { kEnds, kBlanks, kIgnored };
  struct Case {
    ProgramId program;
    std::string key_token;
    int key;
    Outcome outcome;
    char flag;  // which end flag is set: '1', '5', '7', '9' or 0
  };
  using O = Outcome;
  // The same key can differ between programs: F5 blanks the field in kActual without a flag, sets
  // the F5 flag in kHaskiro and is ignored in kFendrima.
  const Case cases[] = {
      {ProgramId::kActual, "{F2}", keys::kF2, O::kEnds, 0},
      {ProgramId::kActual, "{F5}", keys::kF5, O::kBlanks, 0},
      {ProgramId::kActual, "{F7}", keys::kF7, O::kIgnored, 0},
      {ProgramId::kActual, "{UP}", keys::kUp, O::kIgnored, 0},
      {ProgramId::kOrtelan, "{F1}", keys::kF1, O::kBlanks, '1'},
      {ProgramId::kOrtelan, "{F9}", keys::kF9, O::kBlanks, '9'},
      {ProgramId::kOrtelan, "{F7}", keys::kF7, O::kIgnored, 0},
      {ProgramId::kHaskiro, "{F7}", keys::kF7, O::kBlanks, 0},
      {ProgramId::kHaskiro, "{F5}", keys::kF5, O::kBlanks, '5'},
      {ProgramId::kLundari, "{F2}", keys::kF2, O::kIgnored, 0},
      {ProgramId::kLundari, "{F5}", keys::kF5, O::kBlanks, '5'},
      {ProgramId::kTalvero, "{F2}", keys::kF2, O::kBlanks, 0},
      {ProgramId::kTalvero, "{F5}", keys::kF5, O::kBlanks, '5'},
      {ProgramId::kFendrima, "{F2}", keys::kF2, O::kEnds, 0},
      {ProgramId::kFendrima, "{F5}", keys::kF5, O::kIgnored, 0},
      {ProgramId::kMiranok, "{F1}", keys::kF1, O::kIgnored, 0},
      {ProgramId::kQuentaro, "{F9}", keys::kF9, O::kIgnored, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    const std::string what = std::string(program_name_of(c.program)) + " " + c.key_token;
    // An ignored key leaves the entry going on: the C after it is still taken.
    FieldEntry entry = edit(c.program, 4, "AB" + c.key_token + "C{ESC}");
    switch (c.outcome) {
      case O::kEnds:
        EXPECT_EQ(entry.key, c.key) << what;
        EXPECT_EQ(entry.text, "AB") << what;
        EXPECT_EQ(field_on_screen(4),
                  "AB" + std::string(2, static_cast<char>(field_editor_variant(c.program).placeholder)))
            << what;
        break;
      case O::kBlanks:
        EXPECT_EQ(entry.key, c.key) << what;
        EXPECT_EQ(field_on_screen(4), "    ") << what;
        break;
      case O::kIgnored:
        EXPECT_EQ(entry.key, keys::kEsc) << what;
        EXPECT_EQ(entry.text, "ABC") << what;
        break;
    }
    // All four flags are compared for every case, so a key that ends or blanks without a flag must
    // leave every one of them false.
    EXPECT_EQ(entry.f1, c.flag == '1') << what;
    EXPECT_EQ(entry.f5, c.flag == '5') << what;
    EXPECT_EQ(entry.f7, c.flag == '7') << what;
    EXPECT_EQ(entry.f9, c.flag == '9') << what;
  }
}

TEST_F(FieldEditorTest, Character29MovesTheCursorToTheFieldStartKeepingTheText) {
  FieldEntry entry = edit(ProgramId::kActual, 5, "AB{CHR 29}{ESC}");
  EXPECT_EQ(entry.text, "AB");
  // The cursor goes back to column 10, but neither the text nor the characters on the screen are
  // removed.
  EXPECT_EQ(screen().col(), kCol);
  EXPECT_EQ(field_on_screen(5), "AB" + blocks(3));
}

TEST_F(FieldEditorTest, PlainCallUsesTheRunningProgramsVariant) {
  set_current_program(ProgramId::kFendrima);
  use_keys("a{ENTER}");
  FieldEntry entry = edit_field(3);
  // The capital shows which variant was used: kFendrima turns a into A, while kOrtelan would keep
  // the small letter.
  EXPECT_EQ(entry.text, "A");
  EXPECT_EQ(field_on_screen(3), "A  ");
  // The running program is not part of the fixture, so it is set again here; otherwise later tests
  // in the same process could find kFendrima.
  set_current_program(ProgramId::kOrtelan);
}

// A value can be wider than its field (a number too big for its pattern, shown with "%"): a new
// value or an entry at its place leaves none of its characters behind, unless something else
// has been drawn over it since.
TEST_F(FieldEditorTest, AValueWiderThanItsFieldLeavesNothingBehind) {
  const auto shown = [](int from, int width) { return screen().row_bytes(kRow).substr(from - 1, width); };
  // Eleven characters: from column 10 the value reaches column 20, four columns past a field seven
  // wide.
  const std::string wide = "%1000000000";

  show_field_value(kRow, kCol, wide);
  screen().locate(kRow, kCol);
  // The entry covers columns 10 to 16. The zeros in 17 to 20 are outside it and vanish only
  // because the place and length of the last value shown there are remembered.
  EXPECT_EQ(edit(ProgramId::kOrtelan, 7, "2500{ENTER}").text, "2500");
  EXPECT_EQ(shown(kCol, 12), "2500        ") << "the entry blanks the wide value first";
  show_field_value(kRow, kCol, "   2500");
  EXPECT_EQ(shown(kCol, 12), "   2500     ");

  show_field_value(kRow, kCol, wide);
  show_field_value(kRow, kCol, "  5");
  EXPECT_EQ(shown(kCol, 12), "  5         ") << "a shorter value over a wider one";

  // An entry that begins inside the value, after the "$" of its pattern.
  show_field_value(kRow, kCol, "%$123456.78");
  // The entry begins at column 12 and is six wide, so the rest of the old value lies on both
  // sides: the two characters before it and the three after it must all be blanked.
  screen().locate(kRow, kCol + 2);
  edit(ProgramId::kOrtelan, 6, "5{ENTER}");
  EXPECT_EQ(shown(kCol, 12), "  5         ");

  show_field_value(kRow, kCol, wide);
  screen().print_at(kRow, kCol + 8, "XY");
  show_field_value(kRow, kCol, "   2500");
  // The new value covers columns 10 to 16 only. XY in columns 18 and 19 shows that the old value
  // is no longer whole, so nothing beyond the new value is blanked, not even its own zeros in
  // columns 17 and 20.
  EXPECT_EQ(shown(kCol, 12), "   25000XY0 ") << "drawn over since: left as it stands";
}

}  // namespace
}  // namespace shop
