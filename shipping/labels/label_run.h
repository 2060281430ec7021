#pragma once
// A print run of box labels: every carton of every job with a quantity shipped, to the output
// channel the user chose.
#include "shipping/labels/box_label.h"
#include "shipping/labels/quentaro_program.h"

namespace shop::quentaro {

// Writes the label's 42 lines to the channel with the page breaks inside a label (none on the
// printer or in a file; on the screen a pause after line 23). False when ESC at a pause stops
// the printing.
bool print_box_label(const BoxLabel& label, pcf::OutputChannel& channel);

// The output dialog, then the labels: on the screen in light grey on black, on the printer or
// in a file after printer_normal_a and printer_normal_b. For each job whose quantity shipped
// is not 0, in list order: its full cartons and the rest, each label followed by the carton
// pause (on the screen "Press Any Key to Continue, <ESC>=Exit"; ESC ends the run). A job with a
// quantity shipped and no count per carton is skipped with a message. Returns to the menu when
// the dialog is left with ESC.
void print_labels(Session& session, LabelOption option);

}  // namespace shop::quentaro
