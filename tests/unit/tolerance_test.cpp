// WithinTolerance: the boundaries of each tolerance exactly and one step past them, cases where
// a rounded difference or product would decide wrongly, and values whose difference or product
// lies beyond the largest REAL.
//
// Every value is made by REAL itself (constants, its own arithmetic, its fields), never by long
// double, whose format differs between processors: the cases are the same bit for bit in both
// variants and on every processor.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/arch.h"
#include "kalvrin/real/extended.h"
#include "tests/support/real.h"

namespace {

using kalvrin::extended::kIntegerBit;
using kalvrin::extended::U128;
using test_support::BitsOf;

const REAL kTiny = REAL::FromBits(false, 0, 1);  // 2^-16445, the smallest subnormal value
const REAL kLargest = REAL::FromBits(false, 0x7FFE, ~std::uint64_t{0});

// The finite magnitudes in their order are consecutive integers: a subnormal value counts by its
// significand, and each binade above it holds the next 2^63. A step of one is then a neighbour,
// across the boundary of a binade or of the subnormal range as well as within one.
U128 OrdinalOfMagnitude(REAL x) {
  const U128 binades_below = x.biased_exponent() == 0 ? 0 : x.biased_exponent() - 1;
  return binades_below * kIntegerBit + x.significand();
}

REAL OfMagnitudeOrdinal(bool negative, U128 ordinal) {
  if (ordinal < kIntegerBit) {
    return REAL::FromBits(negative, 0, static_cast<std::uint64_t>(ordinal));
  }
  const auto exponent = static_cast<std::uint16_t>(ordinal / kIntegerBit);
  return REAL::FromBits(negative, exponent,
                        static_cast<std::uint64_t>(ordinal % kIntegerBit) | kIntegerBit);
}

// The neighbour of `x` one step towards +infinity (`up`) or towards -infinity.
REAL Neighbour(REAL x, bool up) {
  const U128 magnitude = OrdinalOfMagnitude(x);
  if (magnitude == 0) return REAL::FromBits(!up, 0, 1);  // either zero's: the smallest subnormal
  const bool away_from_zero = x.negative() != up;
  return OfMagnitudeOrdinal(x.negative(), away_from_zero ? magnitude + 1 : magnitude - 1);
}

REAL Up(REAL x) {
  return Neighbour(x, true);
}
REAL Down(REAL x) {
  return Neighbour(x, false);
}

// The decision that plain arithmetic would give, to show that a case tells the two apart. Only
// for values whose rounded difference and product stay finite: beyond them, the arithmetic ends
// the run.
bool Rounded(REAL found, REAL expected, REAL absolute, REAL relative) {
  const REAL distance = fabs(found - expected);
  return distance <= absolute || distance <= relative * fabs(expected);
}

TEST(WithinTolerance, AbsoluteBoundaryExactlyAndOneStepPast) {
  struct Case {
    REAL expected, t;
  };
  // The last steps down from the smallest normal value into the subnormal ones, whose exponent
  // field 0 stands for the exponent 1.
  const Case cases[] = {
      {1, 0x1p-10L}, {-1, 0x1p-10L}, {0, 0x1p-10L}, {12345.678L, 0x1p-10L}, {0x1p-16382L, kTiny}};
  for (const auto& [expected, t] : cases) {
    SCOPED_TRACE(BitsOf(expected));
    EXPECT_TRUE(WithinTolerance(expected + t, expected, t, 0));
    EXPECT_TRUE(WithinTolerance(expected - t, expected, t, 0));
    EXPECT_FALSE(WithinTolerance(Up(expected + t), expected, t, 0));
    EXPECT_FALSE(WithinTolerance(Down(expected - t), expected, t, 0));
  }
}

TEST(WithinTolerance, RelativeBoundaryIsTheJurysMagnitudeTimesTheTolerance) {
  const REAL rel = 0x1p-20L;
  for (const REAL expected : {REAL(1000), REAL(-1000), REAL(0x1p-16000L), REAL(-0x1.8p16000L)}) {
    SCOPED_TRACE(BitsOf(expected));
    const REAL t = fabs(expected) * rel;  // exact: a power of two
    EXPECT_TRUE(WithinTolerance(expected + t, expected, 0, rel));
    EXPECT_TRUE(WithinTolerance(expected - t, expected, 0, rel));
    EXPECT_FALSE(WithinTolerance(Up(expected + t), expected, 0, rel));
    EXPECT_FALSE(WithinTolerance(Down(expected - t), expected, 0, rel));
  }
  // Relative to the jury's value, not the contestant's: 2 is within 50% of 4, 4 not of 2.
  EXPECT_TRUE(WithinTolerance(2, 4, 0, 0.5L));
  EXPECT_FALSE(WithinTolerance(4, 2, 0, 0.5L));
}

TEST(WithinTolerance, EitherToleranceSuffices) {
  EXPECT_TRUE(WithinTolerance(1.5L, 1, 0.5L, 0));
  EXPECT_TRUE(WithinTolerance(1.5L, 1, 0, 0.5L));
  EXPECT_TRUE(WithinTolerance(1.5L, 1, 0.25L, 0.5L));
  EXPECT_TRUE(WithinTolerance(1.5L, 1, 0.5L, 0.25L));
  EXPECT_FALSE(WithinTolerance(1.5L, 1, 0.25L, 0.25L));
}

TEST(WithinTolerance, ARoundedDifferenceWouldAccept) {
  // Opposite signs: 1 + 2^-65 rounds to 1.
  EXPECT_TRUE(Rounded(1, -0x1p-65L, 1, 0));
  EXPECT_FALSE(WithinTolerance(1, -0x1p-65L, 1, 0));
  // One sign: (1 + 2^-63) - (2^-64 + 2^-70) is 1 plus less than half a step, and rounds to 1.
  const REAL found = Up(1);
  const REAL expected = REAL(0x1p-64L) + REAL(0x1p-70L);
  EXPECT_TRUE(Rounded(found, expected, 1, 0));
  EXPECT_FALSE(WithinTolerance(found, expected, 1, 0));
  EXPECT_TRUE(WithinTolerance(found, expected, Up(1), 0));
}

TEST(WithinTolerance, ARoundedProductWouldAccept) {
  // (1 + 2^-63) x (2 - 3 x 2^-63) = 2 - 2^-63 - 3 x 2^-126, which rounds up to 2 - 2^-63: the
  // distance of found from expected exactly.
  const REAL relative = Up(1);
  const REAL expected = 2 - 3 * REAL(0x1p-63L);
  const REAL found = 4 - REAL(0x1p-61L);
  ASSERT_EQ(BitsOf(found - expected), BitsOf(Down(2)));
  ASSERT_EQ(BitsOf(relative * expected), BitsOf(Down(2)));
  EXPECT_TRUE(Rounded(found, expected, 0, relative));
  EXPECT_FALSE(WithinTolerance(found, expected, 0, relative));
  EXPECT_TRUE(WithinTolerance(Down(found), expected, 0, relative));
}

// Under the start-up's settings, where the hardware REAL traps an overflow (the software REAL
// ends the run on one whatever the settings): a difference or a product beyond the largest REAL
// must not be computed at all.
class WithinToleranceTrapping : public testing::Test {
 protected:
  static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, KALVRIN_DEATH_TEST_STYLE); }
  void SetUp() override {
    std::fegetenv(&saved_);
    kalvrin::platform::PrepareFloatingPoint();
  }
  void TearDown() override { std::fesetenv(&saved_); }

 private:
  std::fenv_t saved_{};
};

