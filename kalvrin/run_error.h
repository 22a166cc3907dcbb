// Run-time errors: the end of a run whose own check has failed, outside every verdict. One line
// goes to the standard output, "Runtime error NNN at XXXX:XXXX.", and the error's number becomes
// the exit status.
#pragma once

#include <cstdint>

namespace kalvrin {

// The numbers of the run-time errors that the library can raise.
enum RunErrorCode : std::uint8_t {
  kDivisionByZero = 200,
  kRangeCheck = 201,
  kStackOverflow = 202,
  kRealOverflow = 205,
  kInvalidRealOperation = 207,
  kIntegerOverflow = 215,
};

// Ends the run with run-time error `code`, reported at `place`: a code address of the program
// that identifies the failing check.
[[noreturn]] void RunError(RunErrorCode code, const void* place);

// Run-time error 201 at `place`.
[[noreturn]] inline void RangeError(const void* place) {
  RunError(kRangeCheck, place);
}

}  // namespace kalvrin
