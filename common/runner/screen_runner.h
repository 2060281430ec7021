#pragma once
// The screen runner: how a program of the suite is written. A program is a table of screens and
// a start that gives the first one. Each screen is a function that draws, reads its entries and
// returns the screen that comes next; leaving the program (a hand-over) does not return. The
// runner runs the opening of the program's row in the variant table (program_startup), then
// the start and every screen under the error trap: a printer prompt answered "A" and the disk
// message box resume at the screen the program's table names for the variant's continuation
// (a continuation without a row hands over to the menu program, as the error trap does).
//
//   namespace shop::example {
//   enum class Place { kMenu, kDetail };
//   struct Session { ... };             // what the program holds from screen to screen
//   Place start(Session&);              // its own start after the opening
//   Place menu(Session&);               // a screen
//   Place detail(Session&);
//   constexpr ScreenRow<Session, Place> kScreens[] = {
//       {Place::kMenu, 200, menu},       // step 200 is the "IN LINE" number while it runs
//       {Place::kDetail, 300, detail},
//   };
//   constexpr ResumeRow<Place> kResume[] = {{Continuation::kMainMenu, Place::kMenu}};
//   constexpr ProgramScreens<Session, Place> kProgram{ProgramId::kFendrima, 100, start,
//                                                     kScreens, kResume};
//   }  // namespace shop::example
//
//   int main() { shop::run_program(shop::example::kProgram); }
#include <optional>
#include <span>

#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/frame/program_id.h"
#include "common/frame/program_variants.h"
#include "common/frame/startup.h"

namespace shop {

template <class Session, class Place>
struct ScreenRow {
  Place place;
  int step;  // set before the screen runs (0: the screen sets its own)
  Place (*run)(Session&);
};

// Where the program goes on after the error trap resumes it.
template <class Place>
struct ResumeRow {
  Continuation continuation;
  Place place;
};

template <class Session, class Place>
struct ProgramScreens {
  ProgramId program;
  int start_step;  // the step of the opening and of the start
  Place (*start)(Session&);
  std::span<const ScreenRow<Session, Place>> screens;
  std::span<const ResumeRow<Place>> resume = {};
};

namespace runner_detail {
[[noreturn]] void no_screen_for(int place);
}  // namespace runner_detail

// Runs the program's screens with the session, from the start, for as long as they return.
template <class Session, class Place>
[[noreturn]] void run_screens(const ProgramScreens<Session, Place>& program, Session& session) {
  Place place{};
  const auto under_trap = [&](auto&& screen) {
    const std::optional<Continuation> resumed = run_guarded([&] { place = screen(); });
    if (!resumed) return;
    for (const ResumeRow<Place>& row : program.resume) {
      if (row.continuation == *resumed) {
        place = row.place;
        return;
      }
    }
    hand_over_to_menu();
  };
  set_step(program.start_step);
  under_trap([&] { return program.start(session); });
  for (;;) {
    const ScreenRow<Session, Place>* current = nullptr;
    for (const ScreenRow<Session, Place>& row : program.screens) {
      if (row.place == place) current = &row;
    }
    if (!current) runner_detail::no_screen_for(static_cast<int>(place));
    under_trap([&] {
      if (current->step != 0) set_step(current->step);
      return current->run(session);
    });
  }
}

// The whole life of a program: the block, the opening, then its screens. Does not return.
template <class Session, class Place>
[[noreturn]] void run_program(const ProgramScreens<Session, Place>& program) {
  set_step(program.start_step);
  run_program(program.program, [&program] {
    Session session;
    run_screens(program, session);
  });
}

}  // namespace shop
