#pragma once
// The customer prompt of the box-label, packing-slip, quote look-up and history look-up
// programs: the user types a customer code or presses F2 to pick the customer from the customer
// list. The box-label and packing-slip programs then find the code in the customer file (or
// take the walk-in pseudo-customer); the look-up programs take the code as it is.
#include <cstdint>
#include <string>

#include "common/frame/program_id.h"

namespace shop {

struct CustomerChoice {
  // False only after ESC in the quote and history look-up programs, which go back to their main
  // menu; the box-label and packing-slip programs hand over to "COST" on ESC instead.
  bool chosen = false;
  std::string customer_code;       // 9 characters, padded with blanks
  // Box labels and packing slips only: the name from the customer record (25 characters), or
  // " WALK-IN CUSTOMERS ", and the customer's record number in "CUSTOMER.REC" (from 2), or 0
  // for the walk-in pseudo-customer.
  std::string customer_name;
  std::int64_t customer_record = 0;
};

// Asks for the customer under the running program's screen (its row of the prompt table; a
// program without a customer prompt is err::kIllegalFunctionCall) and returns once a customer is
// known: at row 10 the prompt and a 9-character field; F2 opens pick_customer on data_path
// (nothing picked: ask again); any other function key asks again. In the box-label and
// packing-slip programs "WALK-IN" gives the pseudo-customer without reading the file, any other
// code goes to find_customer, and ESC closes all files and hands over to "COST" (no return).
CustomerChoice ask_customer();

// Finds customer_code (9 characters) in data_path + "CUSTOMER.REC", the first record of the
// file whose code is equal byte for byte, and returns its name and record number. When none is,
// closes the file, shows "CUSTOMER NOT IN FILE" on row 22 for a moment and asks again
// (ask_customer).
CustomerChoice find_customer(const std::string& customer_code);

}  // namespace shop
