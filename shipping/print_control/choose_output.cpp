#include "shipping/print_control/choose_output.h"

#include <cctype>
#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/window_kit/window_kit.h"

namespace shop::pcf {

namespace {

// The dialog's places are counted from the window's frame corner, as the shop's screens were
// laid out: the letter at column 34 of row 4, the file name under it, the hints on rows 17 and
// 18, the keys on rows 20 and 21, with 75 columns between the frame's sides. The window kit
// counts from the first cell inside the frame, one column and one row further in, and keeps
// its frame off the rows it writes on, so the window reaches one row lower (row 24) for the
// keys' last line to stand where it stood, on screen row 23.
constexpr int inside(int place) { return place - 1; }

constexpr int kWindow = 2;
constexpr int kWindowAttribute = 23;
constexpr int kHintAttribute = 48;
constexpr int kKeysAttribute = 71;
constexpr int kLabelColumn = inside(1);
constexpr int kFieldColumn = inside(34);
constexpr int kLetterRow = inside(4);
constexpr int kFileRow = inside(5);
constexpr int kHintRow = inside(17);
constexpr int kStartKeyRow = inside(20);
constexpr int kExitKeyRow = inside(21);
constexpr int kInnerWidth = 75;
constexpr int kFieldOptions = 1921;  // bit 0: the one-letter field ends when it is typed
constexpr int kExitKeys = 31763;     // Tab, Shift+Tab, PgDn, PgUp, F1, F2, F3, ESC
constexpr std::size_t kFileNameWidth = 40;

enum class Step { kLetter, kFileName, kOpen, kCancel };

void blank_hint_row(int row) {
  wk_print_at(kWindow, kLabelColumn, row, kWindowAttribute, std::string(kInnerWidth, ' '));
}

void draw_dialog(char letter) {
  wk_open_window(2, 2, 78, 24, 2, kWindowAttribute, "Output Information", 0, kWindow);
  std::string prompt = "Print to P/F/C ------------->";
  prompt.resize(33, ' ');
  wk_print_at(kWindow, kLabelColumn, kLetterRow, kWindowAttribute, prompt + letter);
  wk_print_centred(kWindow, kStartKeyRow, kKeysAttribute, " F1 = Start Report ");
  wk_print_centred(kWindow, kExitKeyRow, kKeysAttribute, "ESC = Exit - Do Not Print");
}

// Where an exit key leads; `on_file_name` is the step the dialog is in.
Step after_exit_key(int key, char letter, bool on_file_name) {
  if (key == keys::kF1) return Step::kOpen;
  if (key == keys::kEsc) return Step::kCancel;
  if (on_file_name) {
    if (key == kWkShiftTabKey || key == keys::kPgUp) return Step::kLetter;
    return Step::kFileName;
  }
  if ((key == keys::kTab || key == keys::kPgDn) && letter == 'F') return Step::kFileName;
  return Step::kLetter;
}

Step letter_step(char& letter, std::string& device) {
  wk_print_centred(kWindow, kHintRow, kHintAttribute,
                   " Print Report to <P>rinter, <C>onsole or <F>ile ");
  wk_locate(kWindow, kFieldColumn, kLetterRow);
  const WkEditResult edit =
      wk_edit_field(kWindow, std::string(1, letter), 0, kFieldOptions, kExitKeys, "pPcCfF");
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(edit.text[0])));
  if (letter == 'P') device.clear();
  if (letter == 'C') device = kConsoleDevice;
  wk_print_at(kWindow, kFieldColumn, kLetterRow, kWindowAttribute, std::string(1, letter));
  blank_hint_row(kHintRow);
  if (edit.status == 2) return after_exit_key(edit.key, letter, false);
  return letter == 'F' ? Step::kFileName : Step::kLetter;
}

Step file_name_step(char letter, std::string& device) {
  wk_print_centred(kWindow, kHintRow, kHintAttribute, " Enter Name of File to Print Report to. ");
  wk_print_centred(kWindow, kHintRow + 1, kHintAttribute,
                   " NOTE: Be sure to Include Drive and/or Subdirectory in name ");
  if (device.size() < kFileNameWidth) device.resize(kFileNameWidth, ' ');
  wk_locate(kWindow, kFieldColumn, kFileRow);
  const WkEditResult edit = wk_edit_field(kWindow, device, 0, kFieldOptions, kExitKeys, "");
  device = edit.text;
  wk_print_at(kWindow, kFieldColumn, kFileRow, kWindowAttribute, device);
  blank_hint_row(kHintRow);
  blank_hint_row(kHintRow + 1);
  if (edit.status == 2) return after_exit_key(edit.key, letter, true);
  return Step::kFileName;
}

std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A file that is there already is written over only when the user says so.
bool may_write(const std::string& name) {
  if (device_of(name) != Device::kFile || wk_file_exists(name) != 1) return true;
  return wk_button_box_2("Yes", "No", 2, 116, name + " Already Exists. Overwrite It?", 2, 50,
                         113) == 1;
}

}  // namespace

bool choose_output(OutputChannel& channel) {
  char letter = 'P';
  std::string device(kPrinterDevice);
  wk_reset_windows();
  console().screen().clear();
  draw_dialog(letter);
  Step step = Step::kLetter;
  for (;;) {
    switch (step) {
      case Step::kLetter:
        step = letter_step(letter, device);
        break;
      case Step::kFileName:
        step = file_name_step(letter, device);
        break;
      case Step::kCancel:
        return false;
      case Step::kOpen: {
        std::string name = without_trailing_blanks(device);
        if (name.empty()) name = kPrinterDevice;
        if (!may_write(name)) {
          step = Step::kFileName;
          break;
        }
        channel.open(name);
        return true;
      }
    }
  }
}

}  // namespace shop::pcf
