#pragma once
// The steps of the actual-hours program, shown as the "IN LINE" number when an error stops it.
namespace shop::actual::step {

constexpr int kStart = 100;
constexpr int kJobIndex = 200;
constexpr int kShopTables = 300;
constexpr int kJobPrompt = 400;
constexpr int kSearch = 500;
constexpr int kChooseJobBlock = 600;
constexpr int kLoadJob = 700;
constexpr int kCompletionMenu = 800;
constexpr int kHoursScreens = 900;  // + the screen's number
constexpr int kSaveHours = 1000;
constexpr int kHoursReport = 1100;
constexpr int kCompleteAsEstimated = 1200;
constexpr int kCompleteAsEntered = 1300;
constexpr int kLeave = 1400;

}  // namespace shop::actual::step
