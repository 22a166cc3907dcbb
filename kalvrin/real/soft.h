// REAL computed in software: the x87 80-bit extended format bit for bit on any processor, with
// exactly the operations of the hardware REAL, so that a checker which builds here builds there.
//
// Each operation is rounded by itself to nearest, ties to even, to the 64-bit significand, with
// gradual underflow, as the x87 unit does with precision control at 64 bits. No processor traps
// here: each operation tests its own outcome, and an overflow, a division by zero or an invalid
// operation ends the run with the run-time error at the operation's place in the caller's code.
//
// The arithmetic itself (namespace soft) returns a result together with the exception that it
// raises, so that it can be tested without ending the run; only the operators of SoftReal turn
// an exception into a run-time error.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "kalvrin/real/extended.h"

namespace kalvrin {
namespace soft {

using extended::Fields;
using extended::Result;

// The operations, correctly rounded. Operands are the fields of finite values in the form the
// x87 unit gives them (a normal value has its integer bit set, a subnormal one has not). An
// exception comes back with the value the x87 unit gives when it is masked; no REAL ever holds
// such a value, since the operators end the run instead.
Result Add(Fields a, Fields b);
Result Subtract(Fields a, Fields b);
Result Multiply(Fields a, Fields b);
Result Divide(Fields a, Fields b);
Result SquareRoot(Fields a);

constexpr Fields FieldsOfMagnitude(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return {};
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, static_cast<std::uint16_t>(extended::kBias + 63 - shift), negative};
}

// Exact: every integer of up to 64 bits fits the significand.
template <std::integral I>
constexpr Fields FieldsOfInteger(I value) {
  if constexpr (std::is_signed_v<I>) {
    const auto bits = static_cast<std::uint64_t>(value);  // two's complement
    return value < 0 ? FieldsOfMagnitude(true, 0 - bits) : FieldsOfMagnitude(false, bits);
  } else {
    return FieldsOfMagnitude(false, value);
  }
}

// 2^n for 0 <= n <= 8192, exactly.
consteval long double PowerOfTwo(int n) {
  long double power = 1, factor = 2;
  for (;;) {
    if ((n & 1) != 0) power *= factor;
    n >>= 1;
    if (n == 0) return power;
    factor *= factor;
  }
}

// Brings a positive finite `m` into [1, 2) by exact steps of powers of two, and returns the
// binary exponent that was taken out. Each step stays within the normal range, so none rounds.
consteval int TakeBinaryExponent(long double& m) {
  int exponent = 0;
  for (int step = 8192; step >= 1; step /= 2) {
    const long double power = PowerOfTwo(step);
    for (; m >= power; exponent += step) m /= power;
    for (; m < 1; exponent -= step) m *= power;
  }
  return exponent;
}

// The REAL of a floating-point constant of the source. Where long double is the x87 format
// itself (x86) it is taken exactly; where it is wider (binary128 on AArch64) it is rounded to
// nearest. That second rounding of a decimal literal agrees with rounding the decimal value
// itself, unless the wide value lies exactly halfway between two REALs: the literal's own side
// of the midpoint is lost then, so such a constant is refused at compile time.
consteval Fields FieldsOfConstant(long double constant) {
  static_assert(std::numeric_limits<long double>::digits <= 128,
                "the bits below a REAL's last place must fit one 64-bit word");
  constexpr long double kMax = std::numeric_limits<long double>::max();
  if (!(constant >= -kMax && constant <= kMax)) throw "a REAL constant must be a finite number";
  if (constant == 0) {
    return {0, 0, std::bit_cast<std::uint64_t>(static_cast<double>(constant)) >> 63 != 0};
  }
  const bool negative = constant < 0;
  long double m = negative ? -constant : constant;
  const int exponent = TakeBinaryExponent(m);
  m *= PowerOfTwo(63);
  const auto significand = static_cast<std::uint64_t>(m);
  const auto extra =
      static_cast<std::uint64_t>((m - static_cast<long double>(significand)) * PowerOfTwo(64));
  const extended::Unpacked aligned =
      extended::AlignToGrid({negative, exponent + extended::kBias, significand, extra});
  if (aligned.extra == extended::kHalf) {
    throw "this constant lies halfway between two REALs here: write it with more digits or in "
          "hexadecimal";
  }
  const Result rounded = extended::RoundAligned(aligned);
  if (rounded.exception != extended::Exception::kNone) {
    throw "this constant exceeds the largest REAL";
  }
  return rounded.value;
}

}  // namespace soft

