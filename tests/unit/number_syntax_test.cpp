// ParseLongint and ParseReal: the syntax tables, the boundaries that matter, and the values
// against an exact reference of the tests' own (and on x86 against the C library's strtold).
// Reals are compared by their fields.
#include "kalvrin/number_syntax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "tests/support/exact_real.h"
#include "tests/support/real.h"
#include "tests/support/x87.h"

namespace {

using test_support::Big;
using test_support::BitsOf;
using test_support::Decimal;
using test_support::DecimalOfHalfway;
using test_support::Exact;
using test_support::FormatScientific;
using test_support::kMinQuantumExponent;
using test_support::MakeReal;
using test_support::Nearest;
using test_support::RealBits;
using test_support::RealResult;
using test_support::ReferenceReal;
using test_support::TruncatedAround;
using test_support::U128;

constexpr RealBits kZero{false, 0, 0};
constexpr RealBits kNegativeZero{true, 0, 0};

// ---------------------------------------------------------------------------------------------
std::string T(const std::string& s) {
  return s;
}

struct LongintCase {
  std::string text;
  bool accepted;
  std::int32_t value;
};

std::string Repeat(char c, std::size_t n) {
  return std::string(n, c);
}

std::vector<LongintCase> LongintCases() {
  return {
      // The syntax table.
      {"0", true, 0},
      {"+0", true, 0},
      {"-0", true, 0},
      {"007", true, 7},
      {"+17", true, 17},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, {}},
      {"-2147483649", false, {}},
      {"99999999999", false, {}},
      {"$ff", true, 255},
      {"$0000000000FF", true, 255},
      {"$7FFFFFFF", true, 2147483647},
      {"$FFFFFFFF", true, -1},
      {"$100000000", false, {}},
      {"+", false, {}},
      {"-", false, {}},
      {"$", false, {}},
      {"-$", false, {}},
      {"1.0", false, {}},
      {"1e3", false, {}},
      {"12abc", false, {}},
      {"0x10", false, {}},
      {"--1", false, {}},
      {"+-1", false, {}},
      {"$-1", false, {}},
      // Hexadecimal: two's complement and negation within 32 bits.
      {"$80000000", true, INT32_MIN},
      {"-$10", true, -16},
      {"-$FFFFFFFF", true, 1},
      {"-$80000000", true, INT32_MIN},
      {"+$aBcD", true, 0xABCD},
      {"$0", true, 0},
      {"-$0", true, 0},
      {"$00000000FFFFFFFF", true, -1},
      {"$1FFFFFFFF", false, {}},
      {"$G", false, {}},
      {"$12G", false, {}},
      // Decimal range edges.
      {"-2147483647", true, -2147483647},
      {"2147483650", false, {}},
      {"4294967295", false, {}},
      {"4294967296", false, {}},
      {"18446744073709551616", false, {}},
      {"0002147483647", true, 2147483647},
      {"-0002147483648", true, INT32_MIN},
      // Leading spaces only; nothing left over.
      {"  42", true, 42},
      {" -$ff", true, -255},
      {"\t42", false, {}},
      {"42 ", false, {}},
      {"- 1", false, {}},
      {"4 2", false, {}},
      {"", false, {}},
      {"   ", false, {}},
      {std::string("1\0", 2), false, {}},
      {"1,2", false, {}},
      // 255-character tokens.
      {Repeat('0', 254) + "1", true, 1},
      {Repeat('0', 255), true, 0},
      {std::string("-") + Repeat('0', 253) + "1", true, -1},
      {std::string("$") + Repeat('0', 246) + "FFFFFFFF", true, -1},
      {Repeat('9', 255), false, {}},
      {Repeat(' ', 254) + "7", true, 7},
  };
}

TEST(ParseLongint, Table) {
  for (const LongintCase& c : LongintCases()) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    ASSERT_LE(c.text.size(), 255u);
    std::int32_t value = 12345;
    std::int16_t code = 12345;
    ParseLongint(T(c.text), value, code);
    if (c.accepted) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(value, c.value);
    } else {
      EXPECT_NE(code, 0);
      EXPECT_EQ(value, 0);
    }
  }
}

