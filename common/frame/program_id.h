#pragma once
// The thirteen programs of the suite. Every routine that differs between programs (start-up,
// field editor, error trap, screen title) keeps its differences in a table indexed by this id.
#include <string_view>

namespace shop {

enum class ProgramId {
  kVomirek,   // key sorter
  kOrtelan,   // estimate menu
  kHaskiro,   // bindery
  kActual,    // actual hours
  kDeskora,   // job status
  kMiranok,   // job activity
  kKorvine,   // job costing
  kPeltra,    // scheduler
  kLundari,   // maintenance
  kFendrima,  // quote look-up
  kTalvero,   // history look-up
  kQuentaro,  // box labels
  kBrisalon,  // packing slips
};

constexpr int kProgramCount = 13;

// The name under which the program runs, hands over and reports errors ("ORTELAN" ...).
std::string_view program_name_of(ProgramId id);

}  // namespace shop
