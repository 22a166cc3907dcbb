// The program's start-up sets the x87 unit itself: a process may inherit a 53-bit precision
// control, under which every REAL would silently be computed as a double.
#include <gtest/gtest.h>

#include <cstdint>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/internal.h"

namespace {

std::uint16_t ControlWord() {
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}
void SetControlWord(std::uint16_t control) {
  asm volatile("fnclex\n\tfldcw %0" : : "m"(control));
}

REAL OneThird() {
  volatile REAL one = 1, three = 3;
  return one / three;
}

TEST(FloatingPoint, StartUpOverridesAnInherited53BitPrecision) {
  const std::uint16_t saved = ControlWord();
  SetControlWord(0x027F);  // 53-bit significand, everything masked
  ASSERT_EQ(OneThird(), 0x1.5555555555555p-2L);

  kalvrin::platform::PrepareFloatingPoint();
  const std::uint16_t prepared = ControlWord();
  const REAL third = OneThird();
  SetControlWord(saved);

  EXPECT_EQ(prepared & 0x0F3F, 0x0337);  // 64-bit significand, nearest, overflow trapped
  EXPECT_EQ(third, 0xAAAAAAAAAAAAAAABp-65L);
}

}  // namespace
