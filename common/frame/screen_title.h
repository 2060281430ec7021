#pragma once
// The screen title: the firm's heading centred on row 1 over an underline of 79 characters.
namespace shop {

// Sets the shared colours (not in the history look-up, bindery and job costing programs),
// clears the screen, prints firm_heading on row 1 from column 40 - heading_half_length
// (rounded, a half to the even neighbour; column 1 at the least) and 79 "_" on row 2, and leaves
// the cursor at the start of row 3. The maintenance program prints "SCHEDULED MAINTENANCE" at
// column 30 of row 1 first, so its heading and underline stand one row lower.
void show_screen_title();

// The same, told whether to set the shared colours first and whether the maintenance line
// stands above the heading (the suite's stand-ins draw it so, outside the variant table).
void draw_screen_title(bool sets_colours, bool maintenance_line);

// The column at which a heading of this many characters starts.
int heading_column(double half_length);

}  // namespace shop
