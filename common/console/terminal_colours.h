#pragma once
// PC attribute bytes as curses colours. Kept apart from the drawing so that it can be tested
// without a terminal.
#include <cstdint>

namespace shop::terminal {

// The curses colour number (COLOR_BLACK ...) for a PC colour 0-7. The PC counts black, blue,
// green, cyan, red, magenta, brown, white; curses has red and blue, cyan and brown swapped.
int curses_colour(int pc_colour);

// How one cell's attribute is drawn.
struct CellLook {
  int pair = 0;          // colour pair number (see colour_pair)
  bool bold = false;     // bright foreground on a terminal with 8 colours
  bool blink = false;    // attribute bit 7
  bool reverse = false;  // a coloured background on a terminal without colours
};

// The number of foreground colours pairs are made for: 16 when the terminal has 16 colours and
// room for 128 pairs (bright foregrounds drawn as colours 8-15), else 8 (bright as bold);
// 0 without colours.
int foreground_count(bool has_colours, int colours, int colour_pairs);

// The pair for a curses foreground (0-15) on a curses background (0-7). White on black, the
// plain screen, is pair 0 (the terminal's default, set to white on black); the pair it would
// have had takes black on black. So 8 foregrounds need pairs 0-63, 16 need 0-127.
int colour_pair(int curses_foreground, int curses_background);

// The look of a PC attribute byte with foreground_count() foreground colours.
CellLook look_for_attribute(std::uint8_t attribute, int foregrounds);

}  // namespace shop::terminal
