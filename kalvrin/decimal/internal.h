// What the stages of the decimal conversion share among themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kalvrin/decimal/decimal.h"
#include "kalvrin/real/extended.h"

namespace kalvrin::decimal {

using extended::BitLength;
using extended::Dyadic;
using extended::NormaliseRoundAndPack;
using extended::U128;

// Magnitudes (the decimal exponent of the leading digit) beyond which no arithmetic is
// needed: from 10^4933 on every value overflows, and below 10^-4951 every value lies below
// half the smallest subnormal (about 1.82e-4951) and gives zero.
inline constexpr int kMaxMagnitude = 4932;
inline constexpr int kMinMagnitude = -4951;

// 5^0 .. 5^27, every power of five below 2^63.
inline constexpr auto kSmallPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 5;
  }
  return powers;
}();

// The digits of a scanned text from its first nonzero one to its end, in the text's digits read
// without the point. Trailing zeros are kept, which changes no value: found only by a second
// pass, they would cost more than the rare texts that they send past the fast path.
struct Significand {
  std::size_t count = 0;  // 0 for a zero value
  std::size_t first = 0;  // index of the first nonzero digit among the digits
  // The first min(count, kLeadingDigits) of them, as an integer.
  U128 leading = 0;
  std::size_t leading_count = 0;
  // The value is (leading + tail) x 10^exponent with 0 <= tail < 1; tail > 0 when truncated.
  std::int32_t exponent = 0;
  bool truncated = false;

  // The decimal exponent of the leading digit.
  std::int32_t Magnitude() const { return exponent + static_cast<std::int32_t>(leading_count) - 1; }
};
// 38 digits fit 127 bits: enough for the power-of-five path to decide nearly every text.
inline constexpr std::size_t kLeadingDigits = 38;

Significand Summarise(const ScanRecord& text);

// The joined digits of the text, read without the point.
inline char DigitAt(const ScanRecord& text, std::size_t i) {
  const std::size_t integer = text.integer_digits.size();
  return i < integer ? text.integer_digits[i] : text.fraction_digits[i - integer];
}

// Stage 1: at most 19 significant digits and a decimal exponent within -27..27, where 10^e
// is exact in 64 bits: one exact product or quotient and one rounding.
bool FitsFastPath(const Significand& s);
Result FastPath(bool negative, const Significand& s);

// Stage 2: the leading digits times a truncated 128-bit power of five give a lower and an
// upper bound of the value; when both round alike, that is the result. Otherwise `result`
// is the rounding of the lower bound, and the value lies on one side or the other of the
// midpoint between it and its successor.
struct Estimate {
  Result result;
  bool decided = false;
};
Estimate PowerOfFivePath(bool negative, const Significand& s);

// Stage 3: compares the exact value with the midpoint above `candidate` in big-integer
// arithmetic and rounds accordingly. Always right.
Result ExactPath(const ScanRecord& text, const Significand& s, const Fields& candidate);

}  // namespace kalvrin::decimal
