#pragma once
// The steps of the job costing program, shown as the "IN LINE" number when an error stops it.
namespace shop::korvine::step {

constexpr int kStart = 100;
constexpr int kJobFile = 200;
constexpr int kJobIndex = 300;
constexpr int kInventory = 350;
constexpr int kJobPrompt = 400;
constexpr int kLoadJob = 500;
constexpr int kPostPrompt = 600;
constexpr int kPosting = 700;
constexpr int kUnableToPost = 800;
constexpr int kPricing = 850;
constexpr int kBilling = 900;
constexpr int kMarkEntries = 910;
constexpr int kPaperUsage = 920;
constexpr int kCompletionReport = 930;
constexpr int kDepartmentTotals = 940;
constexpr int kWriteBack = 950;
constexpr int kLeave = 1000;

}  // namespace shop::korvine::step
