// Run-time checks for a checker's own data: an index outside its array's bounds ends the run
// with run-time error 201 at the place of the access, before anything is read or written.
#pragma once

#include <cstddef>

#include "kalvrin/run_error.h"

namespace kalvrin {

// An array indexed Low..High, as the task describes its data, whose every index is checked.
template <typename T, int Low, int High>
class CheckedArray {
  static_assert(Low <= High);

 public:
  // Inlined in every build type, so that the check's address is the caller's own.
  [[gnu::always_inline]] T& operator[](int index) { return items_[Offset(index)]; }

 private:
  // Out of line on purpose: its return address is the access that failed, so that each
  // access reports a location of its own, which no optimisation can merge with another's.
  [[gnu::noinline]] static std::size_t Offset(int index) {
    if (index < Low || index > High) RangeError(__builtin_return_address(0));
    return static_cast<std::size_t>(index - Low);
  }

  T items_[High - Low + 1] = {};
};

}  // namespace kalvrin
