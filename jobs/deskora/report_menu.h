#pragma once
// The job status menu of ten reports and the selection prompts of choices 6 to 10.
#include <optional>

#include "jobs/deskora/report_selection.h"

namespace shop::deskora {

// Shows the menu and takes a choice, the menu again after anything but 1 to 10; nullopt for ESC.
std::optional<int> ask_menu_choice();

enum class SelectionAnswer { kEscaped, kView, kPrint };

// Takes the values of the selection's choice (6 to 10), each prompt on a cleared screen. A due
// date shorter than six characters is asked again. Choice 6 then asks whether to view the
// customer's parts on the screen ("V") or print them (anything else). ESC at any prompt: kEscaped.
SelectionAnswer ask_selection(ReportSelection& selection);

}  // namespace shop::deskora
