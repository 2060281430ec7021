#include "sorting/spill_file.h"

#include <unistd.h>

#include "common/records/temporary_file.h"

namespace shop::sorting {

SpillFile::SpillFile(const std::string& directory, const std::string& name_prefix) {
  TemporaryFile file = create_temporary_file(directory, name_prefix, ".TMP");
  fd_ = file.fd;
  name_ = std::move(file.name);
  named_ = ::unlink(name_.c_str()) != 0;
}

SpillFile::~SpillFile() {
  ::close(fd_);
  if (named_) ::unlink(name_.c_str());
}

}  // namespace shop::sorting
