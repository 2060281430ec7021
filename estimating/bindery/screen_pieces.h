#pragma once
// What the bindery program's screens share beyond the kit's forms: the press-stock header at
// the top of every bindery, miscellaneous and overtime screen, the hint of its first runs through
// an operation's items, and the meanings of the keys that end an entry at its prompts.
#include "common/forms/prompt_line.h"
#include "common/frame/field_editor.h"
#include "estimating/bindery/bindery_work_file.h"

namespace shop::haskiro {

using bindery::PartHeader;

// Clears the screen in the normal colours and draws the part's press-stock header on rows 1 to 4.
void show_press_stock_header(int part, const PartHeader& header);

// While the items of an operation or the miscellaneous lines are taken in order.
constexpr forms::Prompt kRunHint{"<ENTER>=NO CHANGE, <F9>=END ENTRIES THIS SECTION",
                                 forms::kPromptRow, 20};

// How an entry at a prompt ended: ESC and F5 have meanings of their own; every other ending key
// counts as ENTER with what was typed.
enum class PromptEnd { kEsc, kPrevious, kText };
PromptEnd prompt_end(const FieldEntry& entry);

// Whether an entry ended with F9 (end the entries of this section).
bool ended_by_f9(const FieldEntry& entry);

}  // namespace shop::haskiro
