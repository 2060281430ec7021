// HASKIRO: the estimate's bindery, extra charges and overtime sections.
#include "common/frame/program_id.h"
#include "common/frame/startup.h"
#include "estimating/bindery/haskiro_session.h"

int main() {
  shop::run_program(shop::ProgramId::kHaskiro, [] {
    shop::bindery::HaskiroSession session;
    session.run();
  });
}
