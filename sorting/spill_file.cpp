/*
 * Creates the spill file and takes its name away at once, leaving the open descriptor as the way
 * to its data.
 */
#include "sorting/spill_file.h"

#include <unistd.h>

#include "common/records/temporary_file.h"
#include "common/runtime/env.h"

namespace shop::sorting {

SpillFile::SpillFile(const std::string& directory, const std::string& name_prefix) {
  TemporaryFile file = create_temporary_file(directory, name_prefix, ".TMP");
  fd_ = file.fd;
  name_ = std::move(file.name);
  // A failed removal is remembered, and the destructor tries again after closing.
  named_ = env().remove_file(name_) != 0;
}

SpillFile::~SpillFile() {
  env().close_file(fd_);
  if (named_) env().remove_file(name_);
}

}  // namespace shop::sorting