// The readers' one-pass conversion of a minus sign and 1 to 10 digits takes exactly those tokens
// of that form that ParseLongint accepts, with its value, and leaves every other to it.
TEST(ParseShortLongint, AgreesWithParseLongint) {
  std::vector<LongintCase> cases = LongintCases();
  for (const char* text : {"9999999999", "-9999999999", "0000000000", "-0000000001", "1234567890",
                           "/", "/1", ":1", "1:", "-/", "-:", "0", "9", "-9"}) {
    cases.push_back({text, false, {}});
  }
  for (const LongintCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    std::int32_t expected = 0;
    std::int16_t code = 0;
    ParseLongint(T(c.text), expected, code);
    const std::string_view digits = std::string_view(c.text).substr(c.text.starts_with('-'));
    const bool short_form = !digits.empty() && digits.size() <= 10 &&
                            digits.find_first_not_of("0123456789") == std::string_view::npos;
    std::int32_t value = 12345;
    EXPECT_EQ(kalvrin::ParseShortLongint(c.text, value), short_form && code == 0);
    if (short_form && code == 0) {
      EXPECT_EQ(value, expected);
    }
  }
}

// The position at which the scan stopped, for refusals of syntax (range refusals are the
// implementer's choice, as long as they are not 0).
TEST(ParseLongint, CodeIsThePositionWhereTheScanStopped) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 1},     {" ", 2},   {"-", 2},   {"$", 2},   {"-$", 3}, {"12abc", 3}, {"1.0", 2},
      {"0x10", 2}, {"--1", 2}, {"$-1", 2}, {"  x", 3}, {"7 ", 2}, {"$12G", 4},  {"1e3", 2},
  };
  for (const auto& [text, position] : cases) {
    std::int32_t value;
    std::int16_t code;
    ParseLongint(T(text), value, code);
    EXPECT_EQ(code, position) << "text \"" << text << "\"";
  }
}

// The 64-bit syntaxes side by side: ParseInt64 has the forms of ParseLongint, ParseDecimal
// only the decimal one. nullopt stands for a refusal.
TEST(ParseInt64AndParseDecimal, Table) {
  using Result = std::optional<std::int64_t>;
  const struct {
    std::string text;
    Result int64, decimal;
  } cases[] = {
      {"9223372036854775807", INT64_MAX, INT64_MAX},
      {"-9223372036854775808", INT64_MIN, INT64_MIN},
      {"9223372036854775808", {}, {}},
      {"-9223372036854775809", {}, {}},
      {"18446744073709551616", {}, {}},
      {"99999999999999999999", {}, {}},
      {"0009223372036854775807", INT64_MAX, INT64_MAX},  // leading zeros are no digits
      {"2147483648", 2147483648, 2147483648},
      {"-0", 0, 0},
      {"+0", 0, 0},
      {"+17", 17, 17},
      {"007", 7, 7},
      {"  42", 42, 42},
      {"$FFFFFFFFFFFFFFFF", -1, {}},
      {"$8000000000000000", INT64_MIN, {}},
      {"$7FFFFFFFFFFFFFFF", INT64_MAX, {}},
      {"$FFFFFFFF", 0xFFFFFFFF, {}},  // 32 bits are no longer negative
      {"-$1", -1, {}},
      {"-$8000000000000000", INT64_MIN, {}},
      {"$0000000000000000FF", 255, {}},
      {"$10000000000000000", {}, {}},
      {"$", {}, {}},
      {"-", {}, {}},
      {"", {}, {}},
      {"1.0", {}, {}},
      {"1e3", {}, {}},
      {"--1", {}, {}},
      {"42 ", {}, {}},
      {Repeat('0', 254) + "1", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    for (const auto& [parse, expected] :
         {std::pair{&ParseInt64, c.int64}, std::pair{&ParseDecimal, c.decimal}}) {
      std::int64_t value = 12345;
      int code = 12345;
      parse(T(c.text), value, code);
      EXPECT_EQ(code == 0 ? Result(value) : Result(), expected);
      if (code != 0) {
        EXPECT_EQ(value, 0);
      }
    }
  }
}

// The readers' one-pass conversion of a minus sign and 1 to 18 digits takes exactly the tokens of
// that form, with ParseDecimal's value, and leaves every other to it.
TEST(ParseShortDecimal, AgreesWithParseDecimal) {
  for (const std::string text : {"0",
                                 "-0",
                                 "7",
                                 "-7",
                                 "999999999999999999",
                                 "-999999999999999999",
                                 "000000000000000001",
                                 "1000000000000000000",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "+7",
                                 "",
                                 "-",
                                 "/",
                                 ":",
                                 "1:",
                                 "-/1",
                                 "1.0",
                                 "$1",
                                 " 1",
                                 "1 ",
                                 "12a"}) {
    SCOPED_TRACE("text \"" + text + "\"");
    std::int64_t expected = 0;
    int code = 0;
    ParseDecimal(text, expected, code);
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-'));
    const bool short_form = !digits.empty() && digits.size() <= 18 &&
                            digits.find_first_not_of("0123456789") == std::string_view::npos;
    std::int64_t value = 12345;
    EXPECT_EQ(kalvrin::ParseShortDecimal(text, value), short_form);
    if (short_form) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(value, expected);
    }
  }
}

