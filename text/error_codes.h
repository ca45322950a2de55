// The numbers of the programs' errors.
//
// Every failure of the three programs has a number of the programs' error tables, which the one
// error handler of each program maps to its message; the host layer turns its own failures into
// them (host/run_error.h carries them to the handler).
#ifndef TEXT_ERROR_CODES_H_
#define TEXT_ERROR_CODES_H_

namespace bbs {

enum class ErrorCode : int {
  OutOfData = 4,
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  OutOfStringSpace = 14,
  StringFormulaTooComplex = 16,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  FileNotFound = 53,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  PathFileAccessError = 75,
  PathNotFound = 76,
  // A failure that has no number of its own ("any other" in the error tables).
  UnexpectedError = 255,
};

// The number of an error, as the error tables count it and as a message shows it.
constexpr int ErrorNumber(ErrorCode code) { return static_cast<int>(code); }

}  // namespace bbs

#endif  // TEXT_ERROR_CODES_H_
