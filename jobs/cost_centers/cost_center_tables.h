#pragma once
// The shop tables the cost-centre names and the finishing order come from, all in table_path.
// None has a header: record 1 is never read and the data begins at record 2.
#include <cstddef>
#include <string_view>

#include "common/records/bindery_operation_record.h"
#include "common/records/typed_field.h"

namespace shop::cost_center_tables {

// "CAMERA.EST": cameras 1-6 in records 2-7. Beside its name a camera has three size groups
// (its films and papers), which the job activity report names its camera items by: a group's
// name, and sizes 1-6 as width and height in hundredths of an inch.
constexpr std::string_view kCameraFile = "CAMERA.EST";
constexpr std::size_t kCameraRecordLength = 300;
constexpr TextField kCameraName{0, 15};
constexpr int kCameraSizeGroups = 3;
constexpr int kCameraSizesPerGroup = 6;
// Group g (1-3), size s (1-6).
constexpr TextField camera_size_group_name(int group) {
  return TextField{47 + 15 * static_cast<std::size_t>(group - 1), 15};
}
constexpr HundredthsField camera_size_width(int group, int size) {
  return HundredthsField{92 + 60 * static_cast<std::size_t>(group - 1) + 2 * static_cast<std::size_t>(size - 1)};
}
constexpr HundredthsField camera_size_height(int group, int size) {
  return HundredthsField{104 + 60 * static_cast<std::size_t>(group - 1) + 2 * static_cast<std::size_t>(size - 1)};
}

// "PRESS.EST": presses 1-10 in records 2-11.
constexpr std::string_view kPressFile = "PRESS.EST";
constexpr std::size_t kPressRecordLength = 150;
constexpr TextField kPressName{0, 20};

// "BINDERY.EST": bindery operations 1-24 in records 2-25 (the estimate's operation table).
constexpr std::string_view kBinderyFile = kBinderyTableName;
constexpr std::size_t kBinderyRecordLength = bindery_operation_record::kLength;
constexpr TextField kBinderyOperationName = bindery_operation_record::kName;

// "BORD.EST", FinishingOrderRecord: record j + 1 holds the position (1-24) of bindery operation
// j in the shop's finishing order as a single; byte 4 is not used. 0 = no position.
constexpr std::string_view kFinishingOrderFile = "BORD.EST";
constexpr std::size_t kFinishingOrderRecordLength = 5;
constexpr SingleField kFinishingPosition{0};

// The record that holds item n (camera, press or operation number) of a table.
constexpr long record_of(int item) { return item + 1; }

}  // namespace shop::cost_center_tables
