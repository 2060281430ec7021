/*
 * Ties a data file's name, record length and display fields to a key file and a title. The pick
 * functions either name the key file outright or take it from the table row of the button pressed,
 * then go through list_data_file, which opens the data file and runs pick_by_key_file. Buttons
 * count from 1 and table rows from 0, so rows must stand in the order in which their buttons are
 * passed to the box.
 */
#include "lookups/key_file_lists.h"

#include <array>
#include <vector>

#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/window_kit/window_kit.h"
#include "lookups/leased_file.h"
#include "lookups/lookup_files.h"

namespace shop {

namespace {

namespace files = lookup_files;

// The order of the display fields matters: the first is also the one a filter is compared with,
// and the blanks between fields go by position.
struct DataFile {
  std::string_view name;
  std::size_t record_length;
  std::array<Field, 3> display;
};

constexpr DataFile kBills{files::kBillsFile,
                          files::kBillsLength,
                          {files::bill::kVendorCode, files::bill::kInvoiceNumber,
                           files::bill::kDueDate}};
// The customer record number is 2 bytes wide, which equals kFilterOnlyWidth, so it serves the
// filter and is not shown. A line consists of the job number, two blanks and the text.
constexpr DataFile kArJobs{files::kArJobFileForLists,
                           kArJobRecordLength,
                           {ar_job_record::kCustomerRecord, ar_job_record::kJobNumber,
                            ar_job_record::kText}};
constexpr DataFile kStandardVouchers{files::kStandardVoucherFile,
                                     files::kStandardVoucherLength,
                                     {files::standard_voucher::kVendorCode,
                                      files::standard_voucher::kVoucherNumber,
                                      files::standard_voucher::kDescription}};
constexpr DataFile kVendors{files::kVendorFile,
                            files::kVendorLength,
                            {files::vendor::kCode, files::vendor::kName, files::vendor::kZip}};

// A button of a choice box, the key file it lists by and the list's title.
struct KeyChoice {
  const char* button;
  KeyFileLayout keys;
  const char* title;
};

// The bills' lists are titled with the button's text and the caller's suffix.
constexpr std::array<KeyChoice, 3> kInvoiceChoices = {{
    {"Due Date/Vendor", kPayableKeys, "Due Date/Vendor"},
    {"Invoice/Vendor", kInvoiceKeys, "Invoice/Vendor"},
    {"Vendor/Invoice", kVendorBillKeys, "Vendor/Invoice"},
}};

// Title and button text are kept apart because they differ here: button "Name" heads its list with
// "Vendor Name".
constexpr std::array<KeyChoice, 2> kVendorChoices = {{
    {"Name", kVendorNameKeys, "Vendor Name"},
    {"Code", kVendorNumberKeys, "Vendor Code"},
}};
// Kept out of kVendorChoices because it has no key file to list by; pick_vendor answers it without
// a table row.
constexpr const char* kInvoiceButton = "Invoice";

// The settings of the choice boxes: double frame, button attribute, first button, box width,
// box attribute.
constexpr int kBoxBorder = 2;
constexpr int kBoxButtons = 116;
constexpr int kBoxAttribute = 113;

PickResult list_data_file(const std::string& directory, const DataFile& data,
                          const KeyFileLayout& keys, const std::string& title,
                          const std::string& filter) {
  // Stays open until pick_by_key_file has returned, since the list reads data records while the
  // user pages. The destructor closes it on an error too, for example when the key file is
  // missing.
  LeasedFile file(join_path(directory, data.name), data.record_length, OpenKind::SharedRead);
  KeyFileList list;
  list.key_file = join_path(directory, keys.name);
  list.key_record_length = keys.record_length;
  list.key_length = keys.key_width;
  list.display = data.display;
  list.title = title;
  list.filter = filter;
  return pick_by_key_file(list, file.file());
}

}  // namespace

PickResult pick_invoice(const std::string& directory, const std::string& filter,
                        const std::string& suffix) {
  const int button = wk_button_box_3(kInvoiceChoices[0].button, kInvoiceChoices[1].button,
                                     kInvoiceChoices[2].button, kBoxBorder, kBoxButtons,
                                     "Search By Invoice " + suffix, 1, 60, kBoxAttribute);
  // Leaving the box without a choice returns before a file is opened, with record 0 and status 0,
  // just as leaving the list does.
  if (button == kWkNoChoice) return {};
  // Button 2, for example, takes row 1: the list runs by kInvoiceKeys and is titled
  // "Invoice/Vendor" plus a blank and the suffix.
  const KeyChoice& choice = kInvoiceChoices[static_cast<std::size_t>(button - 1)];
  return list_data_file(directory, kBills, choice.keys, std::string(choice.title) + " " + suffix,
                        filter);
}

PickResult pick_job(const std::string& directory, const std::string& filter,
                    const std::string& suffix) {
  return list_data_file(directory, kArJobs, files::kJobNumberKeys, "Job Number " + suffix,
                        filter);
}

// The result is raw bytes, not digits, and may contain zero bytes (record 5 has one), so it must
// be passed on as a std::string and not as a C string. It is 2 bytes long for record 0 as well, so
// it is never taken for the empty filter that lists all jobs.
std::string job_customer_filter(std::int64_t customer_record) {
  std::string bytes(kInt16Width, '\0');
  encode_int16(ByteSpan(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()),
               static_cast<double>(customer_record));
  return bytes;
}

PickResult pick_standard_voucher(const std::string& directory, const std::string& filter,
                                 const std::string& suffix) {
  return list_data_file(directory, kStandardVouchers, kStandardVoucherKeys,
                        "Voucher/Vendor " + suffix, filter);
}

PickResult pick_vendor(const std::string& directory, int pick_status) {
  // The sign alone decides. The -1 returned for "Invoice" is itself negative, so passing that
  // status back in offers the third button again.
  const bool offers_invoice = pick_status < 0;
  const int button =
      offers_invoice
          ? wk_button_box_3(kVendorChoices[0].button, kVendorChoices[1].button, kInvoiceButton,
                            kBoxBorder, kBoxButtons, "Search By Vendor", 1, 30, kBoxAttribute)
          : wk_button_box_2(kVendorChoices[0].button, kVendorChoices[1].button, kBoxBorder,
                            kBoxButtons, "Search By Vendor", 1, 30, kBoxAttribute);
  if (button == kWkNoChoice) return {};
  // Must come before the table look-up: kVendorChoices has two rows, and button 3 would index past
  // its end.
  if (button == 3) return PickResult{0, -1};
  const KeyChoice& choice = kVendorChoices[static_cast<std::size_t>(button - 1)];
  return list_data_file(directory, kVendors, choice.keys, choice.title, "");
}

}  // namespace shop
