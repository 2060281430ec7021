#pragma once
// The suite's one error type. Every failed operation (a file that cannot be opened, a value that
// cannot be stored, a printer fault) throws a ShopError carrying the suite's error number and the
// failing step; each program's top level catches it and runs its error trap.
#include <stdexcept>
#include <string>
#include <string_view>

namespace shop {

// The error numbers the suite's programs test, as the original run-time numbered them.
namespace err {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;             // a value that does not fit its field
constexpr int kPrinterTimeout = 24;
constexpr int kPrinterFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kInternalError = 51;       // a fault of the program itself, not of a file
constexpr int kBadFileNameOrNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kDeviceIoError = 57;
constexpr int kDiskFull = 61;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;    // file held by another program ("LOCKED file")
constexpr int kDiskNotReady = 71;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
}  // namespace err

// The step a program is at, shown as the "IN LINE" number of the error report. Programs set it
// at the start of each screen or stage (see current_step below); the runtime never changes it.
int current_step();
void set_step(int step);

class ShopError : public std::runtime_error {
 public:
  // Captures current_step() at the point of the throw.
  ShopError(int number, std::string what);
  ShopError(int number, int step, std::string what);

  int number() const { return number_; }
  int step() const { return step_; }

 private:
  int number_;
  int step_;
};

// True for the errors the printer port gives: time-out 24, fault 25, out of paper 27 and device
// unavailable 68.
bool is_printer_error(int number);

// Maps an errno value from a failed system call to the suite's error number:
// ENOENT 53, EACCES/EPERM/EAGAIN/EROFS/ETXTBSY 70, ENOMEDIUM 71, ENXIO/ENODEV 68, EIO 57,
// ENOSPC/EDQUOT/EFBIG 61, ENOTDIR 76, ENAMETOOLONG 64, EMFILE/ENFILE 67, anything else 75.
int error_number_from_errno(int errno_value);

// The number for a failed open, create, delete or rename of `path`: as error_number_from_errno,
// except that a name that is missing because its directory is missing (ENOENT with no directory
// of that name) is path not found (76), not file not found (53).
int error_number_for_path(int errno_value, std::string_view path);

}  // namespace shop
