/*
 * Prices a posted part line by line, then adds paper, inks and step and repeat to the lines that
 * carry them. On entry line_cost holds the cost of the posted hours and on return the full cost,
 * so a second run needs the hours posted again first; otherwise the factors would apply twice.
 */
#include "jobs/korvine/pricing.h"

#include <cmath>

#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::korvine {

namespace {

namespace cc = cost_center;
namespace line = costing_line;

struct Rates {
  float hourly, cost, price;
};

Rates rates_of(const CostingRates& rates, int index) {
  const auto i = static_cast<std::size_t>(index);
  return {rates.hourly_rates[i], rates.cost_factors[i], rates.price_factors[i]};
}

float hours_to_date(const CostingLine& l) { return l.to_date_st_hours + l.to_date_ot_hours; }

// A preparation or bindery line: its hours' cost, materials and hours at the rate.
void price_with_materials(CostingLine& l, Rates r, float discount) {
  // With 100 of hours cost, 50 of materials, 2 hours at 20 and a cost factor of 1.1, the cost is
  // 190 x 1.1 = 209. A price factor of 1.2 and a 10% discount then make the price 225.72.
  l.line_cost = (l.line_cost + l.actual_materials + r.hourly * hours_to_date(l)) * r.cost;
  l.line_price = l.line_cost * r.price * discount;
}

// A press line takes no materials of its own: the paper and inks are added apart.
void price_press(CostingLine& l, Rates r, float discount) {
  l.line_cost = (l.line_cost + r.hourly * hours_to_date(l)) * r.cost;
  l.line_price = l.line_cost * r.price * discount;
}

}  // namespace

double price_lines(CostingPart& part, const CostingRates& rates, float paper_factor) {
  const float discount = part.discount_factor();
  // Lines skipped below keep this 0, and the paper and ink steps can add to it when the part has
  // no press.
  for (int n = 1; n <= line::kCount; ++n) part.line(n).line_price = 0;

  for (int n = 1; n <= line::kLastPreparation; ++n) price_with_materials(part.line(n), rates_of(rates, n), discount);
  if (part.first_press > 0) {
    price_press(part.line(line::kFirstPress), rates_of(rates, cc::of_press(part.first_press)), discount);
  }
  if (part.second_press > 0) {
    price_press(part.line(line::kSecondPress), rates_of(rates, cc::of_press(part.second_press)), discount);
  }

  CostingLine& paper = part.line(line::kFirstPress);
  // This must follow price_press, which assigns the price and would wipe the paper out. Only the
  // price takes the paper; line_cost stays as it was.
  paper.line_price += discount * paper.actual_materials * rates.cost_factors[rate_index::kPaper] * paper_factor;

  CostingLine& inks = part.line(line::kSecondPress);
  const float ink_cost = inks.actual_materials * rates.cost_factors[rate_index::kInks];
  inks.line_cost += ink_cost;
  inks.line_price += discount * ink_cost * rates.price_factors[rate_index::kInks];

  for (int slot = 1; slot <= kBinderySlotCount; ++slot) {
    if (part.operation(slot) > 0) {
      const Rates r = rates_of(rates, cc::of_bindery_operation(part.operation(slot)));
      price_with_materials(part.line(line::bindery_line(slot)), r, discount);
    }
  }

  const int misc_rates[] = {rate_index::kOutsideWork, rate_index::kExtraCharges, rate_index::kDelivery};
  for (int n = line::kOutsideWork; n <= line::kDelivery; ++n) {
    CostingLine& l = part.line(n);
    const Rates r = rates_of(rates, misc_rates[n - line::kOutsideWork]);
    l.line_cost = l.actual_materials * r.cost;
    l.line_price = discount * l.line_cost * r.price;
  }

  CostingLine& step_and_repeat = part.line(line::kStepAndRepeat);
  const Rates r = rates_of(rates, rate_index::kStepAndRepeat);
  step_and_repeat.line_cost = (hours_to_date(step_and_repeat) * r.hourly + step_and_repeat.line_cost) * r.cost;
  step_and_repeat.line_price = discount * step_and_repeat.line_cost * r.price;
  CostingLine& plates = part.line(line::kPlates);
  plates.line_cost += step_and_repeat.line_cost;
  plates.line_price += step_and_repeat.line_price;

  return adjusted_price_of(part);
}

double adjusted_price_of(const CostingPart& part) {
  double cents = 0;
  for (int n = 1; n <= line::kLastWithMaterials; ++n) {
    // Rounding each line first makes the total the sum of whole-cent prices: 10.125 becomes 1,013
    // cents, while three lines of 0.004 add nothing.
    cents += std::floor(static_cast<double>(part.line(n).line_price) * 100.0 + 0.5);
  }
  return cents / 100.0;
}

}  // namespace shop::korvine