// The conversion under test, giving the fields of the value.
void ParseReal(std::string_view text, RealBits& value, std::int16_t& code) {
  REAL real = 12345;
  ::ParseReal(text, real, code);
  value = BitsOf(real);
}

struct RealCase {
  std::string text;
  bool accepted;
  RealBits value;  // for a refused text: +0, which ParseReal gives then
};

void ExpectReal(const std::string& text, bool accepted, const RealBits& expected) {
  SCOPED_TRACE("text \"" + text + "\"");
  ASSERT_LE(text.size(), 255u);
  RealBits value;
  std::int16_t code = 12345;
  ParseReal(T(text), value, code);
  EXPECT_EQ(code == 0, accepted);
  EXPECT_EQ(value, accepted ? expected : kZero);
}

TEST(ParseReal, PartTable) {
  // Expected values: the exact reference's nearest REAL of a plain decimal, or an exact binary
  // value.
  const std::vector<RealCase> cases = {
      {"1.5", true, Nearest("1.5")},
      {"+1.5", true, Nearest("1.5")},
      {"00001.50", true, Nearest("1.5")},
      {"-2", true, Nearest("-2.0")},
      {".5", true, Nearest("0.5")},
      {"+.5", true, Nearest("0.5")},
      {"5.", true, Nearest("5.0")},
      {".", true, kZero},
      {"+.", true, kZero},
      {".e7", true, kZero},
      {"-.", true, kNegativeZero},
      {"-0", true, kNegativeZero},
      {"1e5", true, Nearest("100000.0")},
      {"1E5", true, Nearest("100000.0")},
      {"1e+5", true, Nearest("100000.0")},
      {"1e+05", true, Nearest("100000.0")},
      {"1e0000000000005", true, Nearest("100000.0")},
      {"1.5e-3", true, Nearest("1.5e-3")},
      {"2.e2", true, Nearest("200.0")},
      {"1e$A", true, Nearest("1e10")},
      {"1e-$A", true, Nearest("1e-10")},
      {"1e$FFFFFFFF", true, Nearest("0.1")},
      {"0.00001", true, Nearest("1e-5")},
      {"1e4932", true, Nearest("1e4932")},
      {"1e4933", false, {}},
      {"0e4998", true, kZero},
      {"1e-4990", true, kZero},
      {"1e4999", false, {}},
      {"1e-4999", false, {}},
      {"0e99999", false, {}},
      {"+", false, {}},
      {"-", false, {}},
      {"e5", false, {}},
      {"+e5", false, {}},
      {"1e", false, {}},
      {"1e+", false, {}},
      {"1e$", false, {}},
      {"1,5", false, {}},
      {"1.5.", false, {}},
      {"1..5", false, {}},
      {"1.5x", false, {}},
      {"1e5.0", false, {}},
      {"1e5e5", false, {}},
      {"1d5", false, {}},
      {"$1A", false, {}},
      {"0x1A", false, {}},
      {"INF", false, {}},
      {"NaN", false, {}},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, MoreSyntax) {
  const std::vector<RealCase> cases = {
      {"  1.5", true, Nearest("1.5")},
      {"\t1.5", false, {}},
      {"1.5 ", false, {}},
      {"", false, {}},
      {"   ", false, {}},
      {std::string("1\0", 2), false, {}},
      {std::string("\0", 1), false, {}},
      {"1e-", false, {}},
      {"1e-$", false, {}},
      {"1e+-5", false, {}},
      {"1e--5", false, {}},
      {"1e$-5", false, {}},
      {"1e 5", false, {}},
      {"1 e5", false, {}},
      {"1E$a", true, Nearest("1e10")},
      {"1e+$a", true, Nearest("1e10")},
      {"1e$fFfFfFfF", true, Nearest("0.1")},
      {"1e$100000000", false, {}},
      {"1e2147483648", false, {}},
      {"1e-2147483648", false, {}},
      {"1e-2147483649", false, {}},
      {"--1", false, {}},
      {"+-1", false, {}},
      {"-+1", false, {}},
      {".-1", false, {}},
      {"..", false, {}},
      {"1.e", false, {}},
      {"inf", false, {}},
      {"infinity", false, {}},
      {"nan", false, {}},
      {"0x1p3", false, {}},
      {"1f", false, {}},
      {"1L", false, {}},
      {"1e5L", false, {}},
      {"A", false, {}},
      {"1e5 ", false, {}},
      {"\xB1"
       "1",
       false,
       {}},
      {"-.5", true, Nearest("-0.5")},
      {"-5.", true, Nearest("-5.0")},
      {"+0.", true, kZero},
      {"0.", true, kZero},
      {"000", true, kZero},
      {"1E-0", true, Nearest("1.0")},
      {"1e-00", true, Nearest("1.0")},
      {"12.5e-1", true, Nearest("1.25")},
      {".125e1", true, Nearest("1.25")},
      {"-.125E+1", true, Nearest("-1.25")},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, CodeIsThePositionWhereTheScanStopped) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 1},    {"-", 2},   {"+", 2},    {"e5", 1},   {"+e5", 2},  {"1e", 3},    {"1e+", 4},
      {"1e$", 4}, {"1,5", 2}, {"1.5.", 4}, {"1..5", 3}, {"1.5x", 4}, {"1e5.0", 4}, {"1e5e5", 4},
      {"1d5", 2}, {"$1A", 1}, {"0x1A", 2}, {"INF", 1},  {" ", 2},    {"  x", 3},
  };
  for (const auto& [text, position] : cases) {
    RealBits value;
    std::int16_t code;
    ParseReal(T(text), value, code);
    EXPECT_EQ(code, position) << "text \"" << text << "\"";
  }
}

