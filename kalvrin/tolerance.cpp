// Tolerance of reals, decided exactly. Every finite REAL is m x 2^e with an integer m of 64 bits,
// and the product of two is the same with m of 128 bits, so the difference of two values and a
// tolerance are all integers once placed on a common grid of powers of two: the comparison is
// then made in integer arithmetic, where nothing rounds and nothing overflows.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "kalvrin/decimal/big_integer.h"
#include "kalvrin/kalvrin.h"
#include "kalvrin/real/extended.h"

namespace {

using kalvrin::decimal::BigInteger;
using kalvrin::extended::Dyadic;

Dyadic MagnitudeOf(REAL x) {
  return kalvrin::extended::MagnitudeOf({.significand = x.significand(),
                                         .biased_exponent = x.biased_exponent(),
                                         .negative = x.negative()});
}

Dyadic Product(const Dyadic& a, const Dyadic& b) {
  return {a.significand * b.significand, a.exponent + b.exponent};
}

bool IsNegative(REAL x) {
  return x.negative() && x.significand() != 0;
}

// The powers of two on which every term of one decision is an integer: from the lowest bit of a
// nonzero term up.
class Grid {
 public:
  Grid(std::initializer_list<Dyadic> terms) {
    bool any = false;
    for (const Dyadic& d : terms) {
      if (d.significand == 0) continue;
      low_ = any ? std::min(low_, d.exponent) : d.exponent;
      any = true;
    }
  }

  void Place(BigInteger& integer, const Dyadic& d) const {
    integer.Assign(d.significand, d.significand == 0 ? 0 : d.exponent - low_);
  }

 private:
  std::int32_t low_ = 0;
};

}  // namespace

bool WithinTolerance(REAL found, REAL expected, REAL absolute, REAL relative) {
  // Only REAL::FromBits makes a value that is not finite; no such value is close to anything.
  for (const REAL x : {found, expected, absolute, relative}) {
    if (x.biased_exponent() == kalvrin::extended::kNotFinite) return false;
  }
  const Dyadic s = MagnitudeOf(found);
  const Dyadic a = MagnitudeOf(expected);
  const Dyadic by_absolute = MagnitudeOf(absolute);
  const Dyadic by_relative = Product(MagnitudeOf(relative), a);
  const Grid grid{s, a, by_absolute, by_relative};
  // Static, since a checker's stack may be small.
  static BigInteger distance, tolerance;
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
    if (Compare(distance, tolerance) <= 0) return true;
  }
  return false;
}
