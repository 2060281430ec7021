#pragma once
// Finding the quote or history file: the path prompt, which asks for the directory before
// every search by number or by customer, and the opening of the file under the search path.
#include "common/records/record_file.h"
#include "quotes/lookup_program.h"

namespace shop::quotes {

// The path prompt: offers the search path (data_path when none was typed yet) and takes a new
// one, which it shows in its normal form; repeats, with a message box and data_path offered
// again, until the file is found there. False after ESC.
bool ask_search_path(Session& session);

// The quote or history file, channel 1: open from open_lookup_file until the program closes all
// files (at the not-found prompts, at the main menu, before every hand-over).
RecordFile& lookup_file();

// Closes every file and opens search path + the file name as channel 1 (read and write,
// writing denied to others), keeping the count. A file that is not there (the search by words
// looks without the prompt) or that holds nothing shows the empty-file message for a moment
// and gives false: the search goes back to the main menu. A missing file is never created.
bool open_lookup_file(Session& session);

// The history look-up blanks the path line (row 12) once the file is open for the number and
// customer searches; the quote look-up leaves the screen as it is.
void after_file_opened(const Session& session);

}  // namespace shop::quotes
