#pragma once
// The numbers typed in the shipping programs' text fields (quantities shipped, counts per
// carton, the packing slips' new number): the number the text begins with, commas between its
// digits passed over ("1,500" is 1500), a letter ending it ("2E3" is 2); no number is 0.
#include <string_view>

namespace shop::shipping {

double shipping_number(std::string_view typed);

}  // namespace shop::shipping
