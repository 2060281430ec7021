/*
 * Holds one set of reading rules for the shipping programs' typed numbers, so that shipping_number
 * gives 0 for a blank entry and for a number too large.
 */
#include "shipping/shipment/shipping_entry.h"

#include "common/forms/typed_number.h"

namespace shop::shipping {

namespace {

constexpr forms::NumberReading kShippingEntry{
    forms::NumberReading::Commas::kDropped, forms::NumberReading::Exponent::kEndsTheNumber,
    forms::NumberReading::Blanks::kLeadingSkipped, forms::NumberReading::TooLarge::kZero,
    forms::NumberReading::BlankEntry::kZero};

}  // namespace

double shipping_number(std::string_view typed) { return forms::typed_number(typed, kShippingEntry); }

}  // namespace shop::shipping
