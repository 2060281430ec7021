#pragma once
// The steps of the job activity report, shown as the "IN LINE" number when an error stops it.
namespace shop::miranok::step {

constexpr int kStart = 100;
constexpr int kNameTables = 200;
constexpr int kEmployees = 300;
constexpr int kDiskPrompt = 400;
constexpr int kJobIndex = 500;
constexpr int kDailyEntries = 600;
constexpr int kMainScreen = 700;
constexpr int kJobPrompt = 800;
constexpr int kReportKind = 900;
constexpr int kReport = 1000;
constexpr int kLeave = 1100;

}  // namespace shop::miranok::step
