/*
 * Copies text into messages, writing control bytes as visible hex escapes. The terminal form
 * decodes UTF-8 and keeps only complete, valid characters, while the screen form judges each byte
 * alone, because there a byte is a whole character.
 */
#include "common/format/shown_text.h"

#include <cstdint>

namespace shop {

namespace {

void put_escaped(std::string& out, std::uint8_t byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0f];
}

bool is_control(std::uint8_t byte) { return byte < 0x20 || byte == 0x7f; }

// The length of the well-formed UTF-8 sequence of a character from U+00A0 on that starts at
// text[at], or 0 when none starts there (a stray byte, an overlong or surrogate form, a C1
// control).
std::size_t printable_sequence_length(std::string_view text, std::size_t at) {
  // The unsigned cast matters where char is signed: a byte from 0x80 on would otherwise be
  // negative and fail the range tests.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[at + k]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // Lead bytes 0xc0 and 0xc1 are left out because they could only begin overlong forms of ASCII
  // characters.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3f);
  }
  // Indexed by sequence length: E0 80 80 decodes to 0, below the 0x800 that three bytes must
  // reach, and is refused as overlong.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10ffff) return 0;
  if (code >= 0xd800 && code <= 0xdfff) return 0;
  if (code < 0xa0) return 0;  // the C1 controls
  return length;
}

}  // namespace

std::string shown_on_terminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte < 0x80) {
      if (is_control(byte)) {
        put_escaped(out, byte);
      } else {
        out += text[i];
      }
      ++i;
      continue;
    }
    const std::size_t length = printable_sequence_length(text, i);
    // Only one byte is consumed, so the next is judged afresh: E2 followed by "A" gives \xE2 and
    // then a plain A, and the C1 control C2 85 gives \xC2\x85.
    if (length == 0) {
      put_escaped(out, byte);
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string shown_on_screen(std::string_view cp437_text) {
  std::string out;
  out.reserve(cp437_text.size());
  for (char c : cp437_text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (is_control(byte)) {
      put_escaped(out, byte);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace shop
