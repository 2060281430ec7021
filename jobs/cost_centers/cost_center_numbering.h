#pragma once
// CostCenterNumbering: how the job programs and the scheduler number every department, press
// and bindery operation of the shop.
//   1-11   the preparation cost centres: 1 typesetting, 2 layouts, 3 paste-ups, 4-9 cameras 1-6
//          (camera + 3), 10 stripping, 11 plates
//   12-21  presses 1-10 (press + 11)
//   22-45  bindery operations 1-24 (operation + 21)
//   51     step and repeat, named only by the actual-hours program; the job status report and
//          the scheduler count those hours with plates (11)
// The report programs of the job analysis number further, with material items after the cost
// centres; that is another numbering.
namespace shop::cost_center {

constexpr int kTypesetting = 1;
constexpr int kLayouts = 2;
constexpr int kPasteups = 3;
constexpr int kFirstCamera = 4;
constexpr int kStripping = 10;
constexpr int kPlates = 11;
constexpr int kLastPreparation = 11;
constexpr int kFirstPress = 12;
constexpr int kFirstBindery = 22;
constexpr int kLast = 45;  // the highest cost centre of the job programs and the scheduler
constexpr int kStepAndRepeat = 51;

constexpr int kCameraCount = 6;
constexpr int kPressCount = 10;
constexpr int kBinderyOperationCount = 24;

// The cost centre of camera c (1-6), press p (1-10) and bindery operation n (1-24).
constexpr int of_camera(int camera) { return camera + 3; }
constexpr int of_press(int press) { return press + 11; }
constexpr int of_bindery_operation(int operation) { return operation + 21; }

constexpr bool is_preparation(int number) { return number >= 1 && number <= kLastPreparation; }
constexpr bool is_press(int number) { return number >= kFirstPress && number < kFirstBindery; }
constexpr bool is_bindery(int number) { return number >= kFirstBindery && number <= kLast; }

}  // namespace shop::cost_center
