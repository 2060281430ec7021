// The lists built on the key-file list: customers in three orders, jobs with and without their
// customer filter, vendors (with the "Invoice" answer), bills and standard vouchers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/file_operations.h"
#include "lookups/customer_list.h"
#include "lookups/key_file_lists.h"
#include "lookups/lookup_files.h"
#include "tests/unit/lookups_fixture.h"

namespace shop::testing {
namespace {

namespace files = lookup_files;

constexpr int kFirstItemRow = 5;
constexpr int kItemColumn = 7;

class ListsTest : public LookupsTest {
 protected:
  // The items of the list as shown at a key wait, each cut to `width`, blanks dropped at the end.
  static std::vector<std::string> items_shown(const ScreenPicture& p, std::size_t width) {
    std::vector<std::string> items;
    // All 16 rows are read without a stop at the lower frame line, so this suits a list whose
    // frame lies at row 21; a list one row shorter would return its frame line as an item.
    for (int row = kFirstItemRow; row < kFirstItemRow + 16; ++row) {
      std::string item = p.at(row, kItemColumn, width);
      // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
      // string is erased and the row is left out below.
      item.erase(item.find_last_not_of(' ') + 1);
      if (!item.empty()) items.push_back(item);
    }
    return items;
  }
  // The picture of the list itself: the first wait after the choice box.
  const ScreenPicture& list_picture() { return console_log().waits.at(1); }
};

// --- Customers -----------------------------------------------------------------------------------

class CustomerListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    // These take records 2 to 5 in the order given, and the key files below must point at those
    // numbers. ACORN, record 3, has a name beginning with Z: first by code and last by name, it
    // tells the two orders apart.
    write_customers({{"MAPLE", "MAPLE LEAF BAKERY", "45246"},
                     {"ACORN", "ZEPHYR INSURANCE", "45246"},
                     {"RIVER", "BLUE RIVER DENTAL", "45011"},
                     {"WALK-IN", "WALK-IN CUSTOMER", ""}});
    // The key files under the sorter's names; the list finds them in any letter case.
    write_key_file(file("CUSTAKEY.REC"), kCustomerNameKeys,
                   {{4, "BLUE RIVER DENTAL"}, {2, "MAPLE LEAF BAKERY"}, {5, "WALK-IN CUSTOMER"},
                    {3, "ZEPHYR INSURANCE"}});
    write_key_file(file("CUSTKEY.REC"), kCustomerCodeKeys,
                   {{3, "ACORN"}, {2, "MAPLE"}, {4, "RIVER"}, {5, "WALK-IN"}});
    // The two equal keys stay in entry order, record 2 before record 3, which puts MAPLE ahead of
    // ACORN in the list.
    write_key_file(file("CUSTZIP.REC"), kCustomerZipKeys,
                   {{5, ""}, {4, "45011"}, {2, "45246"}, {3, "45246"}});
  }
  static std::vector<std::string> codes(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& item : items) {
      std::string code = item.substr(0, 9);
      code.erase(code.find_last_not_of(' ') + 1);
      out.push_back(code);
    }
    return out;
  }
};

TEST_F(CustomerListTest, ListsTheCustomersInTheChosenOrder) {
  struct Case {
    const char* keys;
    const char* title;
    std::vector<std::string> codes;
    std::int64_t picked;
  };
  // {TAB}{ENTER} moves from Name to Code and confirms it; the last {ENTER} then picks ACORN,
  // record 3. By zip code, two steps down from RIVER lead past MAPLE to ACORN.
  const std::vector<Case> cases = {
      {"N{ENTER}", " View by Customer Name ", {"RIVER", "MAPLE", "WALK-IN", "ACORN"}, 4},
      {"{TAB}{ENTER}{ENTER}", " View by Customer Code ", {"ACORN", "MAPLE", "RIVER", "WALK-IN"}, 3},
      // The walk-in customer's blank zip code is a leading blank key: not shown.
      {"Z{DOWN}{DOWN}{ENTER}", " View by Customer Zip Code ", {"RIVER", "MAPLE", "ACORN"}, 3},
  };
  for (const Case& c : cases) {
    use_keys(c.keys);
    const PickResult r = pick_customer(dir());
    EXPECT_EQ(r.picked_record, c.picked) << c.keys;
    EXPECT_EQ(r.pick_status, 1) << c.keys;
    // The last wait is the list whether the box took one key or two. rows counts from 0, so
    // rows[1] is screen row 2, the title line.
    const ScreenPicture& p = console_log().waits.back();
    EXPECT_TRUE(p.rows[1].find(c.title) != std::string::npos) << p.text();
    EXPECT_EQ(codes(items_shown(p, 46)), c.codes) << c.keys;
  }
  EXPECT_EQ(open_file_handles(), 0);
}

