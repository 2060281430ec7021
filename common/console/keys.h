#pragma once
// Key codes as the suite's programs test them: a character key is its code (1-255); a function
// or cursor key is 0 followed by its scan code, read as a 2-byte little-endian integer, that is
// scan code x 256 (F1 = 59 x 256 = 15104).
namespace shop::keys {

constexpr int extended(int scan_code) { return scan_code << 8; }
constexpr bool is_extended(int key) { return key >= 256; }
constexpr int scan_code(int key) { return key >> 8; }

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

constexpr int kShiftTab = extended(15);  // 3840

constexpr int kF1 = extended(59);   // 15104
constexpr int kF2 = extended(60);   // 15360
constexpr int kF3 = extended(61);   // 15616
constexpr int kF4 = extended(62);
constexpr int kF5 = extended(63);   // 16128
constexpr int kF6 = extended(64);
constexpr int kF7 = extended(65);   // 16640
constexpr int kF8 = extended(66);
constexpr int kF9 = extended(67);   // 17152
constexpr int kF10 = extended(68);
constexpr int kHome = extended(71);
constexpr int kUp = extended(72);
constexpr int kPgUp = extended(73);
constexpr int kLeft = extended(75);
constexpr int kRight = extended(77);
constexpr int kEnd = extended(79);
constexpr int kDown = extended(80);
constexpr int kPgDn = extended(81);
constexpr int kIns = extended(82);
constexpr int kDel = extended(83);

}  // namespace shop::keys
