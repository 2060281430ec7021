#pragma once
// The steps of the maintenance schedule, shown as the "IN LINE" number when an error stops it.
namespace shop::lundari::step {

constexpr int kStart = 100;
constexpr int kNames = 200;
constexpr int kMaintenanceFile = 300;
constexpr int kMenu = 400;
constexpr int kPageOne = 500;
constexpr int kPageTwo = 600;
constexpr int kSave = 700;

}  // namespace shop::lundari::step
