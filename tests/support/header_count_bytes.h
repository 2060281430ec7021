#pragma once
// A damaged record 1 for the tests of the readers that must not stop on one.
#include <cstring>

#include "common/records/record_file.h"

namespace shop::testing {

// Writes `count` into bytes 0-3 of record 1 as a damaged header may hold it: the single's bytes
// as they stand, also one that is no number and that no field setter stores.
inline void put_header_count_bytes(RecordFile& file, float count) {
  file.read(1);
  std::memcpy(file.buffer().data(), &count, sizeof count);
  file.write(1);
}

}  // namespace shop::testing
