// Tolerance of reals, decided exactly. Every finite REAL is m x 2^e with an integer m of 64 bits,
// and the product of two is the same with m of 128 bits, so the difference of two values and a
// tolerance are all integers once placed on a common grid of powers of two: the comparison is
// then made in integer arithmetic, where nothing rounds and nothing overflows.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kalvrin/kalvrin.h"

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint16_t kNotFinite = 0x7FFF;  // the biased exponent of infinities and NaNs
// The exponent of the lowest significand bit: that of the value m x 2^e of biased exponent b is
// b - kExponentOffset, with subnormal values (b = 0) on the grid of b = 1.
constexpr int kExponentOffset = 16383 + 63;

// A magnitude m x 2^e.
struct Dyadic {
  U128 significand;
  int exponent;
};

Dyadic MagnitudeOf(REAL x) {
  return {x.significand(), std::max<int>(x.biased_exponent(), 1) - kExponentOffset};
}

Dyadic Product(const Dyadic& a, const Dyadic& b) {
  return {a.significand * b.significand, a.exponent + b.exponent};
}

bool IsNegative(REAL x) {
  return x.negative() && x.significand() != 0;
}

// A non-negative integer of up to kWords 64-bit words, least significant first. The widest
// grid spans from the lowest bit of a product of two subnormal values, 2^-32890, to the top of a
// product of two of the largest values, 2^32768, with the words that SumAtMost adds for room.
class WideInteger {
 public:
  static constexpr std::size_t kWords = (32890 + 32768) / 64 + 4;

  // `value` x 2^shift, in a number of `words` words.
  void Set(U128 value, int shift, std::size_t words) {
    used_ = words;
    std::fill(words_, words_ + used_, 0);
    const auto first = static_cast<std::size_t>(shift / 64);
    const int offset = shift % 64;
    words_[first] = static_cast<std::uint64_t>(value << offset);
    const U128 rest = offset == 0 ? value >> 64 : value >> (64 - offset);
    words_[first + 1] = static_cast<std::uint64_t>(rest);
    words_[first + 2] = static_cast<std::uint64_t>(offset == 0 ? 0 : rest >> 64);
  }

  // The same number of words on both sides, with room for the carry.
  void Add(const WideInteger& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < used_; ++i) {
      const U128 sum = U128{words_[i]} + other.words_[i] + carry;
      words_[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
    }
  }

  friend bool operator<=(const WideInteger& a, const WideInteger& b) {
    for (std::size_t i = a.used_; i-- > 0;) {
      if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i];
    }
    return true;
  }

 private:
  std::size_t used_ = 0;
  std::uint64_t words_[kWords] = {};
};

// Whether x + y <= z + w, for magnitudes. Static, since a checker's stack may be small.
bool SumAtMost(const Dyadic& x, const Dyadic& y, const Dyadic& z, const Dyadic& w) {
  static WideInteger left, right, term;
  // The grid: from the lowest exponent of a nonzero term up to the top of the highest one.
  int low = 0;
  int high = 0;
  bool any = false;
  for (const Dyadic* d : {&x, &y, &z, &w}) {
    if (d->significand == 0) continue;
    low = any ? std::min(low, d->exponent) : d->exponent;
    high = any ? std::max(high, d->exponent + 128) : d->exponent + 128;
    any = true;
  }
  if (!any) return true;
  const auto words = static_cast<std::size_t>((high - low) / 64 + 4);
  const auto place = [&](WideInteger& wide, const Dyadic& d) {
    wide.Set(d.significand, d.significand == 0 ? 0 : d.exponent - low, words);
  };
  place(left, x);
  place(term, y);
  left.Add(term);
  place(right, z);
  place(term, w);
  right.Add(term);
  return left <= right;
}

// Whether |found - expected| <= tolerance, for a tolerance that is not negative.
bool DistanceAtMost(REAL found, REAL expected, const Dyadic& tolerance) {
  constexpr Dyadic kZero{0, 0};
  const Dyadic s = MagnitudeOf(found);
  const Dyadic a = MagnitudeOf(expected);
  if (found.negative() != expected.negative()) return SumAtMost(s, a, tolerance, kZero);
  // Values of one sign: |s - a| <= t exactly when s <= a + t and a <= s + t.
  return SumAtMost(s, kZero, a, tolerance) && SumAtMost(a, kZero, s, tolerance);
}

}  // namespace

bool WithinTolerance(REAL found, REAL expected, REAL absolute, REAL relative) {
  // Only REAL::FromBits makes a value that is not finite; no such value is close to anything.
  for (const REAL x : {found, expected, absolute, relative}) {
    if (x.biased_exponent() == kNotFinite) return false;
  }
  if (!IsNegative(absolute) && DistanceAtMost(found, expected, MagnitudeOf(absolute))) return true;
  return !IsNegative(relative) &&
         DistanceAtMost(found, expected, Product(MagnitudeOf(relative), MagnitudeOf(expected)));
}
