// Holds a record file open in a second process for the sharing tests:
//   hold_record_file FILE KIND [RECORD_LENGTH]
// KIND is update, shared_read, shared_update, sort_first_pass, sort_exclusive or output. Prints
// "ready" once the file is open and keeps it open until its standard input closes, then exits 0.
// When the open fails it prints "error N: what" and exits with N.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "common/error/shop_error.h"
#include "common/records/record_file.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FILE KIND [RECORD_LENGTH]\n", argv[0]);
    return 2;
  }
  const std::map<std::string, shop::OpenKind> kinds = {
      {"update", shop::OpenKind::Update},
      {"shared_read", shop::OpenKind::SharedRead},
      {"shared_update", shop::OpenKind::SharedUpdate},
      {"sort_first_pass", shop::OpenKind::SortFirstPass},
      {"sort_exclusive", shop::OpenKind::SortExclusive},
      {"output", shop::OpenKind::Output},
  };
  const auto kind = kinds.find(argv[2]);
  if (kind == kinds.end()) {
    std::fprintf(stderr, "unknown kind %s\n", argv[2]);
    return 2;
  }
  const std::size_t record_length = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 16;

  shop::RecordFile file;
  try {
    file.open(argv[1], record_length, kind->second);
  } catch (const shop::ShopError& e) {
    std::printf("error %d: %s\n", e.number(), e.what());
    std::fflush(stdout);
    return e.number();
  }
  std::printf("ready\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
