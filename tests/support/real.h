// REAL values in tests: their fields, compared and shown exactly.
#pragma once

#include <ostream>

#include "kalvrin/kalvrin.h"
#include "kalvrin/real/extended.h"

namespace kalvrin::extended {

// For readable failures, wherever a test shows the fields of a value.
inline std::ostream& operator<<(std::ostream& os, const Fields& f) {
  const auto flags = os.flags();
  os << (f.negative ? "-" : "+") << std::hex << "0x" << f.significand << " exp 0x"
     << f.biased_exponent;
  os.flags(flags);
  return os;
}

}  // namespace kalvrin::extended

namespace test_support {

using RealBits = kalvrin::extended::Fields;

inline RealBits BitsOf(REAL v) {
  return {v.negative(), v.biased_exponent(), v.significand()};
}

}  // namespace test_support
