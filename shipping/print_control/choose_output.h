#pragma once
// The output dialog of the print-control module: in the window "Output Information" the user
// chooses <P>rinter, <C>onsole or <F>ile (and for a file types its name), F1 starts, ESC
// leaves without printing.
#include "shipping/print_control/output_channel.h"

namespace shop::pcf {

// Forgets all windows, clears the screen and runs the dialog. The letter field takes P, C or F
// (a letter ends it at once; ENTER and a letter keep the dialog on the letter; Tab or PgDn go
// to the file name when the letter is F). The file name field shows the device chosen so far
// ("LPT1:" at first); Shift+Tab or PgUp go back to the letter. F1 opens the channel on the
// device (an empty name is "LPT1:"): a file that exists already is overwritten only after the
// user says "Yes" to it, otherwise the dialog goes on at the file name. True when the channel
// is open; false after ESC, with nothing opened and no set-up text sent.
bool choose_output(OutputChannel& channel);

}  // namespace shop::pcf
