#pragma once
// The steps of the look-up programs, shown as the "IN LINE" number of an error report.
namespace shop::quotes::step {
constexpr int kStart = 100;
constexpr int kMainMenu = 200;
constexpr int kNumberSearch = 300;
constexpr int kCustomerSearch = 400;
constexpr int kDescriptionSearch = 500;
constexpr int kPathPrompt = 600;
constexpr int kOpenFile = 700;
constexpr int kScan = 750;
constexpr int kCopy = 800;
constexpr int kRetrievedMenu = 900;
constexpr int kDelete = 950;
}  // namespace shop::quotes::step
