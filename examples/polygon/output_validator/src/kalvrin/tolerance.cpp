// Tolerance of reals, decided exactly. Every finite REAL is m x 2^e with an integer m of 64 bits,
// and the product of two is the same with m of 128 bits, so the difference of two values and a
// tolerance are all integers once placed on a common grid of powers of two: the comparison is
// then made in integer arithmetic, where nothing rounds and nothing overflows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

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
// product of two of the largest values, 2^32768, with the words a Grid adds for room.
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

  // Both of the same number of words, with room for the carry.
  void Add(const WideInteger& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < used_; ++i) {
      const U128 sum = U128{words_[i]} + other.words_[i] + carry;
      words_[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
    }
  }

  // The distance between the two: |this - other|.
  void SubtractEitherWay(const WideInteger& other) {
    const bool smaller = !(other <= *this);
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < used_; ++i) {
      const std::uint64_t minuend = smaller ? other.words_[i] : words_[i];
      const std::uint64_t subtrahend = smaller ? words_[i] : other.words_[i];
      const U128 difference = U128{minuend} - subtrahend - borrow;
      words_[i] = static_cast<std::uint64_t>(difference);
      borrow = static_cast<std::uint64_t>(difference >> 64) & 1;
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

// The powers of two on which every term of one decision is an integer: from the lowest bit of a
// nonzero term up to the top of the highest one, with a word of room for a sum's carry.
class Grid {
 public:
  Grid(std::initializer_list<Dyadic> terms) {
    bool any = false;
    int high = 0;
    for (const Dyadic& d : terms) {
      if (d.significand == 0) continue;
      low_ = any ? std::min(low_, d.exponent) : d.exponent;
      high = any ? std::max(high, d.exponent + 128) : d.exponent + 128;
      any = true;
    }
    words_ = any ? static_cast<std::size_t>((high - low_) / 64 + 4) : 3;
  }

  void Place(WideInteger& wide, const Dyadic& d) const {
    wide.Set(d.significand, d.significand == 0 ? 0 : d.exponent - low_, words_);
  }

 private:
  int low_ = 0;
  std::size_t words_ = 0;
};

}  // namespace

bool WithinTolerance(REAL found, REAL expected, REAL absolute, REAL relative) {
  // Only REAL::FromBits makes a value that is not finite; no such value is close to anything.
  for (const REAL x : {found, expected, absolute, relative}) {
    if (x.biased_exponent() == kNotFinite) return false;
  }
  const Dyadic s = MagnitudeOf(found);
  const Dyadic a = MagnitudeOf(expected);
  const Dyadic by_absolute = MagnitudeOf(absolute);
  const Dyadic by_relative = Product(MagnitudeOf(relative), a);
  const Grid grid{s, a, by_absolute, by_relative};
  // Static, since a checker's stack may be small.
  static WideInteger distance, tolerance;
  grid.Place(distance, s);
  grid.Place(tolerance, a);
  if (found.negative() == expected.negative()) {
    distance.SubtractEitherWay(tolerance);
  } else {
    distance.Add(tolerance);
  }
  // A negative tolerance admits nothing; -0 is 0.
  for (const auto& [sign, bound] : {std::pair{absolute, by_absolute}, {relative, by_relative}}) {
    if (IsNegative(sign)) continue;
    grid.Place(tolerance, bound);
    if (distance <= tolerance) return true;
  }
  return false;
}
