#pragma once
// The head of the screens that carry the program's own title instead of the screen title
// (ACTUAL's "ACTUAL HOURS", the job status and activity reports, the shipping documents): the
// screen cleared, the title on row 1, the firm's heading centred on row 2 and, where the
// program draws one, a rule of 79 characters on row 3.
#include <string_view>

namespace shop::forms {

// rule: the character of row 3's rule, or 0 for none. The cursor ends at the start of row 4
// (row 3 without a rule).
void show_program_title(std::string_view title, int title_column, char rule);

}  // namespace shop::forms
