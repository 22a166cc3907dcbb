// The decimal conversion as a whole: ParseReal over the generated fixture of hard texts with
// their exact fields, and the table of truncated powers of five against exact arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "kalvrin/kalvrin.h"
#include "tests/support/exact_real.h"
#include "tests/support/real.h"

namespace {

using test_support::RealBits;

TEST(DecimalFixture, EveryTextGivesItsExactFields) {
  std::ifstream fixture(KALVRIN_DECIMAL_FIXTURE);
  ASSERT_TRUE(fixture) << KALVRIN_DECIMAL_FIXTURE;
  int checked = 0, failures = 0;
  for (std::string line; std::getline(fixture, line) && failures < 10;) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string text, sign;
    fields >> text >> sign;
    REAL value;
    std::int16_t code;
    ParseReal(text, value, code);
    ++checked;
    if (sign == "overflow") {
      EXPECT_NE(code, 0) << text << " is an overflow";
      failures += code != 0 ? 0 : 1;
      continue;
    }
    unsigned exponent;
    std::uint64_t significand;
    fields >> std::hex >> exponent >> significand;
    const RealBits expected{sign == "-", static_cast<std::uint16_t>(exponent), significand};
    EXPECT_EQ(code, 0) << text;
    EXPECT_EQ(test_support::BitsOf(value), expected) << text;
    failures += code == 0 && test_support::BitsOf(value) == expected ? 0 : 1;
  }
  EXPECT_GT(checked, 4000);
}

// The table's own layout, as the conversion declares it.
struct TruncatedPower {
  std::uint64_t high;
  std::uint64_t low;
  std::int32_t exponent;
};
#include "kalvrin/decimal/powers_of_five.inc"

// Each entry is 5^(28k) rounded down to 128 bits: T x 2^B <= 5^(28k) < (T + 1) x 2^B.
TEST(DecimalPowersOfFive, EachEntryIsThePowerRoundedDown) {
  using namespace test_support;
  for (std::size_t i = 0; i < std::size(kPowersOfFive); ++i) {
    const int n = 28 * (kFirstPowerIndex + static_cast<int>(i));
    const TruncatedPower& entry = kPowersOfFive[i];
    SCOPED_TRACE(n);
    ASSERT_GE(entry.high >> 63, 1u);
    const Big t = FromU128((U128{entry.high} << 64) | entry.low);
    Big next = t;
    AddSmall(next, 1);
    // Each side multiplied by what makes both integers: 5^-n when n < 0, 2^-B when B < 0.
    Big power{1}, low = t, high = next;
    if (n >= 0) {
      MulPower(power, 5, n);
    } else {
      MulPower(low, 5, -n);
      MulPower(high, 5, -n);
    }
    if (entry.exponent >= 0) {
      low = Shl(low, entry.exponent);
      high = Shl(high, entry.exponent);
    } else {
      power = Shl(power, -entry.exponent);
    }
    EXPECT_LE(Cmp(low, power), 0);
    EXPECT_LT(Cmp(power, high), 0);
  }
}

}  // namespace
