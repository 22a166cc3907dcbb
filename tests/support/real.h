// REAL values in tests: their fields, compared and shown exactly.
#pragma once

#include <cstdint>
#include <ostream>
#include <tuple>

#include "kalvrin/kalvrin.h"

namespace test_support {

struct RealBits {
  bool negative;
  std::uint16_t exponent;  // biased
  std::uint64_t significand;
  friend bool operator==(const RealBits&, const RealBits&) = default;
};

inline RealBits BitsOf(REAL v) {
  return {v.negative(), v.biased_exponent(), v.significand()};
}

inline std::ostream& operator<<(std::ostream& os, const RealBits& b) {
  const auto flags = os.flags();
  os << (b.negative ? "-" : "+") << std::hex << "0x" << b.significand << " exp 0x" << b.exponent;
  os.flags(flags);
  return os;
}

}  // namespace test_support
