/*
 * Turns the button pressed into a row of the order table, which supplies the key file, its layout
 * and the list title. The customer file is the same for all three orders; only the key file that
 * leads to its records changes.
 */
#include "lookups/customer_list.h"

#include <array>

#include "common/records/file_names.h"
#include "common/window_kit/window_kit.h"
#include "lookups/leased_file.h"
#include "lookups/lookup_files.h"

namespace shop {

namespace {

struct CustomerOrder {
  const char* button;
  KeyFileLayout keys;
  const char* title;
};

// The three orders, in the order of the buttons.
constexpr std::array<CustomerOrder, 3> kOrders = {{
    {"Name", lookup_files::kCustomerNameKeys, "Customer Name"},
    {"Code", lookup_files::kCustomerCodeKeys, "Customer Code"},
    {"Zip Code", lookup_files::kCustomerZipKeys, "Customer Zip Code"},
}};

}  // namespace

PickResult pick_customer(const std::string& directory) {
  namespace files = lookup_files;
  // The labels are passed in table order, so the button number leads back to its row: button 2,
  // "Code", takes index 1.
  const int button = wk_button_box_3(kOrders[0].button, kOrders[1].button, kOrders[2].button, 2,
                                     116, "Search By Customer", 1, 30, 113);
  if (button == kWkNoChoice) return {};
  const CustomerOrder& order = kOrders[static_cast<std::size_t>(button - 1)];

  // Held in a local so that the file stays open until the list has returned its pick.
  LeasedFile customers(join_path(directory, files::kCustomerFileForLists),
                       kCustomerRecordLength, OpenKind::SharedRead);
  KeyFileList list;
  list.key_file = join_path(directory, order.keys.name);
  list.key_record_length = order.keys.record_length;
  list.key_length = order.keys.key_width;
  list.display = {customer_record::kCode, customer_record::kName, customer_record::kZip};
  list.title = order.title;
  return pick_by_key_file(list, customers.file());
}

}  // namespace shop