TEST(ParseReal, ExponentBounds) {
  const std::vector<RealCase> cases = {
      {"0e4998", true, kZero},
      {"0e-4998", true, kZero},
      {"0e+4998", true, kZero},
      {"-0e4998", true, kNegativeZero},
      {"0e4999", false, {}},
      {"0e-4999", false, {}},
      {"0e$1386", true, kZero},   // 4998
      {"0e-$1386", true, kZero},  // -4998
      {"0e$1387", false, {}},     // 4999
      {"0e-$1387", false, {}},
      {"0e$FFFFEC7A", true, kZero},  // -4998 in two's complement
      {"0e$FFFFEC79", false, {}},    // -4999
      {"1e4998", false, {}},         // in range, but an overflow
      {"1e-4998", true, kZero},
      {"-1e-4998", true, kNegativeZero},
      // The exponent's bound holds whatever the digits: the value would be 1 and 1e-4950.
      {std::string("0.") + Repeat('0', 200) + "1e4999", false, {}},
      {"1000e-4999", false, {}},
      // Digits that bring a bounded exponent back to an ordinary value.
      {std::string("0.") + Repeat('0', 240) + "1e4998", true, Nearest("1e4757")},
      {std::string("1") + Repeat('0', 240) + "e-4998", true, Nearest("1e-4758")},
      {"1e4932", true, Nearest("1e4932")},
      {"1e4933", false, {}},
      {"-1e4932", true, Nearest("-1e4932")},
      {"-1e4933", false, {}},
      {"0.1e4933", true, Nearest("1e4932")},
      {"10e4931", true, Nearest("1e4932")},
      {"11.8973149535723176502e4931", true, Nearest("1.18973149535723176502e4932")},
      {"1.18973149535723176502e4932", true, Nearest("1.18973149535723176502e4932")},
      {"1.19e4932", false, {}},
      {"1e-4932", true, Nearest("1e-4932")},
      {"1e-4951", true, kZero},
      {"2e-4951", true, Exact(1, -16445)},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, LargestFiniteAndOverflowEdge) {
  const RealBits max = Exact(UINT64_MAX, 16320);
  // (2 - 2^-64) x 2^16383 lies halfway between the largest finite value and 2^16384; the tie
  // goes to the even 2^16384, an overflow. Its decimal expansion is far beyond 255 digits, so
  // texts can only come near it from either side.
  const Decimal halfway = DecimalOfHalfway(UINT64_MAX, 16320);
  for (std::size_t digits : {25u, 26u, 30u, 100u, 240u}) {
    const auto [below, above] = TruncatedAround(halfway, digits);
    SCOPED_TRACE(digits);
    ExpectReal(FormatScientific(below), true, max);
    ExpectReal(FormatScientific(above), false, {});
  }
}

TEST(ParseReal, UnderflowToSubnormalAndToZero) {
  const RealBits smallest_subnormal = Exact(1, -16445);
  ExpectReal("3.6451995318824746025e-4951", true, smallest_subnormal);
  ExpectReal("-3.6451995318824746025e-4951", true, Exact(1, -16445, true));
  ExpectReal("3.3621031431120935063e-4932", true, Exact(1, -16382));
  ExpectReal("1e-4940", true, Nearest("1e-4940"));
  ExpectReal("1e-4945", true, Nearest("1e-4945"));
  // Half the smallest subnormal is 2^-16446: a tie, which goes to the even zero; just above it
  // gives the smallest subnormal, just below zero.
  const Decimal half = DecimalOfHalfway(0, -16445);
  for (std::size_t digits : {20u, 60u, 240u}) {
    const auto [below, above] = TruncatedAround(half, digits);
    SCOPED_TRACE(digits);
    ExpectReal(FormatScientific(below), true, kZero);
    std::string negated = "-";  // (a join with the literal first trips GCC 12's -Wrestrict)
    negated += FormatScientific(below);
    ExpectReal(negated, true, kNegativeZero);
    ExpectReal(FormatScientific(above), true, smallest_subnormal);
  }
  // Between the two largest subnormal steps and across into the normal range.
  for (std::uint64_t q : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{12345},
                          (std::uint64_t{1} << 62) + 1, (std::uint64_t{1} << 63) - 1}) {
    const Decimal h = DecimalOfHalfway(q, -16445);
    const auto [below, above] = TruncatedAround(h, 200);
    SCOPED_TRACE(q);
    ExpectReal(FormatScientific(below), true, Exact(q, -16445));
    ExpectReal(FormatScientific(above), true, Exact(q + 1, -16445));
  }
}

