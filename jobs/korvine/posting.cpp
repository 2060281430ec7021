/*
 * Turns a part's daily entries into quantities and amounts on its costing lines, each pass walking
 * the whole list and picking out its own codes. Camera items, masks, mask materials and plates are
 * added to the quantities already held, and the line's materials are then worked out afresh from
 * the full quantities. Mask counts must be posted before mask materials are priced, and bindery
 * slots given out before hours look for them.
 */
#include "jobs/korvine/posting.h"

#include "common/records/encoding.h"
#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::korvine {

namespace {

namespace cc = cost_center;
namespace item = material_item;
namespace line = costing_line;

// Quantities and amounts are narrowed to float here, so the sums below run in single precision.
float quantity(const DailyEntryRecord& e) { return static_cast<float>(e.quantity); }
float amount(const DailyEntryRecord& e) { return static_cast<float>(e.amount()); }

// The whole item number of a whole code within first..last, else 0.
int whole_item_within(const DailyEntryRecord& e, int first, int last) {
  // 0 can mean "not mine" because every range passed in starts above 0; the callers use the result
  // directly as their if condition.
  const OperationCode code = e.code();
  const int i = code.item();
  return code.is_whole() && i >= first && i <= last ? i : 0;
}

// A mask or plate count after adding a quantity: rounded, half to even, and held to a 2-byte
// integer (err::kOverflow beyond it).
int add_whole(int count, float added) {
  // Rounding happens at each entry, not once at the end: a count of 2 plus 0.5 gives 2.5, which
  // goes to 2, and a second 0.5 again leaves 2, where adding 1 in one go would give 3. A count of
  // 3 plus 0.5 goes to 4.
  return to_int16(round_half_even(static_cast<double>(static_cast<float>(count) + added)));
}

}  // namespace

std::vector<DailyEntryRecord> entries_of_part(std::span<const NumberedDailyEntry> entries, JobPartKey key) {
  std::vector<DailyEntryRecord> own;
  for (const NumberedDailyEntry& e : entries) {
    if (key.is_stored_as(e.entry.job_part_key)) own.push_back(e.entry);
  }
  return own;
}

// The amounts go on top of what the three lines already hold, and nothing is cleared first.
// Running this pass twice over the same entries therefore counts them twice.
void post_misc_items(CostingPart& part, PartEntries entries) {
  for (const DailyEntryRecord& e : entries) {
    const OperationCode code = e.code();
    if (code.is(item::kOutsideWork)) part.line(line::kOutsideWork).actual_materials += amount(e);
    if (code.is(item::kExtraCharges)) part.line(line::kExtraCharges).actual_materials += amount(e);
    if (code.is(item::kDelivery)) part.line(line::kDelivery).actual_materials += amount(e);
  }
}

void post_camera_items(CostingPart& part, PostingQuantities& quantities, const CostingRates& rates,
                       PartEntries entries) {
  for (const DailyEntryRecord& e : entries) {
    if (const int i = whole_item_within(e, item::kCameraFirst, item::kCameraLast)) {
      quantities.camera_item(i) += quantity(e);
    }
  }
  for (int camera = 1; camera <= item::kCameraCount; ++camera) {
    float total = 0;
    // With 18 items to a camera, camera 2 covers items 19 to 36.
    const int first = item::kItemsPerCamera * (camera - 1) + 1;
    for (int i = first; i < first + item::kItemsPerCamera; ++i) {
      total += quantities.camera_item(i) * rates.camera_item_prices[static_cast<std::size_t>(i)];
    }
    // This replaces the line's amount, also when no camera entry came in, because the quantities
    // already include what was held before.
    part.line(line::camera_line(camera)).actual_materials = total;
  }
}

void post_masks(PostingQuantities& quantities, PartEntries entries) {
  for (const DailyEntryRecord& e : entries) {
    if (const int i = whole_item_within(e, item::kMaskFirst, item::kMaskLast)) {
      quantities.mask(i) = add_whole(quantities.mask(i), quantity(e));
    }
  }
}

