#include "standins/demo_shop/demo_shop.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "common/error/shop_error.h"

namespace shop::demo {

namespace {

std::map<std::string, DemoShopWriter>& parts() {
  static std::map<std::string, DemoShopWriter> registered;
  return registered;
}

}  // namespace

DemoShopPart::DemoShopPart(std::string order_key, DemoShopWriter writer) {
  parts().emplace(std::move(order_key), std::move(writer));
}

void write_demo_shop(const std::string& dir) {
  for (const auto& [key, writer] : parts()) writer(dir);
}

std::string padded(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace shop::demo

// make-demo-shop DIR
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-demo-shop DIR\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  std::string dir = std::filesystem::absolute(argv[1]).lexically_normal().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  try {
    shop::demo::write_demo_shop(dir);
  } catch (const shop::ShopError& e) {
    std::fprintf(stderr, "make-demo-shop: %s (error %d)\n", e.what(), e.number());
    return 1;
  }
  std::printf("demo shop written to %s (settings: %sshop.ini)\n", dir.c_str(), dir.c_str());
  return 0;
}
