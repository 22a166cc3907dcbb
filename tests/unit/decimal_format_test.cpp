// FormatFixed, the fixed notation of a REAL's exact value: ties and the values beside them,
// carries that cross the cut, subnormal and huge values, against an exact reference on every
// processor, and on x86 against the C library's printf("%.*Lf").
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "kalvrin/decimal/decimal.h"
#include "tests/support/exact_real.h"
#include "tests/support/real.h"
#include "tests/support/x87.h"

namespace {

using test_support::Exact;
using test_support::Nearest;
using test_support::RealBits;
using test_support::U128;

std::string Format(const RealBits& value, std::uint32_t digits, std::size_t capacity = 255) {
  std::vector<char> buffer(capacity + 1, '#');
  const std::size_t used =
      kalvrin::decimal::FormatFixed(test_support::FieldsOf(value), digits, buffer.data(), capacity);
  EXPECT_LE(used, capacity);
  EXPECT_EQ(buffer[capacity], '#') << "written beyond the capacity";
  return std::string(buffer.data(), used);
}

// The whole text by exact arithmetic of the tests' own: k x 2^q = k x 5^-q / 10^-q for q < 0,
// its digits rounded at the N-th after the point by hand.
std::string ReferenceFixed(const RealBits& value, std::uint32_t digits) {
  using namespace test_support;
  const int q = (value.exponent == 0 ? 1 : value.exponent) - 16446;
  std::string integer, fraction;
  if (q >= 0) {
    integer = ToDecimal(Shl(FromU128(value.significand), q));
  } else {
    Big scaled = FromU128(value.significand);
    MulPower(scaled, 5, -q);
    std::string all = ToDecimal(scaled);
    const auto places = static_cast<std::size_t>(-q);
    if (all.size() <= places) all.insert(0, places + 1 - all.size(), '0');
    integer = all.substr(0, all.size() - places);
    fraction = all.substr(all.size() - places);
  }
  std::string kept = integer + fraction.substr(0, std::min<std::size_t>(digits, fraction.size()));
  if (digits < fraction.size()) {
    const std::string rest = fraction.substr(digits);
    const bool above_half =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    if (above_half || (tie && (kept.back() - '0') % 2 == 1)) {
      std::size_t i = kept.size();
      while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
      if (i == 0) {
        kept.insert(0, 1, '1');
      } else {
        ++kept[i - 1];
      }
    }
  } else {
    kept.append(digits - fraction.size(), '0');
  }
  const std::size_t integer_digits = kept.size() - digits;
  std::string text(value.negative ? 1 : 0, '-');
  text += kept.substr(0, integer_digits);
  if (digits > 0) {
    text += '.';
    text += kept.substr(integer_digits);
  }
  return text;
}

struct FormatCase {
  RealBits value;
  std::uint32_t digits;
  std::string text;
};

TEST(FormatFixed, TiesGoToTheEvenDigitAndTheValuesBesideThemDoNot) {
  const U128 one = U128{1} << 63;  // 1 = 2^63 x 2^-63
  const std::vector<FormatCase> cases = {
      {Nearest("0.125"), 2, "0.12"},
      {Nearest("0.375"), 2, "0.38"},
      {Exact(one + 1, -66), 2, "0.13"},             // 0.125 + 2^-66
      {Exact(2 * one - 1, -67), 2, "0.12"},         // 0.125 - 2^-67
      {Exact(3 * (one >> 1) - 1, -65), 2, "0.37"},  // 0.375 - 2^-65
      {Nearest("0.5"), 0, "0"},
      {Nearest("1.5"), 0, "2"},
      {Nearest("2.5"), 0, "2"},
      {Nearest("3.5"), 0, "4"},
      {Exact(2 * one - 1, -64), 0, "1"},  // 1 - 2^-64, above the tie 0.5
      {Nearest("999.9375"), 1, "999.9"},
      {Nearest("999.9375"), 2, "999.94"},
      {Nearest("999.9375"), 3, "999.938"},  // a tie after the 7
      {Nearest("999.9375"), 4, "999.9375"},
      {Nearest("999.9375"), 6, "999.937500"},
      {Nearest("9.5"), 0, "10"},
      {Nearest("99.5"), 0, "100"},
      {Nearest("-99.5"), 0, "-100"},
      // 1 - 2^-64 = 0.99999999999999999994578...: the carry runs through every digit.
      {Exact(2 * one - 1, -64), 19, "0.9999999999999999999"},
      {Exact(2 * one - 1, -64), 18, "1.000000000000000000"},
      {Exact(2 * one - 1, -64), 20, "0.99999999999999999995"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Format(c.value, c.digits), c.text);
    EXPECT_EQ(ReferenceFixed(c.value, c.digits), c.text) << "the reference is wrong";
  }
}

TEST(FormatFixed, ZerosAndNegativeValuesKeepTheirSign) {
  const std::vector<FormatCase> cases = {
      {{false, 0, 0}, 0, "0"},
      {{false, 0, 0}, 5, "0.00000"},
      {{true, 0, 0}, 0, "-0"},
      {{true, 0, 0}, 3, "-0.000"},
      {Nearest("-0.001"), 2, "-0.00"},
      {Nearest("-0.5"), 0, "-0"},
      {Nearest("-1.25"), 1, "-1.2"},
      {Nearest("-1.75"), 1, "-1.8"},
      {Nearest("-123456789"), 2, "-123456789.00"},
      {Nearest("18446744073709551615"), 1, "18446744073709551615.0"},
      {Nearest("-18446744073709551616"), 0, "-18446744073709551616"},
      {Nearest("0.1"), 25, "0.1000000000000000000013553"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.value, c.digits), c.text);
}

TEST(FormatFixed, TheCutKeepsTheDigitsOfTheWholeText) {
  const RealBits below_one = Exact((U128{1} << 64) - 1, -64);
  // "1.000000000000000000": a carry from beyond the cut reaches every written digit.
  EXPECT_EQ(Format(below_one, 18, 5), "1.000");
  EXPECT_EQ(Format(below_one, 19, 5), "0.999");
  EXPECT_EQ(Format(Nearest("-0.999"), 2, 2), "-1");
  // A carry into the integer digits, and one stopped there by a digit that is not a nine.
  EXPECT_EQ(Format(Nearest("99999.9"), 0, 3), "100");
  EXPECT_EQ(Format(Nearest("99199.9"), 0, 3), "992");
  EXPECT_EQ(Format(Nearest("99919.5"), 0, 3), "999");
  EXPECT_EQ(Format(Nearest("0.5"), 0, 0), "");
  // Digits far beyond the value's own: zeros up to the cut, whatever N.
  EXPECT_EQ(Format(Nearest("0.5"), 4000000000u, 6), "0.5000");
  EXPECT_EQ(Format(Nearest("1e300"), 4000000000u),
            ReferenceFixed(Nearest("1e300"), 0).substr(0, 255));
  EXPECT_EQ(Format(Nearest("1e30"), 4000000000u), ReferenceFixed(Nearest("1e30"), 255 - 32));
}

TEST(FormatFixed, HugeAndTinyValuesAgainstTheReference) {
  const RealBits largest = Exact(UINT64_MAX, 16320);
  const std::string whole = ReferenceFixed(largest, 3);
  ASSERT_EQ(whole.size(), 4933u + 4);
  EXPECT_EQ(whole.substr(0, 12), "118973149535");
  EXPECT_EQ(Format(largest, 3), whole.substr(0, 255));
  EXPECT_EQ(Format(largest, 3, 10), "1189731495");
  EXPECT_EQ(Format(largest, 3, 5000), whole);
  EXPECT_EQ(Format(Exact(UINT64_MAX, 16320, true), 0, 4), "-118");

  // The smallest subnormal 2^-16445 = 3.645...e-4951, the largest subnormal and the smallest
  // normal, in full and rounded at digits that cut into their expansions.
  for (const RealBits& tiny : {Exact(1, -16445), Exact((U128{1} << 63) - 1, -16445),
                               Exact(1, -16382), Exact(3, -16445, true)}) {
    for (std::uint32_t digits : {0u, 10u, 4950u, 4951u, 4952u, 5000u, 16445u, 16446u}) {
      SCOPED_TRACE(digits);
      const std::string expected = ReferenceFixed(tiny, digits);
      EXPECT_EQ(Format(tiny, digits, 20000), expected);
      EXPECT_EQ(Format(tiny, digits), expected.substr(0, 255));
    }
  }
}

RealBits RandomValue(std::mt19937_64& rng) {
  std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
  if (rng() % 4 == 0) significand >>= rng() % 64;  // fewer significant bits
  int exponent;
  switch (rng() % 4) {
    case 0:
      exponent = static_cast<int>(rng() % 0x7FFF);
      break;
    case 1:
      exponent = 16383 - 70 + static_cast<int>(rng() % 140);  // around 1
      break;
    default:
      exponent = 16383 - 20 + static_cast<int>(rng() % 90);
      break;
  }
  if (exponent == 0) significand &= ~(std::uint64_t{1} << 63);  // subnormal
  if ((significand >> 63) == 0 && exponent != 0) exponent = 0;  // written as a subnormal
  return {rng() % 2 == 0, static_cast<std::uint16_t>(exponent), significand};
}

TEST(FormatFixed, RandomValuesAgainstTheReference) {
  std::mt19937_64 rng(515);
  int failures = 0;
  for (int round = 0; round < 400 && failures < 10; ++round) {
    const RealBits value = RandomValue(rng);
    const auto digits = static_cast<std::uint32_t>(rng() % 3 == 0 ? rng() % 400 : rng() % 30);
    const std::string expected = ReferenceFixed(value, digits).substr(0, 255);
    const std::string text = Format(value, digits);
    EXPECT_EQ(text, expected) << value << " with " << digits << " digits";
    if (text != expected) ++failures;
  }
}

#if KALVRIN_TEST_HAS_X87
// glibc's printf rounds the exact value in the current rounding mode, to nearest here.
TEST(FormatFixedOnX86, AgreesWithPrintf) {
  std::mt19937_64 rng(2718);
  static char expected[20000];
  int failures = 0;
  for (int round = 0; round < 20000 && failures < 10; ++round) {
    const RealBits value = RandomValue(rng);
    const auto digits = static_cast<int>(rng() % 5 == 0 ? rng() % 200 : rng() % 25);
    std::snprintf(expected, sizeof expected, "%.*Lf", digits,
                  test_support::LongDoubleOf(test_support::FieldsOf(value)));
    const std::string text = Format(value, static_cast<std::uint32_t>(digits));
    EXPECT_EQ(text, std::string(expected).substr(0, 255)) << value << " with " << digits;
    if (text != std::string(expected).substr(0, 255)) ++failures;
  }
}
#endif

}  // namespace
