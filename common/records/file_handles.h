#pragma once
// The process's file handles: numbered record files that a program keeps for its whole run. A
// program uses handles 1 and 2 for its main files, or asks for the next free number (the look-up
// lists, the packing-slip counter) and opens the file under it.
#include "common/records/record_file.h"

namespace shop {

// How many handles there are (numbers 1 to kMaxFileHandles).
constexpr int kMaxFileHandles = 15;

// The record file under handle number n, open or not. err::kBadFileNameOrNumber (52) for a
// number outside 1..kMaxFileHandles.
RecordFile& file_handle(int number);

// The lowest handle number whose file is not open. The number is not reserved: open a file
// under it before asking again. err::kTooManyFiles (67) when every handle is open.
int next_free_handle();

}  // namespace shop
