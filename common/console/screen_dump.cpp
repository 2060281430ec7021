/*
 * Writes a screen as a header line and a fixed number of rows, and reads such text back by
 * counting off the same rows. Attributes may be asked for in reading only if they were written, or
 * the rows of the next screen would be taken for them.
 */
#include "common/console/screen_dump.h"

#include <sstream>

namespace shop {

std::string DumpedScreen::text() const {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

std::string screen_dump_text(int number, const std::string& program, const Screen& screen,
                             bool with_attributes) {
  std::string out = "--- screen " + std::to_string(number) + " " + program + " ---\n";
  for (int r = 1; r <= Screen::kRows; ++r) out += screen.row_text(r) + "\n";
  if (with_attributes) {
    for (int r = 1; r <= Screen::kRows; ++r) out += screen.row_attributes_hex(r) + "\n";
  }
  return out;
}

std::vector<DumpedScreen> parse_screen_dump(const std::string& dump, bool with_attributes) {
  std::vector<DumpedScreen> screens;
  std::istringstream in(dump);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("--- screen ", 0) != 0) continue;
    DumpedScreen s;
    std::istringstream head(line.substr(11));
    head >> s.number >> s.program;
    // Taken by count, so a row that itself looks like a header stays text; a dump cut short leaves
    // fewer lines.
    for (int r = 0; r < Screen::kRows && std::getline(in, line); ++r) s.lines.push_back(line);
    if (with_attributes) {
      for (int r = 0; r < Screen::kRows && std::getline(in, line); ++r) s.attributes.push_back(line);
    }
    screens.push_back(std::move(s));
  }
  return screens;
}

}  // namespace shop
