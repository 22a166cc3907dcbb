// Run-time checks for a checker's own data: an index outside its array's bounds ends the run
// with run-time error 201 at the place of the access, before anything is read or written.
#pragma once

#include <cstddef>

namespace kalvrin {

// Ends the run with run-time error 201; the location reported is the caller's.
[[noreturn, gnu::noinline]] void RangeError();

// An array indexed Low..High, as the task describes its data, whose every index is checked.
template <typename T, int Low, int High>
class CheckedArray {
  static_assert(Low <= High);

 public:
  [[gnu::always_inline]] T& operator[](int index) {
    if (index < Low || index > High) RangeError();
    return items_[static_cast<std::size_t>(index - Low)];
  }

 private:
  T items_[High - Low + 1] = {};
};

}  // namespace kalvrin
