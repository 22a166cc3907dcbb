// WithinTolerance: the boundaries of each tolerance exactly and one step past them, cases where
// a rounded difference or product would decide wrongly, and values whose difference or product
// lies beyond the largest REAL.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kalvrin/kalvrin.h"
#include "tests/support/floating_point.h"

namespace {

// Values computed in long double, which is the same format on x86.
REAL R(long double v) {
  std::uint64_t significand;
  std::uint16_t top;
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&top, bytes + 8, 2);
  return REAL::FromBits((top & 0x8000) != 0, top & 0x7FFF, significand);
}

long double Up(long double v) {
  return std::nextafterl(v, INFINITY);
}
long double Down(long double v) {
  return std::nextafterl(v, -INFINITY);
}

// The decision that plain arithmetic would give, to show that a case tells the two apart.
bool Rounded(long double found, long double expected, long double absolute, long double relative) {
  const long double distance = std::fabs(found - expected);
  return distance <= absolute || distance <= relative * std::fabs(expected);
}

bool Within(long double found, long double expected, long double absolute, long double relative) {
  return WithinTolerance(R(found), R(expected), R(absolute), R(relative));
}

TEST(WithinTolerance, AbsoluteBoundaryExactlyAndOneStepPast) {
  const long double t = 0x1p-10L;
  for (const long double expected : {1.0L, -1.0L, 0.0L, 12345.678L}) {
    SCOPED_TRACE(expected);
    EXPECT_TRUE(Within(expected + t, expected, t, 0));
    EXPECT_TRUE(Within(expected - t, expected, t, 0));
    EXPECT_FALSE(Within(Up(expected + t), expected, t, 0));
    EXPECT_FALSE(Within(Down(expected - t), expected, t, 0));
  }
}

TEST(WithinTolerance, RelativeBoundaryIsTheJurysMagnitudeTimesTheTolerance) {
  const long double rel = 0x1p-20L;
  for (const long double expected : {1000.0L, -1000.0L, 0x1p-16000L, -0x1.8p16000L}) {
    SCOPED_TRACE(expected);
    const long double t = std::fabs(expected) * rel;  // exact: a power of two
    EXPECT_TRUE(Within(expected + t, expected, 0, rel));
    EXPECT_TRUE(Within(expected - t, expected, 0, rel));
    EXPECT_FALSE(Within(Up(expected + t), expected, 0, rel));
    EXPECT_FALSE(Within(Down(expected - t), expected, 0, rel));
  }
  // Relative to the jury's value, not the contestant's: 2 is within 50% of 4, 4 not of 2.
  EXPECT_TRUE(Within(2, 4, 0, 0.5L));
  EXPECT_FALSE(Within(4, 2, 0, 0.5L));
}

TEST(WithinTolerance, EitherToleranceSuffices) {
  EXPECT_TRUE(Within(1.5L, 1, 0.5L, 0));
  EXPECT_TRUE(Within(1.5L, 1, 0, 0.5L));
  EXPECT_TRUE(Within(1.5L, 1, 0.25L, 0.5L));
  EXPECT_TRUE(Within(1.5L, 1, 0.5L, 0.25L));
  EXPECT_FALSE(Within(1.5L, 1, 0.25L, 0.25L));
}

TEST(WithinTolerance, ARoundedDifferenceWouldAccept) {
  // Opposite signs: 1 + 2^-65 rounds to 1.
  EXPECT_TRUE(Rounded(1, -0x1p-65L, 1, 0));
  EXPECT_FALSE(Within(1, -0x1p-65L, 1, 0));
  // One sign: (1 + 2^-63) - (2^-64 + 2^-70) is 1 plus less than half a step, and rounds to 1.
  const long double found = Up(1);
  const long double expected = 0x1p-64L + 0x1p-70L;
  EXPECT_TRUE(Rounded(found, expected, 1, 0));
  EXPECT_FALSE(Within(found, expected, 1, 0));
  EXPECT_TRUE(Within(found, expected, Up(1), 0));
}

