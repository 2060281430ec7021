#pragma once
// The firm's address lines "DATA.EST" in table_path: one 35-character line a record, from
// record 2 on (record 1 is not read). The shipping documents print the firm's name, street and
// city line from them.
#include <string>
#include <string_view>
#include <vector>

#include "common/records/record_file.h"

namespace shop::shipping {

inline constexpr std::string_view kFirmLinesFileName = "DATA.EST";
inline constexpr std::size_t kFirmLineLength = 35;

// Opens "DATA.EST" in `file` (as `kind`; it stays open for the program's run) and reads `count`
// lines from record 2 on. Lines 1 to 4 lose their trailing blanks.
std::vector<std::string> read_firm_lines(RecordFile& file, int count, OpenKind kind);

}  // namespace shop::shipping
