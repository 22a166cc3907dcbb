// REAL values in tests: their fields, compared and shown exactly.
#pragma once

#include <cstdint>
#include <ostream>
#include <tuple>

#include "kalvrin/kalvrin.h"
#include "kalvrin/real/extended.h"

namespace test_support {

// The tests' own record of a value's fields, in the order in which REAL::FromBits takes them and
// the tests' tables write them.
struct RealBits {
  bool negative;
  std::uint16_t exponent;  // biased
  std::uint64_t significand;
  friend bool operator==(const RealBits&, const RealBits&) = default;
};

inline RealBits BitsOf(REAL v) {
  return {v.negative(), v.biased_exponent(), v.significand()};
}

// The library's own form of the fields, for the tests of the parts that take it.
inline RealBits BitsOf(const kalvrin::extended::Fields& f) {
  return {f.negative, f.biased_exponent, f.significand};
}
inline kalvrin::extended::Fields FieldsOf(const RealBits& b) {
  return {.significand = b.significand, .biased_exponent = b.exponent, .negative = b.negative};
}

inline std::ostream& operator<<(std::ostream& os, const RealBits& b) {
  const auto flags = os.flags();
  os << (b.negative ? "-" : "+") << std::hex << "0x" << b.significand << " exp 0x" << b.exponent;
  os.flags(flags);
  return os;
}

}  // namespace test_support

namespace kalvrin::extended {

// For readable failures of the tests that compare the library's own form.
inline std::ostream& operator<<(std::ostream& os, const Fields& f) {
  return os << test_support::BitsOf(f);
}

}  // namespace kalvrin::extended
