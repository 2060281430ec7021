#pragma once
// The demo shop is written in parts, one file a part (the settings and firm lines, the
// customers, the estimate tables, ...). Each part registers itself with a static
// DemoShopPart; make-demo-shop writes every registered part in the order of their keys.
#include <functional>
#include <string>

namespace shop::demo {

// dir ends in '/'.
using DemoShopWriter = std::function<void(const std::string& dir)>;

struct DemoShopPart {
  // order_key sorts the parts ("10-settings" before "20-customers").
  DemoShopPart(std::string order_key, DemoShopWriter writer);
};

// Writes every registered part into dir (created if missing). Throws what a part throws.
void write_demo_shop(const std::string& dir);

// Blank-padded or cut to width, as a text field holds it.
std::string padded(const std::string& text, std::size_t width);

}  // namespace shop::demo
