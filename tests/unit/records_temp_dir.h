#pragma once
// A fresh directory for one test's record files, removed with everything in it afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace shop::testing {

class RecordsTempDir {
 public:
  RecordsTempDir() {
    std::string pattern = ::testing::TempDir() + "records_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern + "/";
  }
  ~RecordsTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // The directory with its trailing "/", ready to be a prefix.
  const std::string& prefix() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

}  // namespace shop::testing
