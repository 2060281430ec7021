#pragma once
// NUVELTAS, the estimate start: a fresh estimate of one part in the work file, code 0, and on to
// the estimate menu program, which begins with the job description.
namespace shop::standins::nuveltas {

// The stand-in's body, run in its frame (standin_frame.h). Hands over; does not return.
[[noreturn]] void run();

}  // namespace shop::standins::nuveltas
