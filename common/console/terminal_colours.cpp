/*
 * Splits a PC attribute byte into colours and flags, then packs the colours, renumbered for
 * curses, into a pair number. The foreground count passed in must be the one the pairs were set up
 * with, or bright cells could name pairs that do not exist.
 */
#include "common/console/terminal_colours.h"

#include <array>

namespace shop::terminal {

namespace {

// curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
constexpr std::array<int, 8> kCursesForPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kWhite = 7;
constexpr int kBlack = 0;

}  // namespace

int curses_colour(int pc_colour) { return kCursesForPc[pc_colour & 7]; }

int foreground_count(bool has_colours, int colours, int colour_pairs) {
  if (!has_colours) return 0;
  return colours >= 16 && colour_pairs >= 128 ? 16 : 8;
}

int colour_pair(int curses_foreground, int curses_background) {
  int combination = curses_foreground * 8 + curses_background;
  constexpr int kWhiteOnBlack = kWhite * 8 + kBlack;
  if (combination == kWhiteOnBlack) return 0;
  // Black on black works out as 0, which is taken, so it gets the 56 (7 * 8 + 0) that white on
  // black leaves free.
  if (combination == 0) return kWhiteOnBlack;
  return combination;
}

CellLook look_for_attribute(std::uint8_t attribute, int foregrounds) {
  int foreground = attribute & 0x07;
  bool bright = (attribute & 0x08) != 0;
  int background = (attribute >> 4) & 0x07;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  if (foregrounds == 0) {
    // No colours: bright shows bold, a coloured background as reverse video.
    look.bold = bright;
    look.reverse = background != 0;
    return look;
  }
  int curses_foreground = curses_colour(foreground);
  if (bright && foregrounds >= 16) {
    // With 0x1E, foreground 6 maps to 3 and becomes 11; background 1 maps to 4, giving pair 11 * 8
    // + 4 = 92.
    curses_foreground += 8;
  } else {
    look.bold = bright;
  }
  look.pair = colour_pair(curses_foreground, curses_colour(background));
  return look;
}

}  // namespace shop::terminal
