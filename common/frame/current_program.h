#pragma once
// Which of the thirteen programs this process is (kept in the runtime, runtime.h). program_startup sets it; the shared routines
// (field editor, screen title, error trap) look up their variant by it.
#include "common/frame/program_id.h"

namespace shop {

ProgramId current_program();
void set_current_program(ProgramId id);

}  // namespace shop
