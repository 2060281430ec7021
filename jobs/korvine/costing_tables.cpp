#include "jobs/korvine/costing_tables.h"

#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::korvine {

namespace {

namespace cc = cost_center;

// A number within 1..last, or 0 (none).
int within(int number, int last) { return number >= 1 && number <= last ? number : 0; }

// The costing line that a miscellaneous class adds to, or 0.
int misc_class_line(char line_class) {
  switch (line_class) {
    case misc_cost_class::kOutsideWork:
      return costing_line::kOutsideWork;
    case misc_cost_class::kExtraCharges:
      return costing_line::kExtraCharges;
    case misc_cost_class::kDelivery:
      return costing_line::kDelivery;
    default:
      return 0;
  }
}

}  // namespace

void clear_cost_tables(CostingPart& part, PostingQuantities& quantities) {
  quantities = PostingQuantities{};
  for (int n = 1; n <= costing_line::kLastWithMaterials; ++n) part.line(n).actual_materials = 0;
}

CostingPart costing_part_from_group(const JobGroup& group, JobPartKey key, std::int64_t header_record) {
  const JobHeaderRecord& h = group.header;
  CostingPart part;
  part.key = key;
  part.header_record = header_record;
  part.customer_code = h.customer_code;
  part.customer_name = h.customer_name;
  part.job_description = h.job_description;
  part.final_quantity = static_cast<float>(h.final_quantity);
  part.stock_price = static_cast<float>(h.stock_price);
  part.stock_item_number = static_cast<float>(h.stock_item_number);
  part.estimated_price = h.estimated_price;
  part.first_press = within(h.first_press, cc::kPressCount);
  part.second_press = within(h.second_press, cc::kPressCount);
  part.discount_percent = h.reduction_percent;
  part.multiples = h.multiples;
  for (int s = 1; s <= kBinderySlotCount; ++s) {
    part.operation(s) = within(group.bindery.slot(s).operation, cc::kBinderyOperationCount);
  }

  for (int slot : hours_record::kStoredSlots) {
    const SlotHours& hours = group.hours.slots[static_cast<std::size_t>(slot)];
    CostingLine& line = part.line(slot);
    line.estimated_st_hours = hours.estimated_straight;
    line.estimated_ot_hours = hours.estimated_overtime;
    line.to_date_st_hours = hours.to_date_straight;
    line.to_date_ot_hours = hours.to_date_overtime;
  }
  for (int n = 1; n <= costing_record::kLineCount; ++n) {
    CostingLine& line = part.line(n);
    const MaterialAmounts& amounts = group.material_amounts.lines[static_cast<std::size_t>(n - 1)];
    line.estimated_materials = static_cast<float>(amounts.estimated);
    line.actual_materials = static_cast<float>(amounts.actual);
    line.carried_amount = static_cast<float>(group.line_prices.lines[static_cast<std::size_t>(n - 1)].carried_amount);
  }

  for (int k = 1; k <= misc_costs_record::kLineCount; ++k) {
    const MiscCostLine& misc = group.bindery.line(k);
    const int n = misc_class_line(misc.line_class);
    if (n == 0) continue;
    const float multiplier =
        group.bindery.flag(multiples_flags::misc_line_flag(k)) ? 1.0f : static_cast<float>(part.multiples);
    part.line(n).estimated_materials += static_cast<float>(misc.charge) * multiplier;
  }
  return part;
}

CostingPart load_job_block(RecordFile& job_file, std::int64_t header_record, JobPartKey key) {
  JobGroup group;
  kCostingGroupRecords.load(job_file, header_record, group);
  return costing_part_from_group(group, key, header_record);
}

}  // namespace shop::korvine
