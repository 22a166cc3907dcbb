// REAL computed by the x87 unit itself: a thin wrapper around long double that allows exactly the
// operations of the software REAL, so that a checker which builds here builds everywhere.
//
// The unit runs with precision control at 64 bits and round to nearest, and traps overflow,
// division by zero and invalid operations (set at start-up): the trap ends the run with the
// run-time error, at the instruction that raised it. Operations are inlined into their callers
// in every build type, so that the trap's address is the caller's own.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "kalvrin/real/extended.h"

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::is_iec559,
              "the hardware REAL needs long double in the x87 80-bit extended format");

namespace kalvrin {

class HardwareReal {
 public:
  constexpr HardwareReal() = default;
  // Integers convert exactly: every one of up to 64 bits fits the significand.
  template <std::integral I>
  constexpr HardwareReal(I value) : value_(static_cast<long double>(value)) {}  // NOLINT
  // Constants written in the source, such as 0.5 or 1e-5L; a variable of a floating-point type
  // does not convert, since another platform would round it differently.
  consteval HardwareReal(double constant) : value_(Finite(constant)) {}       // NOLINT
  consteval HardwareReal(long double constant) : value_(Finite(constant)) {}  // NOLINT

  // The value of the given fields: the sign, the biased exponent (0 for zero and subnormal
  // values) and the significand with its explicit integer bit.
  static HardwareReal FromBits(bool negative, std::uint16_t biased_exponent,
                               std::uint64_t significand) {
    HardwareReal r;
    extended::Store(
        {.significand = significand, .biased_exponent = biased_exponent, .negative = negative},
        &r.value_);
    return r;
  }
  // Read from the value's bytes in memory, never through the unit's registers.
  bool negative() const { return extended::Load(&value_).negative; }
  std::uint16_t biased_exponent() const { return extended::Load(&value_).biased_exponent; }
  std::uint64_t significand() const { return extended::Load(&value_).significand; }

  [[gnu::always_inline]] friend HardwareReal operator+(HardwareReal a, HardwareReal b) {
    return Of(a.value_ + b.value_);
  }
  [[gnu::always_inline]] friend HardwareReal operator-(HardwareReal a, HardwareReal b) {
    return Of(a.value_ - b.value_);
  }
  [[gnu::always_inline]] friend HardwareReal operator*(HardwareReal a, HardwareReal b) {
    return Of(a.value_ * b.value_);
  }
  [[gnu::always_inline]] friend HardwareReal operator/(HardwareReal a, HardwareReal b) {
    return Of(a.value_ / b.value_);
  }
  [[gnu::always_inline]] friend constexpr HardwareReal operator-(HardwareReal a) {
    return Of(-a.value_);
  }
  [[gnu::always_inline]] HardwareReal& operator+=(HardwareReal b) { return *this = *this + b; }
  [[gnu::always_inline]] HardwareReal& operator-=(HardwareReal b) { return *this = *this - b; }
  [[gnu::always_inline]] HardwareReal& operator*=(HardwareReal b) { return *this = *this * b; }
  [[gnu::always_inline]] HardwareReal& operator/=(HardwareReal b) { return *this = *this / b; }

  [[gnu::always_inline]] friend constexpr HardwareReal fabs(HardwareReal a) {
    return Of(__builtin_fabsl(a.value_));
  }
  // The instruction itself: a call of the C library's sqrtl would set errno instead of trapping.
  [[gnu::always_inline]] friend HardwareReal sqrt(HardwareReal a) {
    asm("fsqrt" : "+t"(a.value_));
    return a;
  }

  friend constexpr bool operator==(HardwareReal a, HardwareReal b) { return a.value_ == b.value_; }
  friend constexpr bool operator!=(HardwareReal a, HardwareReal b) { return a.value_ != b.value_; }
  friend constexpr bool operator<(HardwareReal a, HardwareReal b) { return a.value_ < b.value_; }
  friend constexpr bool operator<=(HardwareReal a, HardwareReal b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>(HardwareReal a, HardwareReal b) { return a.value_ > b.value_; }
  friend constexpr bool operator>=(HardwareReal a, HardwareReal b) { return a.value_ >= b.value_; }

 private:
  // No REAL is ever infinite or undefined, a constant no more than a result.
  static consteval long double Finite(long double constant) {
    constexpr long double kMax = std::numeric_limits<long double>::max();
    if (!(constant >= -kMax && constant <= kMax)) throw "a REAL constant must be a finite number";
    return constant;
  }
  static constexpr HardwareReal Of(long double v) {
    HardwareReal r;
    r.value_ = v;
    return r;
  }
  long double value_ = 0;
};

}  // namespace kalvrin
