#pragma once
// The operation code of a daily entry (daily_entry_record.h): a single-precision number whose
// digits say what was booked.
//
//   integer part 1000 or more   hours on cost centre (integer part - 1000): 1-11 preparation,
//                               12-21 presses (press + 11), 22-45 bindery operations
//                               (operation + 21), 46 step and repeat (code 1046)
//   integer part below 1000     a material item (material_item below)
//   tenths digit                5 = not chargeable, any other digit chargeable
//   hundredths digit (hours)    1 makeready, 2 washup, anything else run time
//
// A code is typed with two decimals at most, but a single holds 1001.12 as 1001.1199..., whose
// hundredths digit read straight off the binary value would be 1 (makeready) instead of 2
// (washup). So the code is first rounded to whole hundredths and every digit is taken from
// that: 1001.12 is washup on cost centre 1, 163.5 is paper used but not billed.
//
// A code that is not a finite number (a damaged entry) decomposes to no code at all: it is
// neither hours nor an item and equals no number.
#include <cstdint>

namespace shop {

// What the hundredths digit of an hours code says.
enum class HoursKind { kRunTime, kMakeready, kWashup };

// The material items of the codes below 1000.
namespace material_item {
constexpr int kFirst = 1;
constexpr int kLast = 187;

constexpr int kCameraFirst = 1;        // items 18(k - 1) + 1 to 18k: camera k (1-6)
constexpr int kCameraLast = 108;
constexpr int kItemsPerCamera = 18;
constexpr int kCameraCount = 6;
constexpr int kMaskFirst = 109;        // masks of kinds 1-4: 109-112 side 1, 113-116 side 2
constexpr int kMaskLast = 116;
constexpr int kMaskKindCount = 4;
constexpr int kPlateFirst = 117;       // plates of kinds 1-3: 117-119 side 1, 120-122 side 2
constexpr int kPlateLast = 122;
constexpr int kPlateKindCount = 3;
constexpr int kBlackInkFirst = 123;    // black inks 1-4
constexpr int kBlackInkLast = 126;
constexpr int kColourInkFirst = 127;   // colour inks 1-8
constexpr int kColourInkLast = 134;
constexpr int kVarnish = 135;
constexpr int kMaskMaterialFirst = 136;  // mask materials 1-24
constexpr int kMaskMaterialLast = 159;
constexpr int kExtraCharges = 160;
constexpr int kOutsideWork = 161;
constexpr int kDelivery = 162;
constexpr int kPaper = 163;            // sheets; with any fraction: used but not billed
constexpr int kBinderyFirst = 164;     // materials of bindery operation item - 163 (1-24)
constexpr int kBinderyLast = 187;

// The camera (1-6) whose materials an item 1-108 is, 0 for any other item.
constexpr int camera_of_item(int item) {
  return item >= kCameraFirst && item <= kCameraLast ? (item - 1) / kItemsPerCamera + 1 : 0;
}
// The bindery operation (1-24) whose materials an item 164-187 is, 0 for any other item.
constexpr int bindery_operation_of_item(int item) {
  return item >= kBinderyFirst && item <= kBinderyLast ? item - kPaper : 0;
}
}  // namespace material_item

// Cost centres of the hours codes.
namespace hours_code {
constexpr int kFirstCode = 1000;         // codes from here on are hours
constexpr int kStepAndRepeatCenter = 46;  // code 1046
}  // namespace hours_code

class OperationCode {
 public:
  // A code as read from an entry (or typed), rounded to whole hundredths.
  explicit OperationCode(double code);

  // False for a code that was not a finite number, or one too large for any booking.
  bool valid() const { return valid_; }

  // INT of the code, and its tenths and hundredths digits (0-9); all 0 for a code that is not
  // valid, which names no item and no hours.
  std::int64_t integer_part() const;
  int tenths_digit() const;
  int hundredths_digit() const;
  // No fraction (in whole hundredths).
  bool is_whole() const { return valid_ && hundredths_ % 100 == 0; }
  // The code is exactly the whole number n.
  bool is(std::int64_t n) const { return valid_ && hundredths_ == n * 100; }

  // The tenths digit is not 5.
  bool chargeable() const { return valid_ && tenths_digit() != 5; }

  // Hours: integer part 1000 or more; the cost centre is the integer part - 1000, whatever it
  // is (a code 1047 names cost centre 47, which no program posts).
  bool is_hours() const { return valid_ && integer_part() >= hours_code::kFirstCode; }
  std::int64_t cost_center() const { return integer_part() - hours_code::kFirstCode; }
  HoursKind hours_kind() const;

  // A material item: integer part 1 to 187; item() is 0 for every other code.
  int item() const;

 private:
  bool valid_ = false;
  std::int64_t hundredths_ = 0;  // the code in whole hundredths
};

}  // namespace shop
