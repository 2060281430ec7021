#pragma once
// The customer look-up list behind F2 at the customer prompt.
#include <string>

#include "lookups/key_file_list.h"

namespace shop {

// Asks in a three-button box ("Name", "Code", "Zip Code"; titled "Search By Customer") which
// key to browse by, then lists directory + "customer.rec" in the order of "CustAKey.REC",
// "CustKey.REC" or "CustZip.REC", each item the code, the name and the zip code. directory ends
// in "/" or is empty. ESC in the box returns nothing without a list. Both files are opened for
// shared reading (err::kFileNotFound when missing) and closed again; the list window stays on
// the screen, so the caller draws its own screen afterwards.
PickResult pick_customer(const std::string& directory);

}  // namespace shop