class SoftReal {
 public:
  constexpr SoftReal() = default;
  template <std::integral I>
  constexpr SoftReal(I value) : fields_(soft::FieldsOfInteger(value)) {}  // NOLINT
  // Constants written in the source, such as 0.5 or 1e-5L; a variable of a floating-point type
  // does not convert, since another platform would round it differently.
  consteval SoftReal(double constant) : fields_(soft::FieldsOfConstant(constant)) {}       // NOLINT
  consteval SoftReal(long double constant) : fields_(soft::FieldsOfConstant(constant)) {}  // NOLINT

  // The value of the given fields: the sign, the biased exponent (0 for zero and subnormal
  // values) and the significand with its explicit integer bit.
  static SoftReal FromBits(bool negative, std::uint16_t biased_exponent,
                           std::uint64_t significand) {
    return SoftReal(extended::Fields{
        .significand = significand, .biased_exponent = biased_exponent, .negative = negative});
  }
  bool negative() const { return fields_.negative; }
  std::uint16_t biased_exponent() const { return fields_.biased_exponent; }
  std::uint64_t significand() const { return fields_.significand; }

  [[gnu::always_inline]] friend SoftReal operator+(SoftReal a, SoftReal b) {
    return SoftReal(Sum(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator-(SoftReal a, SoftReal b) {
    return SoftReal(Difference(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator*(SoftReal a, SoftReal b) {
    return SoftReal(Product(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator/(SoftReal a, SoftReal b) {
    return SoftReal(Quotient(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend constexpr SoftReal operator-(SoftReal a) {
    a.fields_.negative = !a.fields_.negative;
    return a;
  }
  [[gnu::always_inline]] SoftReal& operator+=(SoftReal b) { return *this = *this + b; }
  [[gnu::always_inline]] SoftReal& operator-=(SoftReal b) { return *this = *this - b; }
  [[gnu::always_inline]] SoftReal& operator*=(SoftReal b) { return *this = *this * b; }
  [[gnu::always_inline]] SoftReal& operator/=(SoftReal b) { return *this = *this / b; }

  [[gnu::always_inline]] friend constexpr SoftReal fabs(SoftReal a) {
    a.fields_.negative = false;
    return a;
  }
  [[gnu::always_inline]] friend SoftReal sqrt(SoftReal a) { return SoftReal(Root(a.fields_)); }

  // Exact, with +0 equal to -0.
  friend constexpr bool operator==(SoftReal a, SoftReal b) {
    return a.fields_ == b.fields_ || (a.IsZero() && b.IsZero());
  }
  friend constexpr bool operator!=(SoftReal a, SoftReal b) { return !(a == b); }
  friend constexpr bool operator<(SoftReal a, SoftReal b) { return Less(a, b); }
  friend constexpr bool operator<=(SoftReal a, SoftReal b) { return !Less(b, a); }
  friend constexpr bool operator>(SoftReal a, SoftReal b) { return Less(b, a); }
  friend constexpr bool operator>=(SoftReal a, SoftReal b) { return !Less(a, b); }

 private:
  constexpr explicit SoftReal(extended::Fields fields) : fields_(fields) {}

  // Out of line on purpose, like the checks of CheckedArray: the return address of each is the
  // operation in the caller's code, where a failure is reported.
  [[gnu::noinline]] static extended::Fields Sum(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Difference(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Product(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Quotient(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Root(extended::Fields a);

  constexpr bool IsZero() const { return fields_.significand == 0; }
  // The order of magnitudes is that of the exponent and then the significand.
  static constexpr bool MagnitudeBelow(SoftReal a, SoftReal b) {
    const extended::Fields &x = a.fields_, &y = b.fields_;
    if (x.biased_exponent != y.biased_exponent) return x.biased_exponent < y.biased_exponent;
    return x.significand < y.significand;
  }
  static constexpr bool Less(SoftReal a, SoftReal b) {
    if (a.fields_.negative != b.fields_.negative) {
      return a.fields_.negative && !(a.IsZero() && b.IsZero());
    }
    return a.fields_.negative ? MagnitudeBelow(b, a) : MagnitudeBelow(a, b);
  }

  extended::Fields fields_;
};

}  // namespace kalvrin