TEST_F(CustomerListTest, AnItemIsTheCodeTheNameAndTheZipCode) {
  use_keys("C{ESC}");
  pick_customer(dir());
  EXPECT_EQ(items_shown(list_picture(), 46).front(),
            "ACORN     ZEPHYR INSURANCE           45246");
}

TEST_F(CustomerListTest, TheChoiceBoxOffersNameCodeAndZipCode) {
  use_keys("{ESC}");
  EXPECT_EQ(pick_customer(dir()).pick_status, 0);
  const ScreenPicture& box = console_log().waits.at(0);
  EXPECT_TRUE(box.shows("Search By Customer"));
  EXPECT_TRUE(box.shows(" Name    Code    Zip Code "));
}

TEST_F(CustomerListTest, EscInTheChoiceBoxReturnsWithoutOpeningAFile) {
  // With the customer file gone, opening it would raise an error, as the next test shows. A plain
  // return with one wait logged therefore means that the box is answered before the file is
  // touched.
  delete_file(file("CUSTOMER.REC"));
  use_keys("{ESC}");
  const PickResult r = pick_customer(dir());
  EXPECT_EQ(r.picked_record, 0);
  EXPECT_EQ(r.pick_status, 0);
  EXPECT_EQ(console_log().waits.size(), 1u);
}

TEST_F(CustomerListTest, AMissingCustomerFileIsFileNotFound) {
  delete_file(file("CUSTOMER.REC"));
  use_keys("N");
  // FAIL covers a call that returns normally, which would otherwise pass unnoticed. The handle
  // count afterwards checks that the error path leaves no file open.
  try {
    pick_customer(dir());
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kFileNotFound);
  }
  EXPECT_EQ(open_file_handles(), 0);
}

// --- Jobs ----------------------------------------------------------------------------------------

struct Job {
  std::int64_t first_record;
  const char* number;
  int customer_record;
  const char* text;
};

class JobListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    const std::vector<Job> jobs = {{2, "26104", 3, "CLAIM FORMS"},
                                   {9, "26098", 2, "BAKERY MENUS"},
                                   {16, "26111", 3, "APPOINTMENT CARDS"},
                                   {23, "26087", 0, "WALK-IN COPIES"},
                                   // 259 has the low byte of 3: only the two bytes together count.
                                   {30, "26120", 259, "LETTERHEADS"}};
    RecordFile f;
    f.open(file("ARJOB.REC"), kArJobRecordLength, OpenKind::Update);
    std::fill(f.buffer().begin(), f.buffer().end(), ' ');
    f.write(1);
    for (const Job& job : jobs) {
      // Number, customer and text go into the first record of each group, the one the key file
      // points at; the rest stay blank. The buffer is blanked before every write, as it would
      // otherwise carry the job's fields into the rest of the group.
      for (int r = 0; r < kArJobGroupSize; ++r) {
        std::fill(f.buffer().begin(), f.buffer().end(), ' ');
        if (r == 0) {
          f.set_text(ar_job_record::kJobNumber, job.number);
          f.set_int16(ar_job_record::kCustomerRecord, job.customer_record);
          f.set_text(ar_job_record::kText, job.text);
        }
        f.write(job.first_record + r);
      }
    }
    f.close();
    write_key_file(file("JOBKEY.REC"), kJobNumberKeys,
                   {{23, "26087"}, {9, "26098"}, {2, "26104"}, {16, "26111"}, {30, "26120"}});
  }
};

