// The demo shop's costing rates "COSTRATE.TXT", from which the "COST" menu fills the job costing
// program's block: the hourly rate, cost factor and price factor of every cost centre, and the
// prices of camera materials, masks, plates, inks and varnish (the format is in
// standins/costing_rates_file.h). The shop keeps its paper inventory in units of 500 sheets
// (paper_inventory.cpp).
#include <fstream>
#include <string>

#include "common/demo_shop/demo_shop_part.h"

namespace {

// Everything between the raw string's delimiters goes into the file, "#" notes and blank lines
// included. Rates 22-31 and 34-36 appear twice, in the range 22-45 and on a later line of their
// own. The costs in daily_entries.cpp are literals worked out from these figures, so a change here
// must be carried over there: two masks of kind 2 on press 3 cost 2 x 2.50 x 1.25 = 6.25. Step and
// repeat is rate 51, though its entry is coded 1046: half an hour at 42.00 gives 21.00, while rate
// 46 is paper with no hourly rate.
const char* const kRates = R"(# Hilltop Printing Company: costing rates, as of December 2026.
# rate INDEX HOURLY COST_FACTOR PRICE_FACTOR
rate 1     38.00  1.00  1.50   # typesetting
rate 2     32.00  1.00  1.50   # layouts
rate 3     30.00  1.00  1.50   # paste-ups
rate 4-9   45.00  1.00  1.45   # cameras
rate 10    40.00  1.00  1.45   # stripping
rate 11    35.00  1.00  1.45   # plates
rate 12    55.00  1.05  1.40   # small offset 11x17
rate 13    75.00  1.05  1.40   # 2-color 19x25
rate 14   140.00  1.05  1.35   # 4-color 25x38
rate 15    60.00  1.00  1.40   # digital press
rate 16-21 60.00  1.00  1.40
rate 22-45 25.00  1.00  1.40   # bindery, then the operations the shop prices apart
rate 22    32.00  1.00  1.40   # cut & trim
rate 23    38.00  1.00  1.40   # fold
rate 24    45.00  1.00  1.40   # saddle stitch
rate 25    28.00  1.00  1.40   # drill
rate 26    24.00  1.00  1.40   # pad
rate 27-28 30.00  1.00  1.40   # perforate, score
rate 29    34.00  1.00  1.40   # number
rate 30    26.00  1.00  1.40   # collate
rate 31    22.00  1.00  1.40   # shrink wrap
rate 34    48.00  1.00  1.40   # laminate
rate 35    20.00  1.00  1.40   # round corner
rate 36    18.00  1.00  1.40   # band & box
rate 46     0.00  1.00  1.25   # paper
rate 47     0.00  1.00  1.40   # inks
rate 48     0.00  1.00  1.20   # outside work
rate 49     0.00  1.00  1.00   # extra charges
rate 50     0.00  1.00  1.10   # delivery
rate 51    42.00  1.00  1.45   # step and repeat

# Camera materials: camera 1 (vertical) items 1-18, camera 2 (horizontal) 19-36, camera 3
# (contact frame) 37-54.
camera_item 1   0.85   # film 8.5 x 11
camera_item 2   1.60   # film 11 x 17
camera_item 3   4.10   # film 20 x 24
camera_item 7   0.55   # PMT paper 8.5 x 11
camera_item 8   0.80   # PMT paper 11 x 14
camera_item 19  0.90
camera_item 20  1.75   # contact paper
camera_item 37  0.40

# Plates per plate of kind 1-3 on each press (press 0: none).
plate 1 1   4.50
plate 1 2   6.75
plate 1 3   9.00
plate 2 1   7.50
plate 2 2   9.75
plate 2 3  12.00
plate 3 1  14.00
plate 3 2  18.00
plate 3 3  22.00

# Masks: the mask rate of each press and the factor of each mask kind; mask materials 1-24.
mask_rate 1  1.25
mask_rate 2  1.75
mask_rate 3  2.50
mask_kind_factor 1  1.00
mask_kind_factor 2  1.25
mask_kind_factor 3  1.50
mask_kind_factor 4  2.00
mask_material 1  0.65   # goldenrod sheets
mask_material 2  1.10   # ruby film
mask_material 3  0.45   # tape, per roll foot

# Inks and varnish per pound, whole dollars for the inks.
black_ink 1   8
black_ink 2   9
black_ink 3  11
black_ink 4  14
colour_ink 1  12
colour_ink 2  14
colour_ink 3  16
colour_ink 4  18
colour_ink 5  22
colour_ink 6  26
varnish 10.50

price_column 1
sheets_per_inventory_unit 500
)";

// The stream is a temporary, so the file is flushed and closed when the statement ends. An
// existing file is replaced whole, never appended to. If it cannot be opened, the insertion writes
// nothing and no exception is thrown. As no separator is added, dir must end with one.
void write_costing_rates(const std::string& dir) { std::ofstream(dir + "COSTRATE.TXT", std::ios::trunc) << kRates; }

// Built during static initialisation; kRates is a constant pointer to a literal and is ready
// before any constructor runs.
const shop::demo::DemoShopPart kCostingRatesPart("43-costing-rates", write_costing_rates);

}  // namespace
