#pragma once
// A message that stands for a moment before the program goes on ("JOB NOT FOUND", "NOT ALL SHOP
// PARAMETERS CREATED, RETURNING TO MENU"): the screen is shown with it before the pause, so the
// user sees it on a terminal, and under a key script it goes to SHOP_SCREENS, taking no time.
#include <string_view>

namespace shop::forms {

// The screen cleared in the normal colours, the message at (row, column), then the pause.
void show_message(int row, int column, std::string_view message, double seconds);

// The message printed over what the screen holds, then the pause.
void show_message_over(int row, int column, std::string_view message, double seconds);

}  // namespace shop::forms
