#pragma once
// What the stand-ins' screens share: the firm's heading over its underline, and centred lines.
#include <string>

namespace shop::standins {

// The screen title: the shared colours set, the screen cleared and firm_heading centred on
// row 1 over 79 underscores on row 2.
void show_standin_heading();

// Prints text centred on the row, as the screen title centres the heading.
void print_centred(int row, const std::string& text);

}  // namespace shop::standins
