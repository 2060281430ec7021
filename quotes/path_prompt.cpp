/*
 * Settles which directory is searched and opens the look-up's file there. ask_search_path leaves a
 * tested path in the session, open_lookup_file joins the file name to it, opens channel 1 and
 * stores the count that the searches need, and after_file_opened then tidies the screen. The open
 * file is shared through its channel number, so lookup_file gives the same handle to each caller.
 */
#include "quotes/path_prompt.h"

#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/error/shop_error.h"
#include "common/forms/message.h"
#include "common/frame/error_trap.h"
#include "common/frame/field_editor.h"
#include "common/frame/screen_title.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/window_kit/window_kit.h"
#include "quotes/group_walk.h"
#include "quotes/lookup_steps.h"
#include "quotes/search_path.h"

namespace shop::quotes {

namespace {

constexpr int kFileChannel = 1;
constexpr int kPathRow = 12;
// With a width of 35 the field covers columns 45 to 79.
constexpr int kPathColumn = 45;
constexpr int kPathWidth = 35;
// Long enough to read the empty-file message.
constexpr double kEmptyFilePause = 1.5;

void show_box(const std::string& message) { wk_button_box_1("Ok", 2, 116, message, 1, 60, 113); }

// The session's path and the disk prompt's path are set together here, so that they cannot drift
// apart. The argument is moved from, so the second call reads the member.
void use_search_path(Session& session, std::string path) {
  session.search_path = std::move(path);
  set_disk_prompt_path(session.search_path);
}

// Closes first because one of the two callers arrives with the empty file already open.
void show_empty_file(const Session& session) {
  close_all_files();
  forms::show_message(10, 10, session.variant->empty_file_message, kEmptyFilePause);
}

}  // namespace

bool ask_search_path(Session& session) {
  const LookupVariant& variant = *session.variant;
  Screen& screen = console().screen();
  const std::string& data_path = common_block().data_path();
  for (;;) {
    set_step(step::kPathPrompt);
    show_screen_title();
    if (session.search_path.empty()) use_search_path(session, data_path);
    screen.print_at(10, 10, variant.insert_disk_line);
    screen.print_at(kPathRow, 1, "Drive:\\Subdirectory\\ TO BE SEARCHED--->");
    screen.print_at(kPathRow, kPathColumn, session.search_path);
    screen.print_at(14, 10, "<ENTER> = " + session.search_path);
    // Printing the ENTER line left the cursor on row 14, and edit_field is given no place of its
    // own.
    screen.locate(kPathRow, kPathColumn);
    const FieldEntry entry = edit_field(kPathWidth);
    if (entry.key == keys::kEsc) return false;
    use_search_path(session, normalise_search_path(entry.text, session.search_path));
    screen.print_at(kPathRow, kPathColumn, session.search_path);
    screen.new_line();

    switch (test_search_path(session.search_path, variant.file_name)) {
      case PathTest::kFileFound:
        return true;
      case PathTest::kNoFile:
        show_box(" No File Found on " + session.search_path);
        break;
      case PathTest::kInvalidPath:
        show_box(session.search_path + " Is Not a Valid Drive or Path Name");
        break;
    }
    // Reached after either message box, so the rejected path is dropped and the next round offers
    // data_path.
    use_search_path(session, data_path);
  }
}

RecordFile& lookup_file() { return file_handle(kFileChannel); }

bool open_lookup_file(Session& session) {
  set_step(step::kOpenFile);
  close_all_files();
  const std::string full_name = join_path(session.search_path, session.variant->file_name);
  if (!file_exists(full_name)) {
    show_empty_file(session);
    return false;
  }
  RecordFile& file = lookup_file();
  file.open(full_name, kJobFileRecordLength, OpenKind::Update);
  if (file.length() == 0) {
    show_empty_file(session);
    return false;
  }
  session.count = file.held_header_count();
  // Set only after the count is read: an error while opening or counting reports 700, a later one
  // 750.
  set_step(step::kScan);
  return true;
}

void after_file_opened(const Session& session) {
  if (session.variant->blanks_path_line_after_open) {
    console().screen().print_at(kPathRow, 1, std::string(79, ' '));
    console().screen().new_line();
  }
}

}  // namespace shop::quotes
