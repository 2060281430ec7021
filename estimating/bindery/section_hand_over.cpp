/*
 * Every way out runs through leave_to, which closes all files before the test hook or the real
 * hand-over gets the program name. The two chain functions write record 1 first, while the work
 * file is still open.
 */
#include "estimating/bindery/section_hand_over.h"

#include <cstdlib>

#include "common/frame/hand_over.h"
#include "estimating/estimate_work_file.h"
#include "estimating/selection_code.h"

namespace shop::bindery {

namespace {

// A static inside the function is built on first use, whatever the start-up order of other source
// files.
std::function<void(const std::string&)>& test_hand_over() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

}  // namespace

std::string section_owner(int code) { return std::string(estimating::haskiro_section_owner(code)); }

void leave_to(const std::string& program) {
  close_all_files();
  if (test_hand_over()) {
    test_hand_over()(program);
    std::abort();  // the test's hand-over must not come back
  }
  hand_over(program);
}

void chain_to_section_owner(RecordFile& work_file, int code) {
  estimating::store_selection_code(work_file, code);
  leave_to(section_owner(code));
}

void chain_to_calculation(RecordFile& work_file) {
  estimating::mark_for_calculation(work_file);
  leave_to("VOSKA");
}

void set_hand_over_for_tests(std::function<void(const std::string&)> hand_over) {
  test_hand_over() = std::move(hand_over);
}

}  // namespace shop::bindery