TEST_F(JobListTest, ListsEveryJobInJobNumberOrderWithoutAFilter) {
  // One step down from 26087 is 26098, whose group starts at record 9. An empty filter keeps every
  // entry, the job with customer record 0 included.
  use_keys("{DOWN}{ENTER}");
  const PickResult r = pick_job(dir(), "", "OPEN JOBS");
  EXPECT_EQ(r.picked_record, 9);
  const ScreenPicture& p = console_log().waits.at(0);
  EXPECT_TRUE(p.rows[1].find(" View by Job Number OPEN JOBS ") != std::string::npos);
  // The filter's 2-byte field is not shown: the job number, two blanks, the job's text.
  EXPECT_EQ(items_shown(p, 60),
            (std::vector<std::string>{"26087     WALK-IN COPIES", "26098     BAKERY MENUS",
                                      "26104     CLAIM FORMS", "26111     APPOINTMENT CARDS",
                                      "26120     LETTERHEADS"}));
}

TEST_F(JobListTest, TheCustomerFilterListsOnlyThatCustomersJobs) {
  use_keys("{ENTER}");
  // Customer 3 has the jobs 26104 and 26111. The entries for customers 0, 2 and 259 drop out, so
  // ENTER on the first item shown picks the third key entry, record 2. The width of 8 cuts the
  // items down to the job number.
  const PickResult r = pick_job(dir(), job_customer_filter(3), "");
  EXPECT_EQ(r.picked_record, 2);
  EXPECT_EQ(items_shown(console_log().waits.at(0), 8),
            (std::vector<std::string>{"26104", "26111"}));
}

// --- Vendors -------------------------------------------------------------------------------------

class VendorListTest : public ListsTest {
 protected:
  // Called by the test that lists vendors and not from SetUp, because the Invoice test needs a
  // directory without vendor files.
  void write_vendors() {
    write_records(file("vendor.inv"), files::kVendorLength,
                  {{{files::vendor::kCode, "1040"}, {files::vendor::kName, "MIDWEST PAPER"}},
                   {{files::vendor::kCode, "1010"}, {files::vendor::kName, "ACME INK"}}});
    write_key_file(file("Vendkey.INV"), kVendorNameKeys, {{3, "ACME INK"}, {2, "MIDWEST PAPER"}});
    write_key_file(file("VnumKey.INV"), kVendorNumberKeys, {{3, "1010"}, {2, "1040"}});
  }
};

TEST_F(VendorListTest, InvoiceIsOfferedOnlyForANegativeStatusAndOpensNoFile) {
  // No vendor files at all: the answer "Invoice" must not open one.
  use_keys("I");
  // A status of -1 passed in adds the third button, and -1 comes back when it is chosen. The other
  // results are 1 for a picked record and 0 for none.
  PickResult r = pick_vendor(dir(), -1);
  EXPECT_EQ(r.pick_status, -1);
  EXPECT_EQ(r.picked_record, 0);
  EXPECT_TRUE(console_log().waits.at(0).shows(" Name    Code    Invoice "));

  use_keys("I{ESC}");  // two buttons: "I" chooses nothing
  r = pick_vendor(dir(), 0);
  EXPECT_EQ(r.pick_status, 0);
  EXPECT_FALSE(console_log().waits.at(0).shows("Invoice"));
  EXPECT_TRUE(console_log().waits.at(0).shows("Search By Vendor"));
}

TEST_F(VendorListTest, ListsByNameOrCode) {
  write_vendors();
  struct Case {
    int status_in;
    const char* keys;
    const char* title;
    std::int64_t picked;
  };
  for (const Case& c : {Case{0, "N{ENTER}", " View by Vendor Name ", 3},
                        Case{-1, "C{DOWN}{ENTER}", " View by Vendor Code ", 2}}) {
    use_keys(c.keys);
    const PickResult r = pick_vendor(dir(), c.status_in);
    EXPECT_EQ(r.picked_record, c.picked) << c.keys;
    EXPECT_EQ(r.pick_status, 1) << c.keys;
    EXPECT_TRUE(list_picture().rows[1].find(c.title) != std::string::npos);
  }
  EXPECT_EQ(items_shown(list_picture(), 40).front(), "1010 ACME INK");
}