void post_mask_materials(CostingPart& part, PostingQuantities& quantities, const CostingRates& rates,
                         PartEntries entries) {
  for (const DailyEntryRecord& e : entries) {
    if (const int i = whole_item_within(e, item::kMaskMaterialFirst, item::kMaskMaterialLast)) {
      quantities.mask_material(i) += quantity(e);
    }
  }
  // The press number is the index itself and is not tested here, so a part without a second press
  // (number 0) takes element 0 of the table. The same holds for the plate prices.
  const float side_one_rate = rates.mask_press_rates[static_cast<std::size_t>(part.first_press)];
  const float side_two_rate = rates.mask_press_rates[static_cast<std::size_t>(part.second_press)];
  float total = 0;
  for (int kind = 1; kind <= item::kMaskKindCount; ++kind) {
    // The counts lie in one row, all kinds of side one and then all kinds of side two. With four
    // kinds, kind 2 is item 110 on side one and item 114 on side two.
    const float side_one = static_cast<float>(quantities.mask(item::kMaskFirst - 1 + kind)) * side_one_rate;
    const float side_two =
        static_cast<float>(quantities.mask(item::kMaskFirst - 1 + item::kMaskKindCount + kind)) * side_two_rate;
    total += (side_one + side_two) * rates.mask_kind_factors[static_cast<std::size_t>(kind)];
  }
  // Materials are numbered from 1 in the price table but by item code in the quantities: material
  // 1 is item 136.
  for (int m = 1; m <= costing_block::kMaskMaterials; ++m) {
    total += quantities.mask_material(item::kMaskMaterialFirst - 1 + m) *
             rates.mask_material_prices[static_cast<std::size_t>(m)];
  }
  part.line(line::kStripping).actual_materials = total;
}

void post_plates(CostingPart& part, PostingQuantities& quantities, const CostingRates& rates,
                 PartEntries entries) {
  for (const DailyEntryRecord& e : entries) {
    if (const int i = whole_item_within(e, item::kPlateFirst, item::kPlateLast)) {
      quantities.plate(i) = add_whole(quantities.plate(i), quantity(e));
    }
  }
  const auto& side_one_prices = rates.plate_prices[static_cast<std::size_t>(part.first_press)];
  const auto& side_two_prices = rates.plate_prices[static_cast<std::size_t>(part.second_press)];
  float total = 0;
  for (int kind = 1; kind <= item::kPlateKindCount; ++kind) {
    // Plates are laid out like the masks, but with a price per press and kind instead of a press
    // rate times a kind factor. With three kinds, kind 1 is item 117 on side one and item 120 on
    // side two.
    total += static_cast<float>(quantities.plate(item::kPlateFirst - 1 + kind)) *
             side_one_prices[static_cast<std::size_t>(kind)];
    total += static_cast<float>(quantities.plate(item::kPlateFirst - 1 + item::kPlateKindCount + kind)) *
             side_two_prices[static_cast<std::size_t>(kind)];
  }
  part.line(line::kPlates).actual_materials = total;
}

void post_paper(CostingPart& part, PostingQuantities& quantities, PartEntries entries) {
  // Unlike the other quantities, the sheets start again from 0, so they count just the entries
  // passed in.
  quantities.billed_sheets = 0;
  quantities.unbilled_sheets = 0;
  for (const DailyEntryRecord& e : entries) {
    const OperationCode code = e.code();
    // The test is on the integer part alone, so that a code of 163 with a fraction still gets here
    // and counts as unbilled sheets.
    if (code.item() != item::kPaper) continue;
    (code.is_whole() ? quantities.billed_sheets : quantities.unbilled_sheets) += quantity(e);
  }
  if (part.stock_price > 0) {
    // The price is per 1,000 sheets: 2,500 billed sheets at 40.00 give 100.00. Unbilled sheets add
    // nothing to the amount.
    part.line(line::kFirstPress).actual_materials = quantities.billed_sheets * part.stock_price / 1000.0f;
  }
}

void post_inks(CostingPart& part, const CostingRates& rates, PartEntries entries) {
  float total = 0;
  for (const DailyEntryRecord& e : entries) {
    const OperationCode code = e.code();
    if (!code.chargeable() || !code.is_whole()) continue;
    const int i = code.item();
    float price = 0;
    if (i >= item::kBlackInkFirst && i <= item::kBlackInkLast) {
      // The price tables count from 1: item 126 takes black ink price 4, and item 127 takes colour
      // ink price 1.
      price = static_cast<float>(rates.black_ink_prices[static_cast<std::size_t>(i - item::kBlackInkFirst + 1)]);
    } else if (i >= item::kColourInkFirst && i < item::kColourInkFirst + costing_block::kColourInks) {
      price = static_cast<float>(rates.colour_ink_prices[static_cast<std::size_t>(i - item::kColourInkFirst + 1)]);
    } else if (i == item::kVarnish) {
      price = rates.varnish_price;
    } else {
      continue;
    }
    total += quantity(e) * price;
  }
  // Inks have no stored quantities to build on, so the total of these entries replaces the line's
  // earlier amount, with 0 when there are none. They go to the second press's line even if the
  // part has no second press.
  part.line(line::kSecondPress).actual_materials = total;
}