TEST_F(WithinToleranceTrapping, ExtremeValuesNeitherOverflowNorTrap) {
  const REAL big = 1e4932L;
  EXPECT_FALSE(WithinTolerance(big, -big, 1e-6L, 1e-6L));
  EXPECT_TRUE(WithinTolerance(big, -big, 0, 3));  // 2e4932 <= 3e4932, both beyond the largest
  EXPECT_TRUE(WithinTolerance(kLargest, -kLargest, 0, 2));
  EXPECT_FALSE(WithinTolerance(kLargest, -kLargest, 0, Down(2)));
  EXPECT_FALSE(WithinTolerance(-kLargest, kLargest, kLargest, 1));
  EXPECT_TRUE(WithinTolerance(-kLargest, -kLargest, 0, 0));
}

// What the cases above would do to a rounded computation: end the run. The product is compared,
// since the x87 unit reports an overflow at its next instruction, not at the one that overflowed.
TEST_F(WithinToleranceTrapping, PlainArithmeticWouldEndTheRunHere) {
  EXPECT_DEATH(EXPECT_GT(kLargest * 2, kLargest), "");
}

TEST_F(WithinToleranceTrapping, TheWidestGridFromSubnormalToLargest) {
  EXPECT_TRUE(WithinTolerance(kLargest, kTiny, kLargest, 0));
  // largest + tiny rounds to the largest, a distance that the tolerance admits.
  EXPECT_TRUE(Rounded(kLargest, -kTiny, kLargest, 0));
  EXPECT_FALSE(WithinTolerance(kLargest, -kTiny, kLargest, 0));
  EXPECT_TRUE(WithinTolerance(kTiny, 0, kTiny, 0));
  EXPECT_FALSE(WithinTolerance(kTiny, 0, 0, kLargest));  // relative to a zero answer: nothing
  // Relative to 2 tiny: tiny is within 1 - 2^-64 of it, not within 1/2 - 2^-65, whose product,
  // tiny - 2^-64 tiny, rounds to tiny on the grid of the subnormal values.
  const REAL two_tiny = REAL::FromBits(false, 0, 2);
  EXPECT_TRUE(WithinTolerance(kTiny, two_tiny, 0, Down(1)));
  EXPECT_TRUE(Rounded(kTiny, two_tiny, 0, Down(0.5L)));
  EXPECT_FALSE(WithinTolerance(kTiny, two_tiny, 0, Down(0.5L)));
  // A product of two subnormal values, 2^-32890 in all.
  EXPECT_FALSE(WithinTolerance(kTiny, kTiny + kTiny + kTiny, 0, kTiny));
  // The same beside the largest value: the widest grid of all, up to 2^16384.
  EXPECT_TRUE(WithinTolerance(kTiny, two_tiny, kLargest, kTiny));
  EXPECT_TRUE(WithinTolerance(kLargest, kTiny, kLargest, kTiny));
  EXPECT_FALSE(WithinTolerance(kLargest, kTiny, Down(kLargest), kTiny));
}

