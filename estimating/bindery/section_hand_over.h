#pragma once
// How the bindery program leaves: to the program that owns a section (the code stored in
// record 1 first), to the calculation (record 1 marked "*" first), or to a menu or the estimate
// start (nothing written). Every way out closes all files first.
#include <functional>
#include <string>

#include "common/records/record_file.h"

namespace shop::bindery {

// The program that owns a selection code handed on by the bindery program: "ORTELAN" for -1
// and 0 to 3, "VEK" for every other code (4 to 7, 11, and the negative codes such as -7).
std::string section_owner(int code);

// Stores the code in record 1 (bytes 218-219), closes all files and hands over to
// section_owner(code). Does not return.
[[noreturn]] void chain_to_section_owner(RecordFile& work_file, int code);

// Marks record 1 with "*" (bytes 218-219 untouched), closes all files and hands over to
// "VOSKA". Does not return.
[[noreturn]] void chain_to_calculation(RecordFile& work_file);

// Closes all files and hands over to the program. Does not return.
[[noreturn]] void leave_to(const std::string& program);

// Tests replace the hand-over: the function gets the target's name after all files are closed
// and must not return (it throws). An empty function restores the real hand-over.
void set_hand_over_for_tests(std::function<void(const std::string&)> hand_over);

}  // namespace shop::bindery
