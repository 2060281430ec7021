#pragma once
// The demo shop is written in parts, one file a part in each subsystem's demo_shop/ folder (the
// settings and firm lines, the customers, the estimate tables, ...). Each part registers itself
// with a static DemoShopPart; make-demo-shop (standins/demo_shop) writes every registered part in
// the order of their keys.
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace shop::demo {

// dir ends in '/'.
using DemoShopWriter = std::function<void(const std::string& dir)>;

// The parts registered so far, by order key.
inline std::map<std::string, DemoShopWriter>& demo_shop_parts() {
  static std::map<std::string, DemoShopWriter> registered;
  return registered;
}

struct DemoShopPart {
  // order_key sorts the parts ("10-settings" before "20-customers").
  DemoShopPart(std::string order_key, DemoShopWriter writer) {
    demo_shop_parts().emplace(std::move(order_key), std::move(writer));
  }
};

// Blank-padded or cut to width, as a text field holds it.
inline std::string padded(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace shop::demo
