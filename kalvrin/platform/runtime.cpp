// How a run ends outside the verdicts: the process's exit, run-time errors (a failed range
// check, a trapped real overflow) and the keyboard break.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kalvrin/platform/arch.h"
#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/run_error.h"

// Where the executable is loaded: locations are reported relative to it, so that the same
// fault gives the same location from run to run.
extern "C" const char __ehdr_start[];  // NOLINT(bugprone-reserved-identifier)

namespace kalvrin::platform {

volatile std::sig_atomic_t console_busy = 0;

bool WriteFully(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

namespace {

std::uint8_t RunErrorFor(int fpe_code) {
  switch (fpe_code) {
    case FPE_FLTOVF:
      return kRealOverflow;
    case FPE_FLTDIV:
    case FPE_INTDIV:
      return kDivisionByZero;
    case FPE_INTOVF:
      return 215;
    default:
      return kInvalidRealOperation;
  }
}

// Writes `value` as `count` digits in `base`, with leading zeros and upper-case letters.
void PutDigits(char* at, int count, std::uint32_t value, std::uint32_t base) {
  for (int k = count - 1; k >= 0; --k, value /= base) at[k] = "0123456789ABCDEF"[value % base];
}

void OnFloatingPointTrap(int, siginfo_t* info, void* context) {
  RunError(RunErrorFor(info->si_code), ProgramCounter(*static_cast<const ucontext_t*>(context)));
}

void OnKeyboardBreak(int) {
  if (console_busy) WriteFully(2, "^C\n", 3);
  ::_exit(255);
}

}  // namespace

void PrepareSignals() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnKeyboardBreak;
  ::sigaction(SIGINT, &action, nullptr);

  action.sa_flags = SA_SIGINFO;
  action.sa_sigaction = OnFloatingPointTrap;
  ::sigaction(SIGFPE, &action, nullptr);

  // A judging system that stops reading the console must not end the run before its verdict.
  ::signal(SIGPIPE, SIG_IGN);
}

void PrepareProcess() {
  PrepareFloatingPoint();
  PrepareSignals();
}

void Exit(std::uint8_t status) {
  ::_exit(status);
}

// Formatted by hand: it may run inside a signal handler, where no stdio function is safe.
void RunError(std::uint8_t code, const void* address) {
  const auto offset = static_cast<std::uint32_t>(static_cast<const char*>(address) - __ehdr_start);
  char line[] = "Runtime error NNN at XXXX:XXXX.\r\n";
  PutDigits(line + 14, 3, code, 10);
  PutDigits(line + 21, 4, offset >> 16, 16);
  PutDigits(line + 26, 4, offset & 0xFFFF, 16);
  WriteStandardOutput({line, sizeof line - 1});
  ::_exit(code);
}

}  // namespace kalvrin::platform

namespace kalvrin {

void RunError(RunErrorCode code, const void* place) {
  platform::RunError(code, place);
}

}  // namespace kalvrin
