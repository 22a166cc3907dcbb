// REAL values in tests: their fields, compared and shown exactly.
#pragma once

#include <cstdint>
#include <cstring>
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

#if defined(__x86_64__)
// On x86 long double is the same format: a test may take its reference values from there.
inline long double AsLongDouble(REAL v) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = v.significand();
  const auto top = static_cast<std::uint16_t>((v.negative() ? 0x8000 : 0) | v.biased_exponent());
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &top, 2);
  long double d;
  std::memcpy(&d, bytes, sizeof d);
  return d;
}
#endif

}  // namespace test_support
