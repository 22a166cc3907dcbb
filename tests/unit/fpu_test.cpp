// The program's start-up sets the x87 unit itself: a process may inherit a 53-bit precision
// control, under which every REAL would silently be computed as a double.
#include <gtest/gtest.h>

#include <cstdint>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/arch.h"
#include "tests/support/x87.h"

namespace {

long double OneThird() {
  volatile long double one = 1, three = 3;
  return one / three;
}

TEST(FloatingPoint, StartUpOverridesAnInherited53BitPrecision) {
  const test_support::FloatingPointState saved = test_support::ReadFloatingPoint();
  test_support::SetFloatingPoint(0x027F, saved.mxcsr);  // 53-bit significand, all masked
  ASSERT_EQ(OneThird(), 0x1.5555555555555p-2L);

  kalvrin::platform::PrepareFloatingPoint();
  const std::uint16_t prepared = test_support::ReadFloatingPoint().control;
  const long double third = OneThird();
  test_support::SetFloatingPoint(saved.control, saved.mxcsr);

  EXPECT_EQ(prepared & 0x0F3F, 0x0332);  // 64-bit significand, nearest; IE, ZE, OE trapped
  EXPECT_EQ(third, 0xAAAAAAAAAAAAAAABp-65L);
}

}  // namespace
