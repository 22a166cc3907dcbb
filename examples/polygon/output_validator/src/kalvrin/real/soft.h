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

namespace kalvrin {
namespace soft {

// The fields of a REAL, as the x87 unit stores them.
struct Fields {
  std::uint64_t significand = 0;  // with its explicit integer bit
  std::uint16_t exponent = 0;     // biased; 0 for zero and subnormal values
  bool negative = false;
  friend constexpr bool operator==(const Fields&, const Fields&) = default;
};

// What an operation raises: each is a trap of the x87 unit as the library sets it.
enum class Exception : std::uint8_t { kNone, kOverflow, kDivisionByZero, kInvalid };

// When an exception is raised, the value is the one the x87 unit gives with that exception
// masked: an infinity for an overflow or a division by zero, the negative quiet NaN for an
// invalid operation. No REAL ever holds one, since the operators end the run instead.
struct Result {
  Fields value;
  Exception exception = Exception::kNone;
};

// The operations, correctly rounded. Operands are the fields of finite values in the form the
// x87 unit gives them (a normal value has its integer bit set, a subnormal one has not).
Result Add(Fields a, Fields b);
Result Subtract(Fields a, Fields b);
Result Multiply(Fields a, Fields b);
Result Divide(Fields a, Fields b);
Result SquareRoot(Fields a);

inline constexpr std::int32_t kBias = 16383;
inline constexpr std::int32_t kLargestExponent = 0x7FFE;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Of the bits below a significand's last place: exactly half a unit.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// An exact value on its way to a REAL: (significand + extra / 2^64) x 2^(exponent - kBias - 63),
// the exponent unbounded. The significand has its integer bit set, unless the value is zero or
// has been aligned to the subnormal grid. `extra` holds the bits below the last place; when bits
// further down are not all zero, its lowest bit is set: rounding needs to know no more of them.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
  std::uint64_t extra = 0;
};

// A value below the smallest normal exponent moves onto the grid of the subnormal values: its
// significand is shifted right to the exponent 1 and what falls off goes into `extra`.
constexpr Unpacked AlignToGrid(Unpacked u) {
  if (u.exponent >= 1) return u;
  const std::int32_t count = 1 - u.exponent;
  std::uint64_t high = u.significand, low = u.extra, lost;
  if (count >= 128) {
    lost = high | low;
    high = low = 0;
  } else if (count >= 64) {
    const std::int32_t rest = count - 64;
    lost = low | (rest == 0 ? 0 : high << (64 - rest));
    low = high >> rest;
    high = 0;
  } else {
    lost = low << (64 - count);
    low = (high << (64 - count)) | (low >> count);
    high >>= count;
  }
  return {u.negative, 1, high, low | static_cast<std::uint64_t>(lost != 0)};
}

constexpr Fields Infinity(bool negative) {
  return {kIntegerBit, kLargestExponent + 1, negative};
}

// Rounds a value already on its grid to nearest, ties to even, and packs it. A carry out of
// the significand moves the value to the next binade, or from the subnormal grid to the
// smallest normal value.
constexpr Result RoundAligned(Unpacked u) {
  if (u.extra > kHalf || (u.extra == kHalf && (u.significand & 1) != 0)) {
    if (++u.significand == 0) {
      u.significand = kIntegerBit;
      ++u.exponent;
    }
  }
  if (u.exponent > kLargestExponent) return {Infinity(u.negative), Exception::kOverflow};
  const bool normal = (u.significand & kIntegerBit) != 0;
  return {{u.significand, static_cast<std::uint16_t>(normal ? u.exponent : 0), u.negative}};
}

// The one way from an exact value to a REAL, for every operation.
constexpr Result RoundAndPack(Unpacked u) {
  return RoundAligned(AlignToGrid(u));
}

constexpr Fields FieldsOfMagnitude(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return {};
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, static_cast<std::uint16_t>(kBias + 63 - shift), negative};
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
  const Unpacked aligned = AlignToGrid({negative, exponent + kBias, significand, extra});
  if (aligned.extra == kHalf) {
    throw "this constant lies halfway between two REALs here: write it with more digits or in "
          "hexadecimal";
  }
  const Result rounded = RoundAligned(aligned);
  if (rounded.exception != Exception::kNone) throw "this constant exceeds the largest REAL";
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
    return SoftReal(soft::Fields{significand, biased_exponent, negative});
  }
  bool negative() const { return fields_.negative; }
  std::uint16_t biased_exponent() const { return fields_.exponent; }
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
  constexpr explicit SoftReal(soft::Fields fields) : fields_(fields) {}

  // Out of line on purpose, like the checks of CheckedArray: the return address of each is the
  // operation in the caller's code, where a failure is reported.
  [[gnu::noinline]] static soft::Fields Sum(soft::Fields a, soft::Fields b);
  [[gnu::noinline]] static soft::Fields Difference(soft::Fields a, soft::Fields b);
  [[gnu::noinline]] static soft::Fields Product(soft::Fields a, soft::Fields b);
  [[gnu::noinline]] static soft::Fields Quotient(soft::Fields a, soft::Fields b);
  [[gnu::noinline]] static soft::Fields Root(soft::Fields a);

  constexpr bool IsZero() const { return fields_.significand == 0; }
  // The order of magnitudes is that of the exponent and then the significand.
  static constexpr bool MagnitudeBelow(SoftReal a, SoftReal b) {
    if (a.fields_.exponent != b.fields_.exponent) return a.fields_.exponent < b.fields_.exponent;
    return a.fields_.significand < b.fields_.significand;
  }
  static constexpr bool Less(SoftReal a, SoftReal b) {
    if (a.fields_.negative != b.fields_.negative) {
      return a.fields_.negative && !(a.IsZero() && b.IsZero());
    }
    return a.fields_.negative ? MagnitudeBelow(b, a) : MagnitudeBelow(a, b);
  }

  soft::Fields fields_;
};

}  // namespace kalvrin
