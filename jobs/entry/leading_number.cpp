/*
 * Reads typed text by the job-entry rules and narrows the result to float.
 */
#include "jobs/entry/leading_number.h"

#include "common/forms/typed_number.h"

namespace shop {

float leading_number(std::string_view text) {
  return static_cast<float>(forms::typed_number(text, forms::kJobEntry));
}

}  // namespace shop
