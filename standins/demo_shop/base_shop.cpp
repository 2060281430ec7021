// The base of the demo shop: the settings file shop.ini (paths, heading, colours, printer
// texts, access value), the firm lines, a few customers and receivables jobs.
#include <fstream>
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/customer_files.h"
#include "common/records/record_file.h"
#include "common/settings/settings.h"

namespace {

using shop::TextField;
using shop::OpenKind;
using shop::RecordFile;
using shop::demo::padded;

// One customer as plain text; write_customers copies the fields over and joins city and zip into
// one city line.
struct DemoCustomer {
  const char* code;
  const char* name;
  const char* address;
  const char* city;  // the city line's last 9 characters are the zip code
  const char* zip;
  const char* salesman;
};

// Customer records, in the order a clerk would have entered them (not sorted).
const std::vector<DemoCustomer> kCustomers = {
    {"MAPLE", "MAPLE LEAF BAKERY", "118 ORCHARD ROAD", "SPRINGDALE, OH", "45246", "02"},
    {"ACORN", "ACORN INSURANCE AGENCY", "4410 MAIN STREET", "SPRINGDALE, OH", "45246", "01"},
    {"RIVERSIDE", "RIVERSIDE DENTAL GROUP", "77 WATER STREET", "HAMILTON, OH", "45011", "01"},
    {"WALK-IN", "WALK-IN CUSTOMER", "", "", "", "00"},
    {"BLUEJAY", "BLUE JAY ATHLETIC CLUB", "2900 STADIUM DRIVE", "FAIRFIELD, OH", "45014", "03"},
    {"CORNER", "CORNERSTONE CHURCH", "15 CHAPEL LANE", "MASON, OH", "45040", "02"},
};

// One receivables job, which fills the first record of its group in the jobs file.
struct DemoJob {
  const char* number;
  int customer_record;  // record number in CUSTOMER.REC (2 = the first customer)
  const char* text;
};

// The customer numbers count from the header: 3 is ACORN, the second entry of kCustomers, because
// record 1 is the header. Inserting a customer anywhere but at the end of that list shifts what
// these numbers point at. The 0 in the last row points at no customer.
const std::vector<DemoJob> kJobs = {
    {"26104", 3, "2-PART NCR CLAIM FORMS, 5000 SETS"},
    {"26098", 2, "BAKERY MENUS 11 X 17, FOLDED, 2500"},
    {"26111", 4, "APPOINTMENT CARDS 2 X 3.5, 10000"},
    {"26087", 6, "SEASON PROGRAM 24 PAGES SADDLE STITCHED"},
    {"26115", 0, "WALK-IN COPIES, NO ACCOUNT"},
};

// Serves as both the record length of DATA.EST and the width of its one field, so the two stay
// equal.
constexpr std::size_t kFirmLineLength = 35;

void write_customers(const std::string& dir) {
  RecordFile file;
  namespace c = shop::customer_record;
  namespace header = shop::data_file_header;
  file.open(dir + std::string(shop::kCustomerFileName), shop::kCustomerRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  // The count takes in the header itself: six customers give 7, which is also the number of the
  // last record written.
  file.set(header::kRecordCount, static_cast<double>(kCustomers.size() + 1));
  file.set(header::kSortReset, 0);
  file.write(1);
  int record = 2;
  for (const DemoCustomer& customer : kCustomers) {
    // One buffer serves all the records, so it is blanked before each; otherwise bytes outside the
    // fields set below would carry over from the record before.
    std::fill(file.buffer().begin(), file.buffer().end(), ' ');
    file.set(c::kCode, customer.code);
    file.set(c::kName, customer.name);
    file.set(c::kAddress, customer.address);
    // Padding the city to 25 fixes where the zip starts: "SPRINGDALE, OH" and 11 blanks, then
    // "45246" and 4 blanks, 34 characters in all.
    file.set(c::kCityLine, padded(customer.city, 25) + padded(customer.zip, 9));
    file.set(c::kSalesman, customer.salesman);
    file.write(record++);
  }
  file.close();
}

void write_receivables_jobs(const std::string& dir) {
  RecordFile file;
  namespace job = shop::ar_job_record;
  namespace header = shop::data_file_header;
  file.open(dir + std::string(shop::kArJobFileName), shop::kArJobRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  // Counts the header and all the records of each group, including those that stay blank.
  file.set(header::kRecordCount, static_cast<double>(kJobs.size() * shop::kArJobGroupSize + 1));
  file.set(header::kSortReset, 0);
  file.write(1);
  for (std::size_t j = 0; j < kJobs.size(); ++j) {
    // Jobs are counted from 1 here, while j starts at 0.
    const std::int64_t first = shop::ar_job_first_record(static_cast<std::int64_t>(j + 1));
    for (int r = 0; r < shop::kArJobGroupSize; ++r) {
      std::fill(file.buffer().begin(), file.buffer().end(), ' ');
      if (r == 0) {
        file.set(job::kJobNumber, kJobs[j].number);
        file.set(job::kCustomerRecord, kJobs[j].customer_record);
        file.set(job::kText, kJobs[j].text);
      }
      // The group's other records are written as blanks, so that they are there in the file and in
      // step with the header's count.
      file.write(first + r);
    }
  }
  file.close();
}

void write_firm_lines(const std::string& dir) {
  const std::vector<std::string> lines = {"", "HILLTOP PRINTING COMPANY", "1200 INDUSTRIAL PARKWAY",
                                          "SPRINGDALE, OH 45246", "(513) 555-0142", "FAX (513) 555-0143"};
  RecordFile file;
  file.open(dir + "DATA.EST", kFirmLineLength, OpenKind::Update);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The field spans the whole record, so no byte lies outside it. Record 1 gets the empty line,
    // the firm's name goes to record 2 and the fax number to record 6.
    file.set(TextField{0, kFirmLineLength}, lines[i]);
    file.write(static_cast<std::int64_t>(i + 1));
  }
  file.close();
}

void write_settings(const std::string& dir) {
  std::ofstream ini(dir + "shop.ini", std::ios::trunc);
  // dir ends in '/', so file names are simply appended to it. The doubled backslashes write the
  // escapes as text: \x1b lands in the file as four characters, not as one byte.
  ini << "# The demo shop's settings: what the menus put into the shared block.\n"
      << "access_value = " << shop::kDefaultAccessValue << "\n"
      << "program_path = " << shop::running_program_directory() << "\n"
      << "table_path = " << dir << "\n"
      << "data_path = " << dir << "\n"
      << "no_swap_flag = Y\n"
      << "work_counter = 0\n"
      << "firm_heading = HILLTOP PRINTING COMPANY\n"
      << "screen_foreground = 7\n"
      << "screen_background = 1\n"
      << "work_file_name = PASSB.EST\n"
      << "# Printer control texts (an ordinary dot-matrix printer's codes).\n"
      << "printer_init = \\x1b@\n"
      << "printer_wide_a = \\x1bM\n"
      << "printer_wide_b = \\x0f\n"
      << "printer_normal_a = \\x12\n"
      << "printer_normal_b = \\x1bP\n"
      << "printer_form_feed = \\x0c\n"
      << "# Where \"LPT1:\" prints: a file here, or lp / lp:QUEUE for the system spooler.\n"
      << "printer_destination = " << dir << "printer.out\n";
}

// Constructing these objects is what registers the writers; nothing else here refers to them. The
// two-digit prefixes keep the text keys in numeric order.
const shop::demo::DemoShopPart kSettingsPart("10-settings", write_settings);
const shop::demo::DemoShopPart kFirmLinesPart("11-firm-lines", write_firm_lines);
const shop::demo::DemoShopPart kCustomersPart("20-customers", write_customers);
const shop::demo::DemoShopPart kReceivablesJobsPart("21-receivables-jobs", write_receivables_jobs);

}  // namespace
