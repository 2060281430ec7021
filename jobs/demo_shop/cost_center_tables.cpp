// The demo shop's cost-centre tables: its cameras ("CAMERA.EST"), presses ("PRESS.EST") and the
// finishing order of its bindery operations ("BORD.EST"). The bindery operations themselves
// ("BINDERY.EST") come with the estimate tables.
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_tables.h"

namespace {

namespace tables = shop::cost_center_tables;
using shop::TextField;
using shop::OpenKind;
using shop::RecordFile;

// Cameras 1-6: the shop has three; the other records are there with blank names, as the table
// maintenance leaves them.
const std::vector<std::string> kCameras = {"VERTICAL CAMERA", "HORIZONTAL CAM", "CONTACT FRAME", "", "", ""};

// Presses 1-10: four presses, the rest blank.
const std::vector<std::string> kPresses = {"SMALL OFFSET 11X17", "2-COLOR 19X25", "4-COLOR 25X38",
                                           "DIGITAL PRESS", "", "", "", "", "", ""};

// The camera's film and paper sizes, read by the job activity report.
struct CameraSizeGroup {
  const char* name;
  std::vector<std::pair<double, double>> sizes;  // inches
};
// By camera: the vertical camera's film and paper, the horizontal camera's contact paper; the
// contact frame keeps none.
const std::vector<std::vector<CameraSizeGroup>> kCameraSizes = {
    {{"FILM", {{8.5, 11}, {11, 17}, {20, 24}}}, {"PMT PAPER", {{8.5, 11}, {11, 14}}}},
    {{"CONTACT PAPER", {{8.5, 11}, {11, 17}}}},
};

// The sizes of camera `item` (1-6).
void write_camera_sizes(RecordFile& file, std::size_t item) {
  if (item > kCameraSizes.size()) return;
  const std::vector<CameraSizeGroup>& groups = kCameraSizes[item - 1];
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int group = static_cast<int>(g + 1);
    file.set(tables::camera_size_group_name(group), groups[g].name);
    for (std::size_t s = 0; s < groups[g].sizes.size(); ++s) {
      const int size = static_cast<int>(s + 1);
      file.set(tables::camera_size_width(group, size), groups[g].sizes[s].first);
      file.set(tables::camera_size_height(group, size), groups[g].sizes[s].second);
    }
  }
}

// Writes names[i] as item i + 1 in record i + 2; `more` fills further fields of an item.
void write_named_table(const std::string& full_name, std::size_t record_length, TextField name_field,
                       const std::vector<std::string>& names,
                       void (*more)(RecordFile&, std::size_t item) = nullptr) {
  RecordFile file;
  file.open(full_name, record_length, OpenKind::Update);
  file.write(1);  // record 1 is never read
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    file.set(name_field, names[i]);
    if (more) more(file, i + 1);
    file.write(tables::record_of(static_cast<int>(i + 1)));
  }
  file.close();
}

// The finishing order: the position of bindery operations 1-24 of "BINDERY.EST". The shop
// folds (2) and stitches (3) before it cuts and trims (1), then pads (5) and drills (4); the
// other operations keep their own numbers.
const std::vector<int> kFinishingPositions = {3, 1, 2, 5, 4, 6,  7,  8,  9,  10, 11, 12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

void write_finishing_order(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(tables::kFinishingOrderFile), tables::kFinishingOrderRecordLength,
            OpenKind::Update);
  file.write(1);
  for (std::size_t j = 0; j < kFinishingPositions.size(); ++j) {
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    file.set(tables::kFinishingPosition, kFinishingPositions[j]);
    file.write(tables::record_of(static_cast<int>(j + 1)));
  }
  file.close();
}

void write_cost_center_tables(const std::string& dir) {
  write_named_table(dir + std::string(tables::kCameraFile), tables::kCameraRecordLength,
                    tables::kCameraName, kCameras, write_camera_sizes);
  write_named_table(dir + std::string(tables::kPressFile), tables::kPressRecordLength,
                    tables::kPressName, kPresses);
  write_finishing_order(dir);
}

const shop::demo::DemoShopPart kCostCenterTablesPart("40-cost-center-tables", write_cost_center_tables);

}  // namespace
