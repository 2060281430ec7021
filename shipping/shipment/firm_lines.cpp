/*
 * Reads the firm's lines into strings and leaves the caller's file open.
 */
#include "shipping/shipment/firm_lines.h"

#include "common/block/common_block.h"
#include "common/records/file_names.h"

namespace shop::shipping {

std::vector<std::string> read_firm_lines(RecordFile& file, int count, OpenKind kind) {
  file.open(join_path(common_block().table_path(), kFirmLinesFileName), kFirmLineLength, kind);
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    file.read(i + 1);
    std::string line = file.get(TextField{0, kFirmLineLength});
    // A blank line becomes empty: find_last_not_of gives npos, npos + 1 wraps to 0, and erase from
    // 0 takes everything.
    if (i <= 4) line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace shop::shipping
