// The x87 unit as an oracle: whether it is there to compare against, and, where it is, the values
// of its long double and its settings, reached directly. Every test that compares with the unit,
// with the C library's long double functions (whose format it is) or with the hardware REAL asks
// KALVRIN_TEST_HAS_X87 here, and nowhere else; its value is the processor's, whichever REAL the
// library computes with.
#pragma once

#if defined(__x86_64__)
#define KALVRIN_TEST_HAS_X87 1
#else
#define KALVRIN_TEST_HAS_X87 0
#endif

#if KALVRIN_TEST_HAS_X87
#include <cstdint>

#include "kalvrin/real/extended.h"

namespace test_support {

// long double is the format itself here.
inline long double LongDoubleOf(const kalvrin::extended::Fields& f) {
  long double value = 0;
  kalvrin::extended::Store(f, &value);
  return value;
}
inline kalvrin::extended::Fields FieldsOf(long double value) {
  return kalvrin::extended::Load(&value);
}

struct FloatingPointState {
  std::uint16_t control;  // x87 control word
  std::uint16_t status;   // x87 status word, with its exception flags
  std::uint32_t mxcsr;    // SSE control and flags
};

// Read and set by the instructions themselves, apart from the library's own access to them, so
// that a test can give the code under test a caller's settings and see what it left behind.
inline FloatingPointState ReadFloatingPoint() {
  FloatingPointState state;
  asm volatile("fnstcw %0" : "=m"(state.control));
  asm volatile("fnstsw %0" : "=m"(state.status));
  asm volatile("stmxcsr %0" : "=m"(state.mxcsr));
  return state;
}

// Clears the x87 flags first, so that no standing flag can trap under the new settings.
inline void SetFloatingPoint(std::uint16_t control, std::uint32_t mxcsr) {
  asm volatile("fnclex");
  asm volatile("fldcw %0" : : "m"(control));
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

}  // namespace test_support
#endif
