/*
 * Hands the text to the shared number parser, using its record-text setting.
 */
#include "lookups/number_text.h"

#include "common/forms/typed_number.h"

namespace shop {

double number_text_value(std::string_view text) {
  return forms::typed_number(text, forms::kRecordText);
}

}  // namespace shop
