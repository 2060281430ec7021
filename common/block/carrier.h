#pragma once
// The carrier of the shared block between programs: a file (mode 0600) whose path SHOP_BLOCK
// names. A hand-over writes it and the next program reads it.
//
// Format (all numbers little-endian):
//   "SHOPBLK1"                      8 bytes, the format mark
//   slot count                      uint32 (31)
//   each slot: kind                 uint8, 0 = number, 1 = text
//              number               float32 (IEEE-754), or
//              text                 uint32 length, then the bytes
//   extension length                uint32, then the bytes from block offset 124 on
//   screen flag                     uint8, 1 = the last screen follows
//   screen                          2000 x (character, attribute), cursor row, cursor column
//                                   (uint8 each), current attribute (uint8)
// The screen travels with the block so that a program that does not clear the screen at start
// shows what the previous one left, as one text screen would.
#include <optional>
#include <string>

#include "common/block/common_block.h"
#include "common/console/screen.h"

namespace shop {

constexpr const char* kEnvBlock = "SHOP_BLOCK";
// Set by a hand-over for the next program: read the block from SHOP_BLOCK instead of filling
// it from the settings.
constexpr const char* kEnvHandedOver = "SHOP_HANDOVER";

// Writes block and screen to path, replacing the file whole: a new file (mode 0600) beside it,
// created exclusively under an unpredictable name (path, ".", eight random letters and
// digits, ".new"), never through a link, then renamed into place. Throws ShopError with the
// suite's number when it cannot, with the temporary file removed.
void write_carrier(const std::string& path, const CommonBlock& block, const Screen* screen);

struct CarrierContents {
  CommonBlock block;
  std::optional<Screen> screen;
};

// Reads a carrier file. Throws ShopError (53 missing, 75 not a block carrier) when it cannot.
CarrierContents read_carrier(const std::string& path);

// The block and screen held in a carrier's bytes; `source` names them in errors. Throws
// ShopError 75 when the bytes are not a whole carrier.
CarrierContents decode_carrier(const std::string& bytes, const std::string& source);

}  // namespace shop
