#include "common/frame/program_id.h"

#include <array>

namespace shop {

std::string_view program_name_of(ProgramId id) {
  static constexpr std::array<std::string_view, kProgramCount> kNames = {
      "VOMIREK", "ORTELAN", "HASKIRO", "ACTUAL",   "DESKORA",  "MIRANOK",  "KORVINE",
      "PELTRA",  "LUNDARI", "FENDRIMA", "TALVERO", "QUENTARO", "BRISALON"};
  return kNames[static_cast<int>(id)];
}

}  // namespace shop

#include "common/frame/current_program.h"
#include "common/runtime/runtime.h"

namespace shop {

ProgramId current_program() { return runtime().program; }
void set_current_program(ProgramId id) { runtime().program = id; }

}  // namespace shop
