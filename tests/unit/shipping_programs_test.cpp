// The two shipping programs from the customer prompt to their hand-over, in the test process:
// a printout abandoned at the printer prompt comes back to the program's menu with the job file
// still open, and the packing slips' number reset.
#include <gtest/gtest.h>

#include <string>

#include "common/frame/current_program.h"
#include "common/frame/error_trap.h"
#include "shipping/labels/quentaro_program.h"
#include "shipping/slips/brisalon_program.h"
#include "tests/unit/shipping_fixture.h"

namespace shop {
namespace {

using testing::bakery_job;

class ShippingPrograms : public testing::ShippingTest {
 protected:
  ShippingPrograms() {
    // The walk-in customer needs no customer file.
    testing::ShipmentTestJob copies = bakery_job(26115, 900);
    copies.customer_code = "WALK-IN";
    testing::write_shipment_job_file(rt_.file("JBFILE.EST"), {copies});
  }

  ProgramOutcome quentaro(const std::string& keys) {
    return run_with<quentaro::Session>(ProgramId::kQuentaro, quentaro::kProgram, keys);
  }
  ProgramOutcome brisalon(const std::string& keys) {
    return run_with<brisalon::Session>(ProgramId::kBrisalon, brisalon::kProgram, keys);
  }

  template <class Session, class Program>
  ProgramOutcome run_with(ProgramId id, const Program& program, const std::string& keys) {
    set_current_program(id);
    arm_error_trap();
    rt_.set_keys(keys);
    return rt_.run([&] {
      Session session;
      run_screens(program, session);
    });
  }

  void printer_fails_once() { rt_.env().set_variable("SHOP_PRINTER_FAULTS", "25:1"); }
};

TEST_F(ShippingPrograms, LabelsAbandonedAtThePrinterPromptAreThereToPrintAgain) {
  printer_fails_once();
  // The list, option 1 to the printer, "A" at the prompt; option 1 again, then ESC.
  const ProgramOutcome out = quentaro("WALK-IN{ENTER}900{ENTER}300{ENTER}1{F1}A1{F1}{ESC}");
  EXPECT_TRUE(out.handed_over_to("COST"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int prompt = find_screen(screens, "PRINTER ERROR. <A>bort Printout, <ENTER>=Continue-->");
  ASSERT_GE(prompt, 0);
  EXPECT_GE(find_screen(screens, "ENTER OPTION DESIRED", prompt), 0);
  // The second run read its job from the job file: three labels of 300, after one set-up.
  const std::string printed = rt_.printed();
  EXPECT_EQ(printed.rfind("<I><WA><WB><NA><NB>", 0), 0u);
  EXPECT_EQ(printed.find("<I>", 1), std::string::npos);
  int labels = 0;
  for (std::size_t at = 0; (at = printed.find("PO-26115", at)) != std::string::npos; ++at) ++labels;
  EXPECT_EQ(labels, 3);
}

TEST_F(ShippingPrograms, SlipsAbandonedAtThePrinterPromptTakeNoNumber) {
  printer_fails_once();
  const ProgramOutcome out = brisalon("WALK-IN{ENTER}={ENTER}1A1{ESC}");
  EXPECT_TRUE(out.handed_over_to("COST"));
  EXPECT_GE(find_screen(rt_.screens(), "PRINTER ERROR. <A>bort Printout, <ENTER>=Continue-->"), 0);
  const std::string printed = rt_.printed();
  EXPECT_EQ(printed.rfind("<I><NB>", 0), 0u);
  EXPECT_NE(printed.find("Packing Slip #:  0 "), std::string::npos);
  EXPECT_NE(printed.find("  26115  900        900       PO-26115"), std::string::npos);
  EXPECT_EQ(testing::slip_counter_in(counter_file()), 1);
}

TEST_F(ShippingPrograms, ARetriedPrinterFaultPrintsOnce) {
  printer_fails_once();
  EXPECT_TRUE(brisalon("WALK-IN{ENTER}={ENTER}1{ENTER}{ESC}").handed_over_to("COST"));
  const std::string printed = rt_.printed();
  EXPECT_EQ(printed.find("Packing Slip #:"), printed.rfind("Packing Slip #:"));
  EXPECT_EQ(testing::slip_counter_in(counter_file()), 1);
}

TEST_F(ShippingPrograms, TheResetNumberStandsUntilASlipTakesIt) {
  testing::write_slip_counter(counter_file(), 17);
  // Reset to 500 and leave: the file keeps 17. ESC at the reset changes nothing.
  EXPECT_TRUE(brisalon("WALK-IN{ENTER}={ENTER}4500{ENTER}{ESC}").handed_over_to("COST"));
  EXPECT_GE(find_screen(rt_.screens(), "1. PRINT PACKING SLIP - Next Number= 500"), 0);
  EXPECT_EQ(testing::slip_counter_in(counter_file()), 17);
  EXPECT_TRUE(brisalon("WALK-IN{ENTER}={ENTER}4{ESC}1{ESC}").handed_over_to("COST"));
  EXPECT_NE(rt_.printed().find("Packing Slip #:  17 "), std::string::npos);
  EXPECT_EQ(testing::slip_counter_in(counter_file()), 18);
}

TEST_F(ShippingPrograms, TheLabelListStartsTheNextReportOnAFreshPage) {
  // The count of the printer page that ACTUAL's report left: the box labels' list sets it to
  // 0, so that the next report after the labels begins a page; the packing slips leave it.
  struct Case {
    bool labels;
    float count_after;
  };
  for (const Case c : {Case{true, 0}, Case{false, 37}}) {
    common_block().set_number(slot::kWorkCounter, 37);
    const ProgramOutcome out = c.labels ? quentaro("WALK-IN{ENTER}900{ENTER}300{ENTER}{ESC}")
                                        : brisalon("WALK-IN{ENTER}={ENTER}{ESC}");
    EXPECT_TRUE(out.handed_over_to("COST"));
    EXPECT_EQ(common_block().work_counter(), c.count_after) << (c.labels ? "labels" : "slips");
  }
}

TEST_F(ShippingPrograms, ACustomerWithoutJobsIsAskedForAgain) {
  testing::write_shipment_job_file(rt_.file("JBFILE.EST"), {bakery_job(26098, 2500)});
  const ProgramOutcome out = quentaro("WALK-IN{ENTER}{ESC}");
  EXPECT_TRUE(out.handed_over_to("COST"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int none = find_screen(screens, "NO JOBS THIS CUSTOMER");
  ASSERT_GE(none, 0);
  EXPECT_GE(find_screen(screens, "CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit--->", none), 0);
}

}  // namespace
}  // namespace shop