TEST(ParseReal, NegativeZero) {
  for (const char* text :
       {"-0", "-.", "-0.", "-.0", "-000.000", "-0e5", "-0e-4998", "-1e-4990", "-1e-4960", "-.e7"}) {
    ExpectReal(text, true, kNegativeZero);
  }
  for (const char* text : {"0", "+0", ".", "+.", "0e5", "1e-4990", "+1e-4990"}) {
    ExpectReal(text, true, kZero);
  }
}

TEST(ParseReal, NineteenAndTwentySignificantDigits) {
  const std::vector<RealCase> cases = {
      // Below 2^64 every integer is exact.
      {"9223372036854775807", true, Exact(0x7fffffffffffffff, 0)},
      {"9999999999999999999", true, Nearest("9999999999999999999.0")},
      {"18446744073709551615", true, Exact(UINT64_MAX, 0)},
      {"0000018446744073709551615", true, Exact(UINT64_MAX, 0)},
      {"1844674407370955161.5e1", true, Exact(UINT64_MAX, 0)},
      // Above 2^64 the step is 2: odd integers are ties, which go to the even significand.
      {"18446744073709551616", true, Exact(1, 64)},
      {"18446744073709551617", true, Exact(1, 64)},
      {"18446744073709551618", true, Exact((U128{1} << 64) + 2, 0)},
      {"18446744073709551619", true, Exact((U128{1} << 64) + 4, 0)},
      {"18446744073709551621", true, Exact((U128{1} << 64) + 4, 0)},
      {"18446744073709551623", true, Exact((U128{1} << 64) + 8, 0)},
      {"99999999999999999999", true, Nearest("99999999999999999999.0")},
      // 19 digits with an exponent within -27..27.
      {"1234567890123456789e27", true, Nearest("1234567890123456789e27")},
      {"1234567890123456789e-27", true, Nearest("1234567890123456789e-27")},
      {"0.1234567890123456789", true, Nearest("0.1234567890123456789")},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, TiesToEvenInFractions) {
  // 1 + 2^-64 lies halfway between 1 and its successor 1 + 2^-63: the tie goes to 1.
  // 1 + 3 x 2^-64 lies halfway between 1 + 2^-63 and 1 + 2^-62: the tie goes to the latter.
  ExpectReal("1.0000000000000000000542101086242752217003726400434970855712890625", true,
             Nearest("1.0"));
  ExpectReal("1.0000000000000000001626303258728256651011179201304912567138671875", true,
             Exact((U128{1} << 63) + 2, -63));
  // One digit more or less on the last place breaks the tie.
  ExpectReal("1.0000000000000000000542101086242752217003726400434970855712890626", true,
             Exact((U128{1} << 63) + 1, -63));
  ExpectReal("1.0000000000000000000542101086242752217003726400434970855712890624", true,
             Nearest("1.0"));
  // The same ties written with other points and exponents.
  ExpectReal("10000000000000000000542101086242752217003726400434970855712890625e-64", true,
             Nearest("1.0"));
  ExpectReal("0.010000000000000000000542101086242752217003726400434970855712890625e2", true,
             Nearest("1.0"));
}

TEST(ParseReal, TokensOf255Characters) {
  const std::vector<RealCase> cases = {
      {Repeat('0', 254) + "1", true, Nearest("1.0")},
      {Repeat('0', 255), true, kZero},
      {std::string("-") + Repeat('0', 254), true, kNegativeZero},
      {std::string(".") + Repeat('0', 253) + "1", true, Nearest("1e-254")},
      {std::string("1") + Repeat('0', 254), true, Nearest("1e254")},
      {std::string("1.") + Repeat('0', 253), true, Nearest("1.0")},
      {Repeat('0', 248) + "1e-4998", true, kZero},
      {std::string("1") + Repeat('0', 248) + "e4683", true, Nearest("1e4931")},
      {std::string("1") + Repeat('0', 248) + "e4684", true, Nearest("1e4932")},
      {std::string("1") + Repeat('0', 248) + "e4685", false, {}},
      {Repeat(' ', 250) + "1.5e0", true, Nearest("1.5")},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
  const std::string nines(255, '9');
  ExpectReal(nines, true, ReferenceReal(nines, 0).bits);
  ExpectReal(std::string(".") + nines.substr(1), true, ReferenceReal(nines.substr(1), -254).bits);
  const std::string ones_and_point = Repeat('1', 120) + std::string(".") + Repeat('3', 134);
  ExpectReal(ones_and_point, true, ReferenceReal(Repeat('1', 120) + Repeat('3', 134), -134).bits);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// Differential test: ParseReal against the exact reference on many seeded random texts. The
// texts are made from (sign, digits, decimal exponent), so the expected value never passes
// through any parser.
// ---------------------------------------------------------------------------------------------

class TextMaker {
 public:
  explicit TextMaker(std::uint64_t seed) : rng_(seed) {}

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  std::uint64_t Bits64() { return rng_(); }
  bool OneIn(int n) { return Uniform(1, n) == 1; }

  // Significant digits: a nonzero lead, then random digits, or runs of 0 or of 9.
  std::string Digits(int count) {
    std::string d(1, static_cast<char>('1' + Uniform(0, 8)));
    const int style = Uniform(0, 5);
    while (static_cast<int>(d.size()) < count) {
      char c = static_cast<char>('0' + Uniform(0, 9));
      if (style == 1 && !OneIn(8)) c = '0';
      if (style == 2 && !OneIn(8)) c = '9';
      d += c;
    }
    return d;
  }

  // A token for (sign) digits x 10^e in a random form of the syntax: a sign, leading zeros, a
  // point anywhere, zeros after the point, trailing zeros after the point, the exponent in
  // decimal or "$" form with its own sign and leading zeros, or no exponent. Empty when no form
  // fits 255 characters and the exponent's bounds.
  std::string Token(bool negative, const std::string& digits, int e) {
    const int length = static_cast<int>(digits.size());
    for (int attempt = 0; attempt < 20; ++attempt) {
      int f;  // the digits' share of F; the exponent X is e + f
      switch (Uniform(0, 3)) {
        case 0:
          f = 0;
          break;
        case 1:
          f = Uniform(0, length);
          break;
        case 2:
          f = length + Uniform(0, 30);
          break;
        default:
          f = std::clamp(-e + Uniform(-4, 4), 0, length + 240);
          break;
      }
      const int x = e + f;
      if (x < -4998 || x > 4998) continue;
      std::string t;
      if (negative)
        t += '-';
      else if (OneIn(4))
        t += '+';
      if (OneIn(4)) t.append(static_cast<std::size_t>(Uniform(1, 3)), '0');
      bool point = false;
      if (f <= length) {
        t += digits.substr(0, static_cast<std::size_t>(length - f));
        if (f == length && OneIn(2)) t += '0';
        if (f > 0 || OneIn(5)) {
          t += '.';
          point = true;
        }
        t += digits.substr(static_cast<std::size_t>(length - f));
      } else {
        if (OneIn(2)) t += '0';
        t += '.';
        point = true;
        t.append(static_cast<std::size_t>(f - length), '0');
        t += digits;
      }
      // Zeros after the point raise M and F alike: the value stays.
      if (point && OneIn(6)) t.append(static_cast<std::size_t>(Uniform(1, 3)), '0');
      t += Exponent(x);
      if (t.size() <= 255) return t;
    }
    return {};
  }

 private:
  std::string Hex(std::uint32_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF0123456789abcdef";
    const int letter_case = OneIn(2) ? 16 : 0;
    std::string h;
    do {
      h.insert(h.begin(), kDigits[letter_case + static_cast<int>(v % 16)]);
      v /= 16;
    } while (v != 0);
    if (OneIn(4)) h.insert(0, static_cast<std::size_t>(Uniform(1, 4)), '0');
    return h;
  }

  std::string Exponent(int x) {
    if (x == 0 && OneIn(3)) return {};
    std::string t(1, OneIn(2) ? 'e' : 'E');
    const auto magnitude = static_cast<std::uint32_t>(x < 0 ? -x : x);
    switch (Uniform(0, 5)) {
      case 0:  // the "$" form, a negative exponent in two's complement
        t += '$';
        t += Hex(static_cast<std::uint32_t>(x));
        break;
      case 1:  // a sign and the "$" form
        t += x < 0 ? "-$" : "+$";
        t += Hex(magnitude);
        break;
      default:
        if (x < 0)
          t += '-';
        else if (OneIn(3))
          t += '+';
        if (OneIn(5)) t.append(static_cast<std::size_t>(Uniform(1, 5)), '0');
        t += std::to_string(magnitude);
        break;
    }
    return t;
  }

  std::mt19937_64 rng_;
};

// Parses `text` and compares with the expected result bit for bit; returns false on a mismatch
// (reported once with the text).
bool Matches(const std::string& text, const RealResult& expected) {
  RealBits value;
  std::int16_t code = 12345;
  ParseReal(T(text), value, code);
  if (expected.overflow) {
    EXPECT_NE(code, 0) << "an overflow accepted: \"" << text << "\" gave " << value;
    return code != 0;
  }
  EXPECT_EQ(code, 0) << "refused: \"" << text << "\"";
  EXPECT_EQ(value, expected.bits) << "\"" << text << "\" gave " << value << ", the nearest REAL is "
                                  << expected.bits;
  return code == 0 && value == expected.bits;
}

TEST(ParseRealDifferential, RandomTextsAgainstTheExactReference) {
  TextMaker maker(20240611);
  int checked = 0, failures = 0;
  for (int round = 0; round < 12000 && failures < 10; ++round) {
    int count;
    switch (maker.Uniform(0, 4)) {
      case 0:
        count = maker.Uniform(1, 18);
        break;
      case 1:
        count = maker.Uniform(19, 21);
        break;
      case 2:
        count = maker.Uniform(22, 60);
        break;
      case 3:
        count = maker.Uniform(61, 240);
        break;
      default:
        count = maker.Uniform(1, 40);
        break;
    }
    // The decimal magnitude of the leading digit.
    int magnitude;
    switch (maker.Uniform(0, 6)) {
      case 0:
        magnitude = maker.Uniform(-40, 40);
        break;
      case 1:
        magnitude = maker.Uniform(4929, 4934);
        break;  // the overflow edge
      case 2:
        magnitude = maker.Uniform(-4935, -4929);
        break;  // normal to subnormal
      case 3:
        magnitude = maker.Uniform(-4953, -4948);
        break;  // subnormal to zero
      case 4:
        magnitude = maker.Uniform(-4952, 4933);
        break;
      case 5:
        magnitude = maker.Uniform(-4998, 4998);
        break;
      default:
        magnitude = maker.Uniform(-30, 30) * 100;
        break;
    }
    const std::string digits = maker.Digits(count);
    const int e = magnitude - (count - 1);
    const bool negative = maker.OneIn(3);
    const std::string text = maker.Token(negative, digits, e);
    if (text.empty()) continue;
    if (!Matches(text, ReferenceReal(digits, e, negative))) ++failures;
    ++checked;
  }
  EXPECT_GT(checked, 10000);
  EXPECT_EQ(failures, 0);
}

// Exact midpoints between two neighbouring REALs, written out whole: each is a tie, which
// goes to the even significand. The reference must agree with that construction.
TEST(ParseRealDifferential, ExactHalfwayCases) {
  TextMaker maker(777);
  int checked = 0, failures = 0;
  for (int round = 0; round < 3000 && failures < 10; ++round) {
    const std::uint64_t q = maker.Bits64() | (std::uint64_t{1} << 63);
    const int k = maker.OneIn(2) ? maker.Uniform(-64 - 300, -64) : maker.Uniform(-64, 560);
    const Decimal h = DecimalOfHalfway(q, k);
    if (h.digits.size() > 235) continue;
    const bool negative = maker.OneIn(2);
    const RealResult expected = MakeReal(negative, (q & 1) == 0 ? U128{q} : U128{q} + 1, k);
    const RealResult reference = ReferenceReal(h.digits, h.exponent, negative);
    ASSERT_EQ(reference.bits, expected.bits) << "the reference is wrong";
    const std::string text = maker.Token(negative, h.digits, h.exponent);
    if (text.empty()) continue;
    if (!Matches(text, expected)) ++failures;
    ++checked;
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(failures, 0);
}

// Midpoints anywhere in the range, the subnormal one and the overflow edge included, which
// cannot be written in 255 characters: cut to their first digits they lie just below, plus one
// unit of the last digit just above, and round down or up accordingly.
TEST(ParseRealDifferential, JustBelowAndAboveMidpoints) {
  TextMaker maker(4242);
  int checked = 0, failures = 0;
  for (int round = 0; round < 300 && failures < 10; ++round) {
    std::uint64_t q = maker.Bits64() | (std::uint64_t{1} << 63);
    int k;
    switch (maker.Uniform(0, 4)) {
      case 0:  // subnormal, down to the first step above zero
        q >>= maker.Uniform(1, 63);
        if (maker.OneIn(8)) q = maker.Uniform(0, 3);
        k = kMinQuantumExponent;
        break;
      case 1:
        k = maker.Uniform(kMinQuantumExponent, kMinQuantumExponent + 80);
        break;
      case 2:  // the top binade: the largest finite value and the overflow edge
        k = 16320;
        if (maker.OneIn(3)) q = UINT64_MAX;
        break;
      case 3:
        k = maker.Uniform(16200, 16320);
        break;
      default:
        k = maker.Uniform(-2000, 2000);
        break;
    }
    const Decimal h = DecimalOfHalfway(q, k);
    const std::size_t cut = static_cast<std::size_t>(maker.Uniform(25, 230));
    if (h.digits.size() <= cut || h.digits.find_first_not_of('0', cut) == std::string::npos) {
      continue;
    }
    const auto [below, above] = TruncatedAround(h, cut);
    const bool negative = maker.OneIn(2);
    const RealResult lower = MakeReal(negative, q, k);
    const RealResult upper = MakeReal(negative, U128{q} + 1, k);
    ASSERT_EQ(ReferenceReal(below.digits, below.exponent, negative).bits, lower.bits);
    ASSERT_EQ(ReferenceReal(above.digits, above.exponent, negative).overflow, upper.overflow);
    ASSERT_EQ(ReferenceReal(above.digits, above.exponent, negative).bits, upper.bits);
    for (const auto& [v, expected] : {std::pair{below, lower}, std::pair{above, upper}}) {
      const std::string text = maker.Token(negative, v.digits, v.exponent);
      if (text.empty()) continue;
      if (!Matches(text, expected)) ++failures;
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
  EXPECT_EQ(failures, 0);
}

}  // namespace

#if KALVRIN_TEST_HAS_X87
namespace {

// On x86 the C library's strtold rounds to the same format, correctly: an oracle of its own
// for the same random texts, given in the plain form "-DIGITSe-123" that it reads alike.
RealResult Strtold(bool negative, const std::string& digits, int e) {
  const std::string plain = (negative ? "-" : "") + digits + "e" + std::to_string(e);
  const long double v = std::strtold(plain.c_str(), nullptr);
  if (v == HUGE_VALL || v == -HUGE_VALL) return {true, {negative, 0, 0}};
  return {false, test_support::BitsOf(test_support::FieldsOf(v))};
}

TEST(ParseRealOnX86, AgreesWithStrtold) {
  TextMaker maker(99991);
  int checked = 0, failures = 0;
  for (int round = 0; round < 30000 && failures < 10; ++round) {
    const int count = maker.OneIn(2) ? maker.Uniform(1, 20) : maker.Uniform(21, 200);
    const int magnitude = maker.OneIn(4) ? maker.Uniform(-4952, 4933) : maker.Uniform(-30, 30);
    const std::string digits = maker.Digits(count);
    const int e = magnitude - (count - 1);
    const bool negative = maker.OneIn(3);
    const std::string text = maker.Token(negative, digits, e);
    if (text.empty()) continue;
    if (!Matches(text, Strtold(negative, digits, e))) ++failures;
    ++checked;
  }
  EXPECT_GT(checked, 25000);
  EXPECT_EQ(failures, 0);
}

}  // namespace
#endif
