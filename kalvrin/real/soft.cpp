// The arithmetic of the software REAL. Each operation computes its exact result, or enough of
// it: the significand with the bits below its last place, and a sticky bit for whatever lies
// further down. The format's RoundAndPack then rounds it once, so that subnormal results,
// overflow and ties are decided in one place for every operation.
#include "kalvrin/real/soft.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "kalvrin/platform/arch.h"
#include "kalvrin/real/extended.h"
#include "kalvrin/run_error.h"

namespace kalvrin {
namespace soft {
namespace {

using extended::Exception;
using extended::High;
using extended::kBias;
using extended::kHalf;
using extended::Low;
using extended::NormaliseRoundAndPack;
using extended::RoundAndPack;
using extended::ShiftRightJamming;
using extended::U128;
using extended::Unpack;
using extended::Unpacked;
using platform::DivideWide;

bool MagnitudeBelow(const Unpacked& a, const Unpacked& b) {
  return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

Result Zero(bool negative) {
  return {{0, 0, negative}};
}

Result Invalid() {
  return {{std::uint64_t{3} << 62, extended::kNotFinite, true}, Exception::kInvalid};
}

// The exponent of the last bit of an unpacked significand, unbiased.
std::int32_t LastBitExponent(const Unpacked& u) {
  return u.exponent - kBias - 63;
}

// The bits below the last place of a quotient or a root, when what is known of them is whether
// they are zero and whether they exceed half a unit. Neither can be exactly half a unit, and
// rounding asks no more.
std::uint64_t ExtraBits(bool nonzero, bool above_half) {
  if (!nonzero) return 0;
  return above_half ? kHalf | 1 : 1;
}

Result SumWithZero(const Unpacked& a, const Unpacked& b) {
  if (b.significand != 0) return RoundAndPack(b);
  if (a.significand != 0) return RoundAndPack(a);
  return Zero(a.negative && b.negative);  // -0 only from -0 + -0
}

Result Sum(Unpacked a, Unpacked b) {
  if (a.significand == 0 || b.significand == 0) return SumWithZero(a, b);
  if (MagnitudeBelow(a, b)) std::swap(a, b);
  // One bit of headroom above the larger operand and 63 below its last place; of the smaller
  // one, shifted by the gap, whatever falls below those survives as the sticky bit.
  const U128 larger = U128{a.significand} << 63;
  const U128 smaller = ShiftRightJamming(U128{b.significand} << 63, a.exponent - b.exponent);
  const std::int32_t exponent = LastBitExponent(a) - 63;
  if (a.negative == b.negative) {
    return NormaliseRoundAndPack(a.negative, {larger + smaller, exponent});
  }
  if (larger == smaller) return Zero(false);  // x + -x is +0 when rounding to nearest
  return NormaliseRoundAndPack(a.negative, {larger - smaller, exponent});
}

Unpacked Negated(Unpacked u) {
  u.negative = !u.negative;
  return u;
}

// floor(sqrt(n)) for n in [2^126, 2^128). First the root g of the upper 64 bits: from the
// table's 7 bits, two of Newton's steps give 28 and more; the iteration stays above the root
// whatever the start, so a few decrements end it. Then one step of Newton's, written as
// g x 2^32 + (n - g^2 x 2^64) / (2 g x 2^32) so that it divides 64 bits by 32, lands within a
// few units of the root, which a few steps either way end.
std::uint64_t IntegerSquareRoot(U128 n) {
  // For each leading byte b of a 64-bit number from 2^62 up: ceil(sqrt((b + 1) x 2^8)), so that
  // kStarts[b] x 2^24 is at least the root of every number that begins with that byte.
  static constexpr auto kStarts = [] {
    std::array<std::uint16_t, 256> starts{};
    for (std::uint32_t b = 64; b < 256; ++b) {
      std::uint32_t root = 0;
      while (root * root < (b + 1) << 8) ++root;
      starts[b] = static_cast<std::uint16_t>(root);
    }
    return starts;
  }();
  const std::uint64_t top = High(n);
  std::uint64_t g = std::uint64_t{kStarts[top >> 56]} << 24;
  for (int step = 0; step < 2; ++step) g = (g + top / g) / 2;  // below 2^32 from the first on
  while (g * g > top) --g;
  const std::uint64_t rest = (top - g * g) << 31 | Low(n) >> 33;  // (n - g^2 x 2^64) / 2^33
  const U128 estimate = (U128{g} << 32) + rest / g;
  auto root = static_cast<std::uint64_t>(std::min<U128>(estimate, ~std::uint64_t{0}));
  while (U128{root} * root > n) --root;
  while (root != ~std::uint64_t{0} && U128{root + 1} * (root + 1) <= n) ++root;
  return root;
}

}  // namespace

Result Add(Fields a, Fields b) {
  return Sum(Unpack(a), Unpack(b));
}

Result Subtract(Fields a, Fields b) {
  return Sum(Unpack(a), Negated(Unpack(b)));
}

Result Multiply(Fields x, Fields y) {
  const Unpacked a = Unpack(x), b = Unpack(y);
  const bool negative = a.negative != b.negative;
  if (a.significand == 0 || b.significand == 0) return Zero(negative);
  return NormaliseRoundAndPack(
      negative, {U128{a.significand} * b.significand, LastBitExponent(a) + LastBitExponent(b)});
}

Result Divide(Fields x, Fields y) {
  const Unpacked a = Unpack(x), b = Unpack(y);
  const bool negative = a.negative != b.negative;
  if (b.significand == 0) {
    if (a.significand == 0) return Invalid();
    return {extended::Infinity(negative), Exception::kDivisionByZero};
  }
  if (a.significand == 0) return Zero(negative);
  // The quotient of the significands scaled into [2^63, 2^64): its 64 bits, and the remainder
  // for the rest. The rest is never exactly half: a quotient of 64-bit significands that ended
  // in a 65th bit would need a dividend of 65 bits.
  const int shift = a.significand < b.significand ? 64 : 63;
  const U128 dividend = U128{a.significand} << shift;
  const auto [quotient, remainder] = DivideWide(High(dividend), Low(dividend), b.significand);
  return RoundAndPack({negative, a.exponent - b.exponent + kBias + 63 - shift, quotient,
                       ExtraBits(remainder != 0, remainder > b.significand - remainder)});
}

Result SquareRoot(Fields x) {
  const Unpacked a = Unpack(x);
  if (a.significand == 0) return Zero(a.negative);  // sqrt(-0) is -0
  if (a.negative) return Invalid();
  // The radicand scaled into [2^126, 2^128) by a shift that leaves an even exponent to halve.
  const int shift = (a.exponent & 1) != 0 ? 63 : 64;
  const U128 radicand = U128{a.significand} << shift;
  const std::uint64_t root = IntegerSquareRoot(radicand);
  const U128 remainder = radicand - U128{root} * root;
  // The root's fraction exceeds one half exactly when the remainder exceeds the root, since
  // (root + 1/2)^2 = root^2 + root + 1/4.
  return RoundAndPack({false, kBias + 63 + (a.exponent - kBias - 63 - shift) / 2, root,
                       ExtraBits(remainder != 0, remainder > root)});
}

}  // namespace soft

namespace {

RunErrorCode RunErrorFor(extended::Exception exception) {
  switch (exception) {
    case extended::Exception::kDivisionByZero:
      return kDivisionByZero;
    case extended::Exception::kInvalid:
      return kInvalidRealOperation;
    default:
      return kRealOverflow;
  }
}

// The value, or the end of the run at `place` when the operation raised an exception.
extended::Fields ValueOrEnd(const extended::Result& result, const void* place) {
  if (result.exception != extended::Exception::kNone) {
    RunError(RunErrorFor(result.exception), place);
  }
  return result.value;
}

}  // namespace

extended::Fields SoftReal::Sum(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Add(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Difference(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Subtract(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Product(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Multiply(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Quotient(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Divide(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Root(extended::Fields a) {
  return ValueOrEnd(soft::SquareRoot(a), __builtin_return_address(0));
}

}  // namespace kalvrin