// --- Bills and standard vouchers -----------------------------------------------------------------

TEST_F(ListsTest, InvoicesByEachKeyFileWithTheirTitlesAndFilter) {
  namespace b = files::bill;
  write_records(file("bills.pay"), files::kBillsLength,
                {{{b::kVendorCode, "1040"}, {b::kInvoiceNumber, "A-20931"}, {b::kDueDate, "011527"}},
                 {{b::kVendorCode, "1010"}, {b::kInvoiceNumber, "58812"}, {b::kDueDate, "020527"}}});
  // Bills hold the due date month first, the key year first, so that keys sort by time: 011527
  // becomes 270115, and vendor 1040 after it gives 2701151040. The invoice key pads the number to
  // 8 characters before the vendor code, while the vendor key puts the 4-character code in front.
  write_key_file(file("PblList.Pbl"), kPayableKeys, {{2, "2701151040"}, {3, "2702051010"}});
  write_key_file(file("InvList.Pbl"), kInvoiceKeys, {{3, "58812   1010"}, {2, "A-20931 1040"}});
  write_key_file(file("VndList.Pbl"), kVendorBillKeys, {{3, "101058812"}, {2, "1040A-20931"}});

  struct Case {
    const char* keys;
    const char* filter;
    const char* title;
    std::int64_t picked;
  };
  // In the invoice order 58812 comes first because digits sort before letters, so I{ENTER} picks
  // record 3. With the filter 1040 that entry belongs to another vendor and is passed over, and
  // the same keys pick record 2.
  for (const Case& c : {Case{"D{ENTER}", "", " View by Due Date/Vendor UNPAID ", 2},
                        Case{"I{ENTER}", "", " View by Invoice/Vendor UNPAID ", 3},
                        Case{"V{ENTER}", "", " View by Vendor/Invoice UNPAID ", 3},
                        Case{"I{ENTER}", "1040", " View by Invoice/Vendor UNPAID ", 2}}) {
    use_keys(c.keys);
    const PickResult r = pick_invoice(dir(), c.filter, "UNPAID");
    EXPECT_EQ(r.picked_record, c.picked) << c.keys << " " << c.filter;
    EXPECT_TRUE(console_log().waits.at(0).shows("Search By Invoice UNPAID"));
    EXPECT_TRUE(list_picture().rows[1].find(c.title) != std::string::npos) << c.keys;
  }
  // The log still holds the last case, the filtered one: one bill is left, and its date appears as
  // stored, month first.
  EXPECT_EQ(items_shown(list_picture(), 40), (std::vector<std::string>{"1040 A-20931   011527"}));
}

TEST_F(ListsTest, StandardVouchersInTheirKeyOrder) {
  namespace sv = files::standard_voucher;
  write_records(file("stdbills.pay"), files::kStandardVoucherLength,
                {{{sv::kVendorCode, "1040"}, {sv::kVoucherNumber, "SV-002"}, {sv::kDescription, "PAPER"}},
                 {{sv::kVendorCode, "1020"}, {sv::kVoucherNumber, "SV-001"}, {sv::kDescription, "FREIGHT"}}});
  // The key is the voucher number padded to 8 characters, then the vendor code. It lists the
  // records in reverse, so the first item is record 3. Items show the vendor code first although
  // the voucher number decides the order.
  write_key_file(file("StdList.Pbl"), kStandardVoucherKeys, {{3, "SV-001  1020"}, {2, "SV-002  1040"}});
  use_keys("{ENTER}");
  const PickResult r = pick_standard_voucher(dir(), "", "MONTHLY");
  EXPECT_EQ(r.picked_record, 3);
  const ScreenPicture& p = console_log().waits.at(0);
  EXPECT_TRUE(p.rows[1].find(" View by Voucher/Vendor MONTHLY ") != std::string::npos);
  EXPECT_EQ(items_shown(p, 50), (std::vector<std::string>{"1020 SV-001    FREIGHT", "1040 SV-002    PAPER"}));
}

}  // namespace
}  // namespace shop::testing
