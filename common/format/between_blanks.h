#pragma once
// A text shown with a blank on each side, as the screens show a reversed field, a window's title
// or a button. Built by appending, so that the compiler sees no overlapping copy in it.
#include <string>
#include <string_view>

namespace shop {

inline std::string between_blanks(std::string_view text) {
  std::string shown;
  shown.reserve(text.size() + 2);
  shown += ' ';
  shown += text;
  shown += ' ';
  return shown;
}

}  // namespace shop