TEST(WithinTolerance, ARoundedProductWouldAccept) {
  // (1 + 2^-63) x (2 - 3 x 2^-63) = 2 - 2^-63 - 3 x 2^-126, which rounds up to 2 - 2^-63: the
  // distance of found from expected exactly.
  const long double relative = Up(1);
  const long double expected = 2 - 3 * 0x1p-63L;
  const long double found = 4 - 0x1p-61L;
  ASSERT_EQ(found - expected, 2 - 0x1p-63L);
  ASSERT_EQ(relative * expected, 2 - 0x1p-63L);
  EXPECT_TRUE(Rounded(found, expected, 0, relative));
  EXPECT_FALSE(Within(found, expected, 0, relative));
  EXPECT_TRUE(Within(Down(found), expected, 0, relative));
}

// Under the start-up's settings, where an overflow traps: a difference or a product beyond the
// largest REAL must not be computed at all.
class WithinToleranceTrapping : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = test_support::ReadFloatingPoint();
    constexpr std::uint16_t kOverflowInvalidZeroDivideUnmasked = 0x037F & ~0x000D;
    test_support::SetFloatingPoint(kOverflowInvalidZeroDivideUnmasked, saved_.mxcsr & ~0x0680u);
  }
  void TearDown() override { test_support::SetFloatingPoint(saved_.control, saved_.mxcsr); }

 private:
  test_support::FloatingPointState saved_{};
};

TEST_F(WithinToleranceTrapping, ExtremeValuesNeitherOverflowNorTrap) {
  const REAL big = 1e4932L;
  const REAL largest = LDBL_MAX;
  EXPECT_FALSE(WithinTolerance(big, -big, 1e-6L, 1e-6L));
  EXPECT_TRUE(WithinTolerance(big, -big, 0, 3));  // 2e4932 <= 3e4932, both beyond the largest
  EXPECT_TRUE(WithinTolerance(largest, -largest, 0, 2));
  EXPECT_FALSE(WithinTolerance(largest, -largest, 0, R(Down(2))));
  EXPECT_FALSE(WithinTolerance(-largest, largest, largest, 1));
  EXPECT_TRUE(WithinTolerance(-largest, -largest, 0, 0));
}

TEST_F(WithinToleranceTrapping, PlainArithmeticWouldTrapHere) {
  volatile long double largest = LDBL_MAX;
  EXPECT_DEATH(largest = largest * 2, "");
}

TEST_F(WithinToleranceTrapping, TheWidestGridFromSubnormalToLargest) {
  const REAL tiny = REAL::FromBits(false, 0, 1);  // 2^-16445
  const REAL largest = LDBL_MAX;
  EXPECT_TRUE(WithinTolerance(largest, tiny, largest, 0));
  EXPECT_FALSE(WithinTolerance(largest, -tiny, largest, 0));
  EXPECT_TRUE(WithinTolerance(tiny, 0, tiny, 0));
  EXPECT_FALSE(WithinTolerance(tiny, 0, 0, largest));  // relative to a zero answer: nothing
  EXPECT_TRUE(WithinTolerance(tiny, REAL::FromBits(false, 0, 2), 0, R(Down(0.5L)) + 0.5L));
  EXPECT_FALSE(WithinTolerance(tiny, REAL::FromBits(false, 0, 2), 0, R(Down(0.5L))));
  // A product of two subnormal values, 2^-32890 in all.
  EXPECT_FALSE(WithinTolerance(tiny, tiny + tiny + tiny, 0, tiny));
}

TEST(WithinTolerance, ZerosSignsAndNegativeTolerances) {
  EXPECT_TRUE(Within(0, 0, 0, 0));
  EXPECT_TRUE(Within(-0.0L, 0, 0, 0));
  EXPECT_TRUE(Within(5, 5, -0.0L, -0.0L));
  EXPECT_TRUE(Within(-7, -7, 0, 0));
  EXPECT_FALSE(Within(5, 5, -1, -1));  // a negative tolerance admits nothing
  EXPECT_TRUE(Within(5, 5, -1, 0));
  EXPECT_FALSE(Within(Up(5), 5, 0, 0));
}

TEST(WithinTolerance, ValuesThatAreNotFiniteAreNeverClose) {
  const REAL infinity = REAL::FromBits(false, 0x7FFF, 0x8000000000000000u);
  const REAL nan = REAL::FromBits(false, 0x7FFF, 0xC000000000000000u);
  EXPECT_FALSE(WithinTolerance(infinity, infinity, 1, 1));
  EXPECT_FALSE(WithinTolerance(1, 1, nan, 1));
  EXPECT_FALSE(WithinTolerance(1, nan, 1, 1));
}

}  // namespace
