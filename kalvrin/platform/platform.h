// The library's only way to the operating system: the command line, the console, files, the
// end of the process, run-time errors and the floating-point unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"

namespace kalvrin::platform {

// --- process ---

// Prepares the floating-point unit, the console and the keyboard break; runs before anything
// else of the library.
void PrepareProcess();
[[noreturn]] void Exit(std::uint8_t status);
// Ends the run with a run-time error: one line on the standard output and the error's number
// as the exit status. `address` is the code address of the failing check.
[[noreturn]] void RunError(std::uint8_t code, const void* address);

// --- command line ---

int ParamCount();
// The argument at `position` (1-based), cut to 255 bytes; empty when there is none.
TString ParamStr(int position);

// --- console (the screen, never the standard output) ---

// Sets the foreground colour, a number of the 16-colour PC palette.
void SetColor(unsigned color);
void Write(const TString& text);
void WriteLineEnd();
void Tone(unsigned frequency, unsigned milliseconds);

// --- the result file ---

// A text file created for writing. Like every file operation of the library, its operations
// record their outcome in a status that the caller reads afterwards; after a failure the
// following writes are skipped, so the first failure is the one reported.
class ResultFile {
 public:
  void Create(std::string_view name);
  void Write(std::string_view text);
  void WriteDecimal(unsigned value);
  void WriteLineEnd();
  void Close();
  // The status of the last operations, 0 when all went well; reading it resets it.
  int TakeStatus();

 private:
  void Flush();

  int descriptor_ = -1;
  int status_ = 0;
  std::size_t used_ = 0;
  char buffer_[1024] = {};
};

}  // namespace kalvrin::platform
