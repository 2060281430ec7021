#pragma once
// The stages of the scheduler, shown as the "IN LINE" number when an error stops it.
namespace shop::peltra::step {

constexpr int kStart = 100;
constexpr int kStartQuestion = 200;
constexpr int kOpenFiles = 300;
constexpr int kLoadRun = 400;
constexpr int kPass = 500;
constexpr int kDueDateReview = 600;
constexpr int kEndPass = 700;
constexpr int kMenu = 800;
constexpr int kReset = 900;
constexpr int kDistribute = 1000;

}  // namespace shop::peltra::step