TEST(WithinTolerance, ZerosSignsAndNegativeTolerances) {
  EXPECT_TRUE(WithinTolerance(0, 0, 0, 0));
  EXPECT_TRUE(WithinTolerance(-0.0L, 0, 0, 0));
  EXPECT_TRUE(WithinTolerance(5, 5, -0.0L, -0.0L));
  EXPECT_TRUE(WithinTolerance(-7, -7, 0, 0));
  EXPECT_FALSE(WithinTolerance(5, 5, -1, -1));  // a negative tolerance admits nothing
  EXPECT_TRUE(WithinTolerance(5, 5, -1, 0));
  EXPECT_FALSE(WithinTolerance(Up(5), 5, 0, 0));
}

TEST(WithinTolerance, ValuesThatAreNotFiniteAreNeverClose) {
  const REAL infinity = REAL::FromBits(false, 0x7FFF, kIntegerBit);
  const REAL nan = REAL::FromBits(false, 0x7FFF, 0xC000000000000000u);
  EXPECT_FALSE(WithinTolerance(infinity, infinity, 1, 1));
  EXPECT_FALSE(WithinTolerance(1, 1, nan, 1));
  EXPECT_FALSE(WithinTolerance(1, nan, 1, 1));
  EXPECT_FALSE(WithinTolerance(1, 1, 1, infinity));
}

}  // namespace
