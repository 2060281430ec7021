#pragma once
// The steps of the job status report, shown as the "IN LINE" number when an error stops it.
namespace shop::deskora::step {

constexpr int kStart = 100;
constexpr int kJobTable = 200;
constexpr int kShopTables = 300;
constexpr int kPrinterSetUp = 400;
constexpr int kMenu = 500;
constexpr int kSort = 600;
constexpr int kSelection = 700;
constexpr int kPrintRun = 800;
constexpr int kCustomerScreen = 900;

}  // namespace shop::deskora::step
