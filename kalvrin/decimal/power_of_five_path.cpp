// The power-of-five path. The value W x 10^q is W x 5^q x 2^q; with 5^q known to 128 bits from
// below (a table entry for 5^(28k), rounded down, times an exact 5^r, r = q - 28k), the
// product of the leading digits w and that power is a lower bound L of the value, and adding
// the largest possible errors gives an upper bound U. Rounding is monotonic, so when L and U
// round alike every value between them does too. They differ only when a midpoint between
// two neighbouring values of the format lies between them, which the exact path settles.
#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {
namespace {

struct TruncatedPower {
  std::uint64_t high;
  std::uint64_t low;
  std::int32_t exponent;
};

#include "kalvrin/decimal/powers_of_five.inc"

// The table's step: 5^r for every r below it is exact in 64 bits.
constexpr auto kStep = static_cast<std::int32_t>(kSmallPowersOfFive.size());

// A 256-bit unsigned integer.
struct Wide {
  U128 high;
  U128 low;
};

Wide Multiply(U128 a, U128 b) {
  constexpr U128 kLow64 = ~std::uint64_t{0};
  const U128 a0 = a & kLow64, a1 = a >> 64, b0 = b & kLow64, b1 = b >> 64;
  const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const U128 middle = (p00 >> 64) + (p01 & kLow64) + (p10 & kLow64);  // below 3 x 2^64
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & kLow64)};
}

Wide Add(Wide x, U128 y) {
  x.low += y;
  if (x.low < y) ++x.high;
  return x;
}

// The top 128 bits of x, the count of bits below them, and whether any of those is set.
struct Top {
  U128 bits;
  int shift;
  bool sticky;
};

Top TopBits(const Wide& x) {
  const int shift = BitLength(x.high);
  if (shift == 0) return {x.low, 0, false};
  if (shift == 128) return {x.high, 128, x.low != 0};
  return {(x.high << (128 - shift)) | (x.low >> shift), shift,
          (x.low & ((U128{1} << shift) - 1)) != 0};
}

Result Round(bool negative, const Wide& x, int exponent) {
  const Top top = TopBits(x);
  return NormaliseRoundAndPack(negative, {top.bits, exponent + top.shift}, top.sticky);
}

// 5^q = (P + e) x 2^exponent with 0 <= e < 3 and P in [2^127, 2^128): the table entry is low
// by less than 1 in its last place, and its product with 5^r, cut to 128 bits, loses less
// than one more place and multiplies the first error by 5^r / 2^shift < 2.
struct PowerBound {
  U128 significand;
  int exponent;
};

PowerBound PowerOfFive(std::int32_t q) {
  const std::int32_t k = q >= 0 ? q / kStep : -((-q + kStep - 1) / kStep);
  const auto r = static_cast<std::size_t>(q - k * kStep);
  const TruncatedPower& entry = kPowersOfFive[k - kFirstPowerIndex];
  const U128 t = (U128{entry.high} << 64) | entry.low;
  const Top top = TopBits(Multiply(t, kSmallPowersOfFive[r]));
  return {top.bits, entry.exponent + top.shift};
}

}  // namespace

Estimate PowerOfFivePath(bool negative, const Significand& s) {
  const PowerBound power = PowerOfFive(s.exponent);
  const U128 w = s.leading;
  // The value lies in [w x P, (w + t) x (P + 3)) times 2^(exponent + q), t = 1 for digits left
  // out. 3w fits 128 bits, since w < 10^38.
  const Wide lower = Multiply(w, power.significand);
  Wide upper = Add(lower, 3 * w);
  if (s.truncated) upper = Add(Add(upper, power.significand), 3);
  const int exponent = power.exponent + s.exponent;
  const Result low = Round(negative, lower, exponent);
  return {low, Round(negative, upper, exponent) == low};
}

}  // namespace kalvrin::decimal
