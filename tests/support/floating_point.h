// Direct access to the floating-point registers, for tests that set a caller's settings and
// check what the code under test left behind, independently of that code's own access.
#pragma once

#include <cstdint>

namespace test_support {

struct FloatingPointState {
  std::uint16_t control;  // x87 control word
  std::uint16_t status;   // x87 status word, with its exception flags
  std::uint32_t mxcsr;    // SSE control and flags
};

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
