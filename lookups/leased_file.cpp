#include "lookups/leased_file.h"

#include "common/records/file_handles.h"

namespace shop {

LeasedFile::LeasedFile(std::string_view full_name, std::size_t record_length, OpenKind kind)
    : file_(&file_handle(next_free_handle())) {
  file_->open(full_name, record_length, kind);
}

LeasedFile::~LeasedFile() {
  try {
    file_->close();
  } catch (...) {
    // A failing close on the way out is not worth a second error.
  }
}

}  // namespace shop
