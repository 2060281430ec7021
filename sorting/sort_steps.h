#pragma once
// The sorter's step numbers, shown as the "IN LINE" number of its error report. Each pass has a
// base (customer passes 1100-1400, job passes 2100-2300); the stages of a pass add to it.
namespace shop::sorting::step {

constexpr int kStart = 100;
constexpr int kChainBack = 900;

constexpr int kCustomerPassBase = 1000;  // + 100 x pass
constexpr int kJobPassBase = 2000;       // + 100 x pass

// Stages within a pass, added to its base.
constexpr int kOpenData = 0;
constexpr int kReadChunks = 10;
constexpr int kWriteRun = 20;
constexpr int kMerge = 30;
constexpr int kCopyKeyFile = 40;
constexpr int kHeader = 50;

constexpr int customer_pass(int pass) { return kCustomerPassBase + 100 * pass; }
constexpr int job_pass(int pass) { return kJobPassBase + 100 * pass; }

}  // namespace shop::sorting::step
