#pragma once
// The spill file of one key pass: made in data_path under a name nobody can predict and
// removed from the directory at once, so that no other program can open it and nothing of it is
// left behind, however the pass ends (an error, a full disk, the program killed). Its space is
// given back when it is closed.
#include <cstdint>
#include <string>

namespace shop::sorting {

class SpillFile {
 public:
  SpillFile(const std::string& directory, const std::string& name_prefix);
  ~SpillFile();
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;

  int fd() const { return fd_; }
  // The name it was made under, for messages.
  const std::string& name() const { return name_; }
  // Bytes in the file: where the next stretch is written.
  std::uint64_t size() const { return size_; }
  void grew_by(std::uint64_t bytes) { size_ += bytes; }

 private:
  int fd_ = -1;
  std::string name_;
  bool named_ = false;  // still in the directory: the removal at once failed
  std::uint64_t size_ = 0;
};

}  // namespace shop::sorting
