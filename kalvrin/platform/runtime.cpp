// How a run ends outside the verdicts: the process's exit, run-time errors (a failed range
// check, a trapped real overflow, an exhausted stack) and the keyboard break.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "kalvrin/platform/arch.h"
#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/run_error.h"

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

RunErrorCode RunErrorFor(int fpe_code) {
  switch (fpe_code) {
    case FPE_FLTOVF:
      return kRealOverflow;
    case FPE_FLTDIV:
    case FPE_INTDIV:
      return kDivisionByZero;
    case FPE_INTOVF:
      return kIntegerOverflow;
    default:
      return kInvalidRealOperation;
  }
}

// Writes `value` as `count` digits in `base`, with leading zeros and upper-case letters.
void PutDigits(char* at, int count, std::uint32_t value, std::uint32_t base) {
  for (int k = count - 1; k >= 0; --k, value /= base) at[k] = "0123456789ABCDEF"[value % base];
}

// The code address relative to where the executable is loaded, so that the same check gives the
// same location from run to run; 0 where the address is unknown.
std::uint32_t LocationOf(const void* address) {
  if (address == nullptr) return 0;
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address) -
                                    reinterpret_cast<std::uintptr_t>(__ehdr_start));
}

void OnFloatingPointTrap(int, siginfo_t* info, void* context) {
  RunError(RunErrorFor(info->si_code), ProgramCounter(*static_cast<const ucontext_t*>(context)));
}

void OnKeyboardBreak(int, siginfo_t*, void*) {
  if (console_busy) WriteFully(2, "^C\n", 3);
  ::_exit(255);
}

// An address above every fault of an exhausted stack: the boot's own frame.
std::uintptr_t stack_top = 0;
// A frame being built is written from just below the stack pointer (a call, a push, the red
// zone below it); some compilers probe a few pages ahead of it. Further below, a fault is the
// program's own.
constexpr std::uintptr_t kBelowStackPointer = 64 * 1024;
// What a fault that is not the stack's did before: death by the signal, or a sanitizer's report.
struct sigaction program_fault_action {};

// A fault of the stack itself, as it grows past its limit: between the stack pointer, or just
// below it, and the top. The limit itself is not asked for, since an emulator's guest stack
// ignores the limit that the process is given. A fault sent by another process is none.
bool IsStackExhaustion(const siginfo_t& info, const void* stack_pointer) {
  if (info.si_code <= 0 || stack_pointer == nullptr) return false;
  const auto fault = reinterpret_cast<std::uintptr_t>(info.si_addr);
  return fault < stack_top &&
         fault + kBelowStackPointer >= reinterpret_cast<std::uintptr_t>(stack_pointer);
}

void OnSegmentationFault(int, siginfo_t* info, void* context) {
  const auto& machine = *static_cast<const ucontext_t*>(context);
  // Reported at the routine that was running, whichever of its instructions met the limit: the
  // kernel places the stack at a random offset, so where the limit falls within a frame
  // changes from run to run.
  if (IsStackExhaustion(*info, StackPointer(machine))) {
    RunError(kStackOverflow, RoutineHolding(ProgramCounter(machine)));
  }
  // Any other fault comes again as the instruction runs once more, and ends the run as it would
  // have without this handler.
  ::sigaction(SIGSEGV, &program_fault_action, nullptr);
}

// The handlers run on a stack of their own: an exhausted stack has no room left for them. In
// static storage, which cannot fail to be there, and whose untouched pages cost no memory.
void UseAlternateStack() {
  alignas(16) static char alternate_stack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  ::sigaltstack(&stack, nullptr);
}

void Handle(int signal, void (*handler)(int, siginfo_t*, void*), struct sigaction* previous) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  action.sa_sigaction = handler;
  ::sigaction(signal, &action, previous);
}

}  // namespace

void PrepareSignals(const void* top) {
  stack_top = reinterpret_cast<std::uintptr_t>(top);
  UseAlternateStack();
  Handle(SIGINT, OnKeyboardBreak, nullptr);
  Handle(SIGFPE, OnFloatingPointTrap, nullptr);
  Handle(SIGSEGV, OnSegmentationFault, &program_fault_action);
  // A judging system that stops reading the console must not end the run before its verdict,
  // and a file-size limit makes a write fail like any other rather than end the run unreported.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

void PrepareProcess(int argc, char** argv, const void* top) {
  KeepCommandLine(argc, argv);
  PrepareFloatingPoint();
  PrepareSignals(top);
}

void Exit(std::uint8_t status) {
  ::_exit(status);
}

// Formatted by hand: it may run inside a signal handler, where no stdio function is safe.
void RunError(std::uint8_t code, const void* address) {
  const std::uint32_t offset = LocationOf(address);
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
