// The C++ run-time's side of an exception that leaves main(), reached without the exception
// machinery itself. A catch to read what(), or a plain call of std::set_terminate, would link all
// of it into every checker, and its pool is allocated at every start, also in a checker that
// never throws. Instead, in a static program, the run-time's own variable for the handler is
// defined here with the library's handler in it: a checker that throws links the machinery,
// finds the variable already there and leaves out the run-time's default, and one that never
// throws links nothing of it. Where the run-time is a shared library, it reads its own copy of
// the variable, and the handler is set in it at start-up.
//
// This is the GNU run-time's (libstdc++, which GCC and Clang use on Linux), its exceptions laid
// out as the Itanium C++ ABI says.
#include <cxxabi.h>
#include <unwind.h>

#include <cstdint>
#include <exception>
#include <typeinfo>

#include "kalvrin/platform/platform.h"
#include "kalvrin/run_end.h"

// The handler that std::terminate calls, which the run-time reads at every throw.
namespace __cxxabiv1 {
std::terminate_handler __terminate_handler = kalvrin::EndWithUncaughtException;
}  // namespace __cxxabiv1

// Referred to weakly: present exactly where the run-time's terminate code is linked, which a
// static program that never throws does not need.
namespace std {
[[gnu::weak]] terminate_handler get_terminate() noexcept;
[[gnu::weak]] terminate_handler set_terminate(terminate_handler) noexcept;
}  // namespace std

namespace kalvrin::platform {
namespace {

// The header in front of every thrown object (the ABI's __cxa_exception); the object follows it.
// A rethrown exception_ptr has a header of the same size whose first word points to the object.
struct ThrownHeader {
  std::type_info* type;
  void (*destructor)(void*);
  void (*unexpected_handler)();
  std::terminate_handler terminate_handler;
  ThrownHeader* next;
  int handler_count;
  int handler_switch_value;
  const unsigned char* action_record;
  const unsigned char* language_specific_data;
  std::uintptr_t catch_temp;
  void* adjusted_pointer;
  _Unwind_Exception unwind_header;
};

// The run-time's per-thread record (the ABI's __cxa_eh_globals): the exceptions being handled,
// the latest first. The one that leaves main() is among them by the time the handler runs.
struct HandledExceptions {
  ThrownHeader* latest;
  unsigned int uncaught;
};

// "GNUCC++" and a last byte of 1 for a rethrown exception_ptr, 0 for a thrown object.
constexpr std::uint64_t kGnuClass = 0x474E5543432B2B00;
constexpr std::uint64_t kDependent = 1;

}  // namespace

void HandleUncaughtExceptions() {
  if (&std::get_terminate == nullptr) return;  // nothing can throw
  if (std::get_terminate() != kalvrin::EndWithUncaughtException) {
    std::set_terminate(kalvrin::EndWithUncaughtException);
  }
}

const char* UncaughtExceptionText() {
  const ThrownHeader* header =
      reinterpret_cast<const HandledExceptions*>(abi::__cxa_get_globals())->latest;
  if (header == nullptr || (header->unwind_header.exception_class & ~kDependent) != kGnuClass) {
    return nullptr;
  }
  void* object = header->unwind_header.exception_class == (kGnuClass | kDependent)
                     ? *reinterpret_cast<void* const*>(header)
                     : const_cast<ThrownHeader*>(header + 1);
  const ThrownHeader& primary = reinterpret_cast<const ThrownHeader*>(object)[-1];
  // The test that a catch of std::exception would make, and the pointer it would adjust.
  if (!typeid(std::exception).__do_catch(primary.type, &object, 1)) return nullptr;
  return static_cast<const std::exception*>(object)->what();
}

}  // namespace kalvrin::platform
