#pragma once
// What the sorter shows: the pass banners, the empty-file message, the status line and the two
// disk prompts. It draws on the plain screen (no window kit).
#include <string_view>

namespace shop::sorting {

// Clears the screen, prints the pass's banner at the row and column and shows the screen (it
// stays in view while the pass works).
void show_pass_banner(int row, int column, std::string_view banner);

// Clears the screen, prints the message ("NO CUSTOMERS IN FILE", "NO JOBS IN FILE") at row 10,
// column 10 and pauses 0.2 minutes.
void show_empty_file(std::string_view message);

// Sets the screen colours to screen_foreground, screen_background and blanks row 25 from column
// 1 to 70, leaving the cursor at row 25, column 71.
void status_line();

// Clears the screen; "Insert Customer File Disk into Drive " and data_path at row 10, column 10;
// "Strike Any Key When Ready" at row 12, column 1; waits for one key (not echoed).
void prompt_customer_disk();

// Clears the screen; "Insert Program Disk into Drive " and program_path at row 10, column 10;
// "Insert Data Disk into Drive " and data_path at row 12, column 1; "Strike Any Key When Ready"
// at row 14, column 1; waits for one key (not echoed).
void prompt_program_disk();

}  // namespace shop::sorting
