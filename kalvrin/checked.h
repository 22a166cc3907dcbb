// Run-time checks for a checker's own data: an index outside its array's bounds ends the run
// with run-time error 201 at the place of the access, before anything is read or written.
//
// CheckedArray holds its items in itself, where it is declared: a global one in the program's
// data, a local one on the stack, whose limit (8 MiB by default, often less under a judge) a large
// local array exhausts, ending the run in run-time error 202. CheckedHeapArray, sized at run time,
// holds its items on the heap wherever it is declared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

// An array indexed low..high, bounds known only at run time (such as a count read from the
// input), whose every index is checked as CheckedArray's is. Its items, value-initialised, live
// on the heap: a failed allocation throws std::bad_alloc, which ends the run as a checker
// failure. Bounds with high < low - 1 are a range error of the construction itself; high == low
// - 1 makes an empty array.
template <typename T>
class CheckedHeapArray {
 public:
  [[gnu::always_inline]] CheckedHeapArray(std::int64_t low, std::int64_t high)
      : low_(low), high_(high), items_(new T[Size(low, high)]()) {}

  [[gnu::always_inline]] T& operator[](std::int64_t index) {
    return items_[Offset(index, low_, high_)];
  }
  [[gnu::always_inline]] const T& operator[](std::int64_t index) const {
    return items_[Offset(index, low_, high_)];
  }

  std::int64_t Low() const { return low_; }
  std::int64_t High() const { return high_; }

 private:
  // Out of line for the same reason as CheckedArray's: each access reports its own location.
  [[gnu::noinline]] static std::size_t Offset(std::int64_t index, std::int64_t low,
                                              std::int64_t high) {
    if (index < low || index > high) RangeError(__builtin_return_address(0));
    return static_cast<std::size_t>(index - low);
  }
  [[gnu::noinline]] static std::size_t Size(std::int64_t low, std::int64_t high) {
    // high < low tells low - 1 apart only where low - 1 exists.
    if (high < low && high != low - 1) RangeError(__builtin_return_address(0));
    // Counted in unsigned arithmetic, which cannot overflow: a count beyond memory throws.
    return static_cast<std::size_t>(static_cast<std::uint64_t>(high) -
                                    static_cast<std::uint64_t>(low) + 1);
  }

  std::int64_t low_;
  std::int64_t high_;
  std::unique_ptr<T[]> items_;
};

}  // namespace kalvrin
