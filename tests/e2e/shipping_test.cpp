// The shipping documents on the demo shop, driven whole from the "COST" menu: box labels for
// the bakery's shipment to the printer and to a file, and its packing slips, one per ship-to
// address, numbered from the counter in the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/records/record_file.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

// The bakery's five jobs: its menus (2500 ordered, all shipped, 1000 a carton), the holiday
// job's two parts not shipped, the catering brochures for the east-side store (600 of 1200, 300
// a carton), the gift certificates not shipped yet.
const std::string kBakeryList =
    "MAPLE{ENTER}"
    "={ENTER}1000{ENTER}"
    "{ENTER}{ENTER}"
    "{ENTER}{ENTER}"
    "600{ENTER}300{ENTER}"
    "{ENTER}{ENTER}";

TEST(ShippingDocuments, BoxLabelsToThePrinterAndToAFile) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const RunResult r =
      shop.run("COST", "4" + kBakeryList + "1{F1}" + "2fLABELS.TXT{F1}" + "{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  // The list as it stands when the last count is asked for.
  const int list = find_screen(r, "QUENTARO", " 26120   CATERING BROCHURE TRIFOLD      1200           600");
  ASSERT_GE(list, 0) << dump(r);
  EXPECT_EQ(r.screens[list].lines[0], "         PRINT BOX LABELS for MAPLE LEAF BAKERY");
  EXPECT_EQ(r.screens[list].lines[4],
            " 26098   BAKERY MENU 11X17 FOLDED       2500           2500            1000");
  EXPECT_GE(find_screen(r, "COST", "JOB COSTING MENU", list), 0) << dump(r);

  // To the printer: the set-up texts, then 3 labels for the menus (1000, 1000, 500) and 2 for
  // the brochures, our firm as the sender. (A number of four digits has no comma.)
  const std::string& printed = r.printer;
  EXPECT_EQ(printed.rfind("\x1b@\x1bM\x0f\x12\x1bP \r\n", 0), 0u);
  EXPECT_EQ(count_of(printed, "     HILLTOP PRINTING COMPANY\r\n"), 5);
  EXPECT_EQ(count_of(printed, "BAKERY MENUS 11 X 17, FOL" + std::string(12, ' ') + "1000\r\n"), 2);
  EXPECT_EQ(count_of(printed, "BAKERY MENUS 11 X 17, FOL" + std::string(13, ' ') + "500\r\n"), 1);
  EXPECT_EQ(count_of(printed, std::string(38, ' ') + "3            3\r\n"), 1);
  EXPECT_EQ(count_of(printed, "     MAPLE LEAF BAKERY - EAST \r\n"), 2);
  EXPECT_EQ(count_of(printed, "     ATTN: STORE MANAGER \r\n"), 2);
  EXPECT_EQ(count_of(printed, "     FRAGILE      ML-0101           26120 \r\n"), 2);
  EXPECT_EQ(count_of(printed, "GIFT CERTIFICATES"), 0);

  // Into the file: the same five labels with a pre-printed sender, and nothing of them on
  // the printer.
  const std::string file = read_whole_file(shop.scratch() / "LABELS.TXT");
  EXPECT_EQ(file.rfind("\x1b@\x1bM\x0f\x12\x1bP \r\n", 0), 0u);
  EXPECT_EQ(count_of(file, "HILLTOP"), 0);
  EXPECT_EQ(count_of(file, "     MAPLE LEAF BAKERY - EAST \r\n"), 2);
  EXPECT_EQ(count_of(file, " 26098 \r\n") + count_of(file, " 26120 \r\n"), 5);
  EXPECT_EQ(count_of(printed, "\x1b@"), 1);
}

std::int32_t counter_in(const std::filesystem::path& path) {
  RecordFile file;
  file.open(path.string(), 4, OpenKind::SharedRead);
  file.read(1);
  return file.get(LongField{0});
}

TEST(ShippingDocuments, PackingSlipsPerShipToAddressNumberedFromTheCounter) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const std::filesystem::path counter = shop.scratch() / "NextPK.EST";
  ASSERT_FALSE(std::filesystem::exists(counter));
  // The menus all shipped, the holiday job not, 1000 brochures to the east-side store, all the
  // gift certificates.
  const std::string list = "MAPLE{ENTER}={ENTER}{ENTER}{ENTER}1000{ENTER}={ENTER}";
  const RunResult r = shop.run("COST", "5" + list + "1" + "4100{ENTER}" + "2" + "{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "BRISALON", "1. PRINT PACKING SLIP - Next Number= 0"), 0) << dump(r);
  EXPECT_GE(find_screen(r, "BRISALON", "1. PRINT PACKING SLIP - Next Number= 100"), 0) << dump(r);

  // The shop, the east-side store, the shop again: three slips a run, from 0 and from 100.
  const std::string& printed = r.printer;
  for (const char* number : {"0", "1", "2", "100", "101", "102"}) {
    EXPECT_EQ(count_of(printed, "Packing Slip #:  " + std::string(number) + " "), 1) << number;
  }
  EXPECT_EQ(count_of(printed, "Received By:....................\r\n"), 6);
  EXPECT_EQ(count_of(printed, "\x0c\r\n"), 6);
  EXPECT_EQ(count_of(printed, "    HILLTOP PRINTING COMPANY - 1200 INDUSTRIAL PARKWAY - SPRINGDALE, OH 45246"), 3);
  EXPECT_EQ(count_of(printed, "From:"), 3);
  EXPECT_EQ(count_of(printed, "MAPLE LEAF BAKERY - EAST"), 2);
  EXPECT_EQ(count_of(printed, "  26120  1200       1000      ML-0101       CATERING BROCHURE TRIFOLD\r\n"), 2);
  EXPECT_EQ(counter_in(counter), 103);
}

}  // namespace
}  // namespace shop::testing