void post_bindery_items(CostingPart& part, PartEntries entries, std::vector<UnableToPost>& unable) {
  // The bindery lines are rebuilt from these entries alone, so their loaded materials do not
  // survive the pass.
  for (int n = line::kFirstBindery; n <= line::kLastBindery; ++n) part.line(n).actual_materials = 0;
  for (const DailyEntryRecord& e : entries) {
    const OperationCode code = e.code();
    const int operation = item::bindery_operation_of_item(code.item());
    if (operation == 0 || !code.chargeable()) continue;
    int slot = 0;
    // All slots are searched for the operation before a free one is taken. With slots holding 5, 0
    // and 7, an entry of operation 7 (item 170) must reach slot 3; taking the free slot 2 at once
    // would split the operation over two lines.
    for (int s = 1; s <= kBinderySlotCount && slot == 0; ++s) {
      if (part.operation(s) == operation) slot = s;
    }
    for (int s = 1; s <= kBinderySlotCount && slot == 0; ++s) {
      if (part.operation(s) == 0) {
        // Storing the operation in the part lets the next entry of the same operation find this
        // slot in the first search.
        part.operation(s) = operation;
        slot = s;
      }
    }
    if (slot == 0) {
      unable.push_back({UnableToPost::What::kBinderyMaterials, cc::of_bindery_operation(operation)});
      continue;
    }
    part.line(line::bindery_line(slot)).actual_materials += amount(e);
  }
}

void post_hours(CostingPart& part, PartEntries entries, std::vector<UnableToPost>& unable) {
  // From here until pricing, line_cost holds just the cost of the posted hours; price_lines takes
  // it as its starting amount.
  for (int n = 1; n <= line::kCount; ++n) part.line(n).line_cost = 0;
  for (const DailyEntryRecord& e : entries) {
    const OperationCode code = e.code();
    if (!e.posted() || !code.is_hours()) continue;
    const std::int64_t center = code.cost_center();
    int n = 0;
    // Centres 1 to 11 are their own line numbers. Past them, code 1014 is centre 14 and goes to
    // the line of press 3, and code 1030 is centre 30 and goes to the slot of operation 9. If both
    // presses are the same, the first press's line gets all the hours.
    if (center >= 1 && center <= line::kLastPreparation) {
      n = static_cast<int>(center);
    } else if (center == hours_code::kStepAndRepeatCenter) {
      n = line::kStepAndRepeat;
    } else if (part.first_press > 0 && center == cc::of_press(part.first_press)) {
      n = line::kFirstPress;
    } else if (part.second_press > 0 && center == cc::of_press(part.second_press)) {
      n = line::kSecondPress;
    } else {
      for (int s = 1; s <= kBinderySlotCount && n == 0; ++s) {
        const int operation = part.operation(s);
        // Without the test for a positive operation, an empty slot would stand for centre 21 and
        // could draw that centre's hours.
        if (operation > 0 && center == cc::of_bindery_operation(operation)) n = line::bindery_line(s);
      }
    }
    if (n == 0) {
      // Each entry is reported by itself, so a centre with several unplaced entries appears
      // several times.
      unable.push_back({UnableToPost::What::kHours, center});
      continue;
    }
    part.line(n).line_cost += static_cast<float>(e.cost);
  }
}

std::vector<UnableToPost> post_daily_entries(CostingPart& part, PostingQuantities& quantities,
                                             const CostingRates& rates, PartEntries entries) {
  std::vector<UnableToPost> unable;
  post_misc_items(part, entries);
  post_camera_items(part, quantities, rates, entries);
  post_masks(quantities, entries);
  // Reads the mask counts that post_masks has just brought up to date.
  post_mask_materials(part, quantities, rates, entries);
  post_plates(part, quantities, rates, entries);
  post_paper(part, quantities, entries);
  post_inks(part, rates, entries);
  post_bindery_items(part, entries, unable);
  post_hours(part, entries, unable);
  return unable;
}

}  // namespace shop::korvine
