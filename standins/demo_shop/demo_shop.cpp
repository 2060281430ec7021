/*
 * Turns the one command-line argument into an absolute directory name and runs the registered part
 * writers on it in turn. The first exception stops the run, so parts already written stay on disk;
 * the status is then 1, against 2 for wrong usage.
 */
#include "common/demo_shop/demo_shop_part.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "common/error/shop_error.h"
#include "common/runtime/env.h"

namespace shop::demo {

namespace {

// Writes every registered part into dir (created if missing). Throws what a part throws.
void write_demo_shop(const std::string& dir) {
  for (const auto& [key, writer] : demo_shop_parts()) writer(dir);
}

}  // namespace

}  // namespace shop::demo

// make-demo-shop DIR
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-demo-shop DIR\n");
    return 2;
  }
  std::string dir;
  try {
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    dir = std::filesystem::absolute(argv[1]).lexically_normal().string();
    // The writers append bare file names to dir, so it must end in a slash: "/tmp/demo" becomes
    // "/tmp/demo/".
    if (dir.empty() || dir.back() != '/') dir += '/';
    shop::demo::write_demo_shop(dir);
  } catch (const shop::ShopError& e) {
    shop::report_on_stderr("make-demo-shop: " + std::string(e.what()) + " (error " +
                           std::to_string(e.number()) + ")");
    return 1;
  } catch (const std::exception& e) {
    shop::report_on_stderr("make-demo-shop: " + std::string(e.what()));
    return 1;
  }
  std::printf("demo shop written to %s (settings: %sshop.ini)\n", dir.c_str(), dir.c_str());
  return 0;
}
