// ParseLongint and ParseReal: the syntax tables, the boundaries that matter, and the
// floating-point settings around the conversion. Reals are compared bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "tests/support/floating_point.h"
#include "tests/support/real.h"

namespace {

// ---------------------------------------------------------------------------------------------
// An exact reference, independent of the C library: M x 10^E rounded by big-integer arithmetic
// to the 64-bit significand, ties to even, with the subnormal range (the smallest subnormal is
// 2^-16445, the smallest normal 2^-16382, the largest finite (2 - 2^-63) x 2^16383).
// ---------------------------------------------------------------------------------------------

__extension__ typedef unsigned __int128 U128;

constexpr int kMinQuantumExponent = -16445;  // the exponent of the smallest subnormal

// Unsigned big integers, 32-bit words, least significant first, no zero words on top.
using Big = std::vector<std::uint32_t>;

void Trim(Big& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}
bool IsZero(const Big& a) {
  return a.empty();
}

void MulSmall(Big& a, std::uint32_t m) {
  std::uint64_t carry = 0;
  for (std::uint32_t& w : a) {
    const std::uint64_t t = std::uint64_t{w} * m + carry;
    w = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
  Trim(a);
}

void AddSmall(Big& a, std::uint32_t v) {
  std::uint64_t carry = v;
  for (std::size_t i = 0; carry != 0; ++i) {
    if (i == a.size()) a.push_back(0);
    const std::uint64_t t = std::uint64_t{a[i]} + carry;
    a[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
}

// Divides in place; returns the remainder.
std::uint32_t DivSmall(Big& a, std::uint32_t d) {
  std::uint64_t rem = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    const std::uint64_t t = (rem << 32) | a[i];
    a[i] = static_cast<std::uint32_t>(t / d);
    rem = t % d;
  }
  Trim(a);
  return static_cast<std::uint32_t>(rem);
}

Big FromU128(U128 v) {
  Big a;
  while (v != 0) {
    a.push_back(static_cast<std::uint32_t>(v));
    v >>= 32;
  }
  return a;
}

Big FromDecimal(const std::string& digits) {
  Big a;
  for (char c : digits) {
    MulSmall(a, 10);
    AddSmall(a, static_cast<std::uint32_t>(c - '0'));
  }
  Trim(a);
  return a;
}

std::string ToDecimal(Big a) {
  if (IsZero(a)) return "0";
  std::string reversed;
  while (!IsZero(a)) {
    std::uint32_t chunk = DivSmall(a, 1000000000u);
    for (int k = 0; k < 9; ++k) {
      reversed += static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  return std::string(reversed.rbegin(), reversed.rend());
}

// a x base^k, with base^chunk_power = chunk fitting 32 bits.
void MulPower(Big& a, std::uint32_t base, int k) {
  std::uint32_t chunk = 1;
  int chunk_power = 0;
  while (std::uint64_t{chunk} * base <= 0xFFFFFFFFu) {
    chunk *= base;
    ++chunk_power;
  }
  for (; k >= chunk_power; k -= chunk_power) MulSmall(a, chunk);
  for (; k > 0; --k) MulSmall(a, base);
}

Big Shl(const Big& a, int bits) {
  if (IsZero(a)) return a;
  const int words = bits / 32, rest = bits % 32;
  Big r(static_cast<std::size_t>(words), 0);
  std::uint32_t carry = 0;
  for (std::uint32_t w : a) {
    r.push_back(rest == 0 ? w : (w << rest) | carry);
    carry = rest == 0 ? 0 : w >> (32 - rest);
  }
  if (carry != 0) r.push_back(carry);
  return r;
}

int Cmp(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

void SubInPlace(Big& a, const Big& b) {  // a >= b
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t t = std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
    borrow = t < 0 ? 1 : 0;
    if (t < 0) t += std::int64_t{1} << 32;
    a[i] = static_cast<std::uint32_t>(t);
  }
  Trim(a);
}

int BitLength(const Big& a) {
  if (IsZero(a)) return 0;
  int bits = static_cast<int>(a.size() - 1) * 32;
  for (std::uint32_t top = a.back(); top != 0; top >>= 1) ++bits;
  return bits;
}

// The conversion under test, into a long double of the same format, which the reference
// arithmetic below can use directly.
void ParseReal(const TString& text, long double& value, std::int16_t& code) {
  REAL real;
  ::ParseReal(text, real, code);
  value = test_support::AsLongDouble(real);
}

// The 10 bytes that carry a REAL's value.
std::array<unsigned char, 10> BitsOf(long double v) {
  std::array<unsigned char, 10> bytes;
  std::memcpy(bytes.data(), &v, bytes.size());
  return bytes;
}

std::string HexOf(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", v);
  return text;
}

struct RealResult {
  bool overflow;
  long double value;
};

// The REAL of the exact value q x 2^k, which must be representable unless it overflows.
RealResult MakeReal(bool negative, U128 q, int k) {
  const U128 two63 = U128{1} << 63, two64 = U128{1} << 64;
  unsigned char bytes[sizeof(long double)] = {};
  if (q != 0) {
    while (q >= two64) {
      if ((q & 1) != 0) throw "MakeReal: value not representable";
      q >>= 1;
      ++k;
    }
    while (q < two63 && k > kMinQuantumExponent) {
      q <<= 1;
      --k;
    }
    while (k < kMinQuantumExponent) {
      if ((q & 1) != 0) throw "MakeReal: value not representable";
      q >>= 1;
      ++k;
    }
    const int field = q >= two63 ? k + 16446 : 0;
    if (field >= 0x7FFF) return {true, 0.0L};
    const auto significand = static_cast<std::uint64_t>(q);
    const auto sign_and_exponent = static_cast<std::uint16_t>(field);
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &sign_and_exponent, 2);
  }
  if (negative) bytes[9] |= 0x80;
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return {false, v};
}

// The nearest REAL of digits x 10^e (digits may have leading zeros), ties to even.
RealResult ReferenceReal(const std::string& digits, int e, bool negative = false) {
  Big n = FromDecimal(digits);
  if (IsZero(n)) return MakeReal(negative, 0, 0);
  Big d{1};
  if (e >= 0)
    MulPower(n, 10, e);
  else
    MulPower(d, 10, -e);
  // 2^b <= n/d < 2^(b+1)
  int b = BitLength(n) - BitLength(d);
  if (b >= 0 ? Cmp(n, Shl(d, b)) < 0 : Cmp(Shl(n, -b), d) < 0) --b;
  // The quantum 2^-s: 64 significant bits, but never below the smallest subnormal.
  const int s = std::min(63 - b, -kMinQuantumExponent);
  Big num = s >= 0 ? Shl(n, s) : n;
  const Big den = s < 0 ? Shl(d, -s) : d;
  std::uint64_t q = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const Big t = Shl(den, bit);
    if (Cmp(num, t) >= 0) {
      SubInPlace(num, t);
      q |= std::uint64_t{1} << bit;
    }
  }
  if (Cmp(num, den) >= 0) throw "ReferenceReal: quotient beyond 64 bits";
  const int half = Cmp(Shl(num, 1), den);
  U128 rounded = q;
  if (half > 0 || (half == 0 && (q & 1) != 0)) ++rounded;
  return MakeReal(negative, rounded, -s);
}

// A decimal value digits x 10^exponent, digits without leading zeros.
struct Decimal {
  std::string digits;
  int exponent;
};

// The midpoint (2q + 1) x 2^(k-1) between q x 2^k and (q + 1) x 2^k, written exactly.
Decimal DecimalOfHalfway(U128 q, int k) {
  Big v = FromU128(2 * q + 1);
  if (k - 1 >= 0) return {ToDecimal(Shl(v, k - 1)), 0};
  MulPower(v, 5, 1 - k);  // (2q + 1) x 5^j / 10^j
  return {ToDecimal(v), k - 1};
}

// The value cut to its first `count` significant digits (just below it), and that plus one
// unit of the last digit kept (just above it). The value must have nonzero digits beyond.
std::pair<Decimal, Decimal> TruncatedAround(const Decimal& v, std::size_t count) {
  if (v.digits.size() <= count || v.digits.find_first_not_of('0', count) == std::string::npos) {
    throw "TruncatedAround: the value is exact within the count";
  }
  const int exponent = v.exponent + static_cast<int>(v.digits.size() - count);
  Decimal below{v.digits.substr(0, count), exponent};
  Big up = FromDecimal(below.digits);
  AddSmall(up, 1);
  return {below, Decimal{ToDecimal(up), exponent}};
}

// "D.DDDDe<X>", the form that keeps the exponent smallest.
std::string FormatScientific(const Decimal& v) {
  const int x = v.exponent + static_cast<int>(v.digits.size()) - 1;
  return v.digits.substr(0, 1) + "." + v.digits.substr(1) + "e" + std::to_string(x);
}

// ---------------------------------------------------------------------------------------------
TString T(const std::string& s) {
  return TString::FromBytes(s);
}

struct LongintCase {
  std::string text;
  bool accepted;
  std::int32_t value;
};

std::string Repeat(char c, std::size_t n) {
  return std::string(n, c);
}

TEST(ParseLongint, Table) {
  const std::vector<LongintCase> cases = {
      // The syntax table.
      {"0", true, 0},
      {"+0", true, 0},
      {"-0", true, 0},
      {"007", true, 7},
      {"+17", true, 17},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999", false, 0},
      {"$ff", true, 255},
      {"$0000000000FF", true, 255},
      {"$7FFFFFFF", true, 2147483647},
      {"$FFFFFFFF", true, -1},
      {"$100000000", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"-$", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"12abc", false, 0},
      {"0x10", false, 0},
      {"--1", false, 0},
      {"+-1", false, 0},
      {"$-1", false, 0},
      // Hexadecimal: two's complement and negation within 32 bits.
      {"$80000000", true, INT32_MIN},
      {"-$10", true, -16},
      {"-$FFFFFFFF", true, 1},
      {"-$80000000", true, INT32_MIN},
      {"+$aBcD", true, 0xABCD},
      {"$0", true, 0},
      {"-$0", true, 0},
      {"$00000000FFFFFFFF", true, -1},
      {"$1FFFFFFFF", false, 0},
      {"$G", false, 0},
      {"$12G", false, 0},
      // Decimal range edges.
      {"-2147483647", true, -2147483647},
      {"2147483650", false, 0},
      {"4294967295", false, 0},
      {"4294967296", false, 0},
      {"18446744073709551616", false, 0},
      {"0002147483647", true, 2147483647},
      {"-0002147483648", true, INT32_MIN},
      // Leading spaces only; nothing left over.
      {"  42", true, 42},
      {" -$ff", true, -255},
      {"\t42", false, 0},
      {"42 ", false, 0},
      {"- 1", false, 0},
      {"4 2", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {std::string("1\0", 2), false, 0},
      {"1,2", false, 0},
      // 255-character tokens.
      {Repeat('0', 254) + "1", true, 1},
      {Repeat('0', 255), true, 0},
      {std::string("-") + Repeat('0', 253) + "1", true, -1},
      {std::string("$") + Repeat('0', 246) + "FFFFFFFF", true, -1},
      {Repeat('9', 255), false, 0},
      {Repeat(' ', 254) + "7", true, 7},
  };
  for (const LongintCase& c : cases) {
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
      std::int16_t code = 12345;
      parse(T(c.text), value, code);
      EXPECT_EQ(code == 0 ? Result(value) : Result(), expected);
      if (code != 0) {
        EXPECT_EQ(value, 0);
      }
    }
  }
}

struct RealCase {
  std::string text;
  bool accepted;
  long double value;
};

void ExpectReal(const std::string& text, bool accepted, long double expected) {
  SCOPED_TRACE("text \"" + text + "\"");
  ASSERT_LE(text.size(), 255u);
  long double value = 12345.0L;
  std::int16_t code = 12345;
  ParseReal(T(text), value, code);
  if (!accepted) {
    EXPECT_NE(code, 0);
    EXPECT_EQ(BitsOf(value), BitsOf(0.0L)) << HexOf(value);
    return;
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(BitsOf(value), BitsOf(expected))
      << "got " << HexOf(value) << ", expected " << HexOf(expected);
}

TEST(ParseReal, PartTable) {
  // Decimal literals of long double are correctly rounded by the compiler, so they are an
  // independent path of their own; hexadecimal ones are exact.
  const std::vector<RealCase> cases = {
      {"1.5", true, 0x1.8p0L},
      {"+1.5", true, 0x1.8p0L},
      {"00001.50", true, 0x1.8p0L},
      {"-2", true, -2.0L},
      {".5", true, 0.5L},
      {"+.5", true, 0.5L},
      {"5.", true, 5.0L},
      {".", true, 0.0L},
      {"+.", true, 0.0L},
      {".e7", true, 0.0L},
      {"-.", true, -0.0L},
      {"-0", true, -0.0L},
      {"1e5", true, 100000.0L},
      {"1E5", true, 100000.0L},
      {"1e+5", true, 100000.0L},
      {"1e+05", true, 100000.0L},
      {"1e0000000000005", true, 100000.0L},
      {"1.5e-3", true, 1.5e-3L},
      {"2.e2", true, 200.0L},
      {"1e$A", true, 1e10L},
      {"1e-$A", true, 1e-10L},
      {"1e$FFFFFFFF", true, 0.1L},
      {"0.00001", true, 1e-5L},
      {"1e4932", true, 1e4932L},
      {"1e4933", false, 0},
      {"0e4998", true, 0.0L},
      {"1e-4990", true, 0.0L},
      {"1e4999", false, 0},
      {"1e-4999", false, 0},
      {"0e99999", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"e5", false, 0},
      {"+e5", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"1e$", false, 0},
      {"1,5", false, 0},
      {"1.5.", false, 0},
      {"1..5", false, 0},
      {"1.5x", false, 0},
      {"1e5.0", false, 0},
      {"1e5e5", false, 0},
      {"1d5", false, 0},
      {"$1A", false, 0},
      {"0x1A", false, 0},
      {"INF", false, 0},
      {"NaN", false, 0},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, MoreSyntax) {
  const std::vector<RealCase> cases = {
      {"  1.5", true, 0x1.8p0L},
      {"\t1.5", false, 0},
      {"1.5 ", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {std::string("1\0", 2), false, 0},
      {std::string("\0", 1), false, 0},
      {"1e-", false, 0},
      {"1e-$", false, 0},
      {"1e+-5", false, 0},
      {"1e--5", false, 0},
      {"1e$-5", false, 0},
      {"1e 5", false, 0},
      {"1 e5", false, 0},
      {"1E$a", true, 1e10L},
      {"1e+$a", true, 1e10L},
      {"1e$fFfFfFfF", true, 0.1L},
      {"1e$100000000", false, 0},
      {"1e2147483648", false, 0},
      {"1e-2147483648", false, 0},
      {"1e-2147483649", false, 0},
      {"--1", false, 0},
      {"+-1", false, 0},
      {"-+1", false, 0},
      {".-1", false, 0},
      {"..", false, 0},
      {"1.e", false, 0},
      {"inf", false, 0},
      {"infinity", false, 0},
      {"nan", false, 0},
      {"0x1p3", false, 0},
      {"1f", false, 0},
      {"1L", false, 0},
      {"1e5L", false, 0},
      {"A", false, 0},
      {"1e5 ", false, 0},
      {"\xB1"
       "1",
       false, 0},
      {"-.5", true, -0.5L},
      {"-5.", true, -5.0L},
      {"+0.", true, 0.0L},
      {"0.", true, 0.0L},
      {"000", true, 0.0L},
      {"1E-0", true, 1.0L},
      {"1e-00", true, 1.0L},
      {"12.5e-1", true, 1.25L},
      {".125e1", true, 1.25L},
      {"-.125E+1", true, -1.25L},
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
    long double value;
    std::int16_t code;
    ParseReal(T(text), value, code);
    EXPECT_EQ(code, position) << "text \"" << text << "\"";
  }
}

TEST(ParseReal, ExponentBounds) {
  const std::vector<RealCase> cases = {
      {"0e4998", true, 0.0L},
      {"0e-4998", true, 0.0L},
      {"0e+4998", true, 0.0L},
      {"-0e4998", true, -0.0L},
      {"0e4999", false, 0},
      {"0e-4999", false, 0},
      {"0e$1386", true, 0.0L},   // 4998
      {"0e-$1386", true, 0.0L},  // -4998
      {"0e$1387", false, 0},     // 4999
      {"0e-$1387", false, 0},
      {"0e$FFFFEC7A", true, 0.0L},  // -4998 in two's complement
      {"0e$FFFFEC79", false, 0},    // -4999
      {"1e4998", false, 0},         // in range, but an overflow
      {"1e-4998", true, 0.0L},
      {"-1e-4998", true, -0.0L},
      // The exponent's bound holds whatever the digits: the value would be 1 and 1e-4950.
      {std::string("0.") + Repeat('0', 200) + "1e4999", false, 0},
      {"1000e-4999", false, 0},
      // Digits that bring a bounded exponent back to an ordinary value.
      {std::string("0.") + Repeat('0', 240) + "1e4998", true, 1e4757L},
      {std::string("1") + Repeat('0', 240) + "e-4998", true, 1e-4758L},
      {"1e4932", true, 1e4932L},
      {"1e4933", false, 0},
      {"-1e4932", true, -1e4932L},
      {"-1e4933", false, 0},
      {"0.1e4933", true, 1e4932L},
      {"10e4931", true, 1e4932L},
      {"11.8973149535723176502e4931", true, 1.18973149535723176502e4932L},
      {"1.18973149535723176502e4932", true, 1.18973149535723176502e4932L},
      {"1.19e4932", false, 0},
      {"1e-4932", true, 1e-4932L},
      {"1e-4951", true, 0.0L},
      {"2e-4951", true, 0x1p-16445L},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, LargestFiniteAndOverflowEdge) {
  const long double max = MakeReal(false, UINT64_MAX, 16320).value;
  ASSERT_EQ(BitsOf(max), BitsOf(0x1.fffffffffffffffep16383L));
  // (2 - 2^-64) x 2^16383 lies halfway between the largest finite value and 2^16384; the tie
  // goes to the even 2^16384, an overflow. Its decimal expansion is far beyond 255 digits, so
  // texts can only come near it from either side.
  const Decimal halfway = DecimalOfHalfway(UINT64_MAX, 16320);
  for (std::size_t digits : {25u, 26u, 30u, 100u, 240u}) {
    const auto [below, above] = TruncatedAround(halfway, digits);
    SCOPED_TRACE(digits);
    ExpectReal(FormatScientific(below), true, max);
    ExpectReal(FormatScientific(above), false, 0);
  }
}

TEST(ParseReal, UnderflowToSubnormalAndToZero) {
  const long double smallest_subnormal = 0x1p-16445L;
  const long double smallest_normal = 0x1p-16382L;
  ASSERT_NE(smallest_subnormal, 0.0L);
  ExpectReal("3.6451995318824746025e-4951", true, smallest_subnormal);
  ExpectReal("-3.6451995318824746025e-4951", true, -smallest_subnormal);
  ExpectReal("3.3621031431120935063e-4932", true, smallest_normal);
  ExpectReal("1e-4940", true, ReferenceReal("1", -4940).value);
  ExpectReal("1e-4945", true, ReferenceReal("1", -4945).value);
  // Half the smallest subnormal is 2^-16446: a tie, which goes to the even zero; just above it
  // gives the smallest subnormal, just below zero.
  const Decimal half = DecimalOfHalfway(0, -16445);
  for (std::size_t digits : {20u, 60u, 240u}) {
    const auto [below, above] = TruncatedAround(half, digits);
    SCOPED_TRACE(digits);
    ExpectReal(FormatScientific(below), true, 0.0L);
    std::string negated = "-";  // (a join with the literal first trips GCC 12's -Wrestrict)
    negated += FormatScientific(below);
    ExpectReal(negated, true, -0.0L);
    ExpectReal(FormatScientific(above), true, smallest_subnormal);
  }
  // Between the two largest subnormal steps and across into the normal range.
  for (std::uint64_t q : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{12345},
                          (std::uint64_t{1} << 62) + 1, (std::uint64_t{1} << 63) - 1}) {
    const Decimal h = DecimalOfHalfway(q, -16445);
    const auto [below, above] = TruncatedAround(h, 200);
    SCOPED_TRACE(q);
    ExpectReal(FormatScientific(below), true, MakeReal(false, q, -16445).value);
    ExpectReal(FormatScientific(above), true, MakeReal(false, q + 1, -16445).value);
  }
}

TEST(ParseReal, NegativeZero) {
  for (const char* text :
       {"-0", "-.", "-0.", "-.0", "-000.000", "-0e5", "-0e-4998", "-1e-4990", "-1e-4960", "-.e7"}) {
    long double value = 1;
    std::int16_t code = 1;
    ParseReal(T(text), value, code);
    EXPECT_EQ(code, 0) << text;
    EXPECT_EQ(value, 0.0L) << text;
    EXPECT_TRUE(std::signbit(value)) << text;
  }
  for (const char* text : {"0", "+0", ".", "+.", "0e5", "1e-4990", "+1e-4990"}) {
    long double value = 1;
    std::int16_t code = 1;
    ParseReal(T(text), value, code);
    EXPECT_EQ(code, 0) << text;
    EXPECT_EQ(value, 0.0L) << text;
    EXPECT_FALSE(std::signbit(value)) << text;
  }
}

TEST(ParseReal, NineteenAndTwentySignificantDigits) {
  const std::vector<RealCase> cases = {
      // Below 2^64 every integer is exact.
      {"9223372036854775807", true, 0x7fffffffffffffffp0L},
      {"9999999999999999999", true, 9999999999999999999.0L},
      {"18446744073709551615", true, 0xffffffffffffffffp0L},
      {"0000018446744073709551615", true, 0xffffffffffffffffp0L},
      {"1844674407370955161.5e1", true, 0xffffffffffffffffp0L},
      // Above 2^64 the step is 2: odd integers are ties, which go to the even significand.
      {"18446744073709551616", true, 0x1p64L},
      {"18446744073709551617", true, 0x1p64L},
      {"18446744073709551618", true, 0x1.0000000000000002p64L},
      {"18446744073709551619", true, 0x1.0000000000000004p64L},
      {"18446744073709551621", true, 0x1.0000000000000004p64L},
      {"18446744073709551623", true, 0x1.0000000000000008p64L},
      {"99999999999999999999", true, 99999999999999999999.0L},
      // 19 digits with an exponent within -27..27.
      {"1234567890123456789e27", true, 1234567890123456789e27L},
      {"1234567890123456789e-27", true, 1234567890123456789e-27L},
      {"0.1234567890123456789", true, 0.1234567890123456789L},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
}

TEST(ParseReal, TiesToEvenInFractions) {
  // 1 + 2^-64 lies halfway between 1 and its successor 1 + 2^-63: the tie goes to 1.
  // 1 + 3 x 2^-64 lies halfway between 1 + 2^-63 and 1 + 2^-62: the tie goes to the latter.
  ExpectReal("1.0000000000000000000542101086242752217003726400434970855712890625", true, 1.0L);
  ExpectReal("1.0000000000000000001626303258728256651011179201304912567138671875", true,
             0x1.0000000000000004p0L);
  // One digit more or less on the last place breaks the tie.
  ExpectReal("1.0000000000000000000542101086242752217003726400434970855712890626", true,
             0x1.0000000000000002p0L);
  ExpectReal("1.0000000000000000000542101086242752217003726400434970855712890624", true, 1.0L);
  // The same ties written with other points and exponents.
  ExpectReal("10000000000000000000542101086242752217003726400434970855712890625e-64", true, 1.0L);
  ExpectReal("0.010000000000000000000542101086242752217003726400434970855712890625e2", true, 1.0L);
}

TEST(ParseReal, TokensOf255Characters) {
  const std::vector<RealCase> cases = {
      {Repeat('0', 254) + "1", true, 1.0L},
      {Repeat('0', 255), true, 0.0L},
      {std::string("-") + Repeat('0', 254), true, -0.0L},
      {std::string(".") + Repeat('0', 253) + "1", true, 1e-254L},
      {std::string("1") + Repeat('0', 254), true, 1e254L},
      {std::string("1.") + Repeat('0', 253), true, 1.0L},
      {Repeat('0', 248) + "1e-4998", true, 0.0L},
      {std::string("1") + Repeat('0', 248) + "e4683", true, 1e4931L},
      {std::string("1") + Repeat('0', 248) + "e4684", true, 1e4932L},
      {std::string("1") + Repeat('0', 248) + "e4685", false, 0},
      {Repeat(' ', 250) + "1.5e0", true, 1.5L},
  };
  for (const RealCase& c : cases) ExpectReal(c.text, c.accepted, c.value);
  const std::string nines(255, '9');
  ExpectReal(nines, true, ReferenceReal(nines, 0).value);
  ExpectReal(std::string(".") + nines.substr(1), true, ReferenceReal(nines.substr(1), -254).value);
  const std::string ones_and_point = Repeat('1', 120) + std::string(".") + Repeat('3', 134);
  ExpectReal(ones_and_point, true, ReferenceReal(Repeat('1', 120) + Repeat('3', 134), -134).value);
}

// The caller's x87 control word and MXCSR come back unchanged, whatever the conversion met,
// and no exception flag is left standing. The caller here asks for a 53-bit significand,
// rounding downwards and overflow unmasked: under those settings 0.1 would convert to another
// value, and a standing overflow flag would trap at the next x87 instruction.
using test_support::FloatingPointState;

[[gnu::noinline]] FloatingPointState ParseUnderCallerSettings(const TString& text,
                                                              long double& value,
                                                              std::int16_t& code) {
  const std::uint16_t caller_control = 0x0277 | 0x0400;  // 53 bits, down, overflow unmasked
  const std::uint32_t caller_mxcsr = (0x1F80 & ~0x0400u) | 0x2000;  // OM unmasked, down
  const FloatingPointState saved = test_support::ReadFloatingPoint();
  test_support::SetFloatingPoint(caller_control, caller_mxcsr);

  long double local = 0;
  ParseReal(text, local, code);

  const FloatingPointState after = test_support::ReadFloatingPoint();
  test_support::SetFloatingPoint(saved.control, saved.mxcsr);
  value = local;
  return after;
}

TEST(ParseReal, LeavesTheCallersFloatingPointSettings) {
  const std::uint16_t caller_control = 0x0277 | 0x0400;
  const std::uint32_t caller_mxcsr = (0x1F80 & ~0x0400u) | 0x2000;
  const std::vector<RealCase> cases = {
      {"1e4933", false, 0},
      {"1e4998", false, 0},
      {"1.19e4932", false, 0},
      {"1e-4990", true, 0.0L},
      {"3.6e-4951", true, 0x1p-16445L},
      {"1e-4940", true, ReferenceReal("1", -4940).value},
      {"0.1", true, 0.1L},
      {"1e$FFFFFFFF", true, 0.1L},
      {"1.0000000000000000000542101086242752217003726400434970855712890626", true,
       0x1.0000000000000002p0L},
      {"1,5", false, 0},
      {"1e4999", false, 0},
      {"-0", true, -0.0L},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.text);
    const int errno_before = errno = 4321;
    long double value;
    std::int16_t code;
    const FloatingPointState after = ParseUnderCallerSettings(T(c.text), value, code);
    EXPECT_EQ(errno, errno_before);
    EXPECT_EQ(after.control, caller_control);
    EXPECT_EQ(after.mxcsr & ~0x3Fu, caller_mxcsr);
    EXPECT_EQ(after.mxcsr & 0x3Fu, 0u) << "MXCSR exception flags left standing";
    EXPECT_EQ(after.status & 0xBFu, 0u) << "x87 exception flags left standing";
    EXPECT_EQ(code == 0, c.accepted);
    EXPECT_EQ(BitsOf(value), BitsOf(c.accepted ? c.value : 0.0L))
        << HexOf(value) << " expected " << HexOf(c.value);
  }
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
  long double value = 12345;
  std::int16_t code = 12345;
  ParseReal(T(text), value, code);
  if (expected.overflow) {
    EXPECT_NE(code, 0) << "an overflow accepted: \"" << text << "\" gave " << HexOf(value);
    return code != 0;
  }
  EXPECT_EQ(code, 0) << "refused: \"" << text << "\"";
  EXPECT_EQ(BitsOf(value), BitsOf(expected.value))
      << "\"" << text << "\" gave " << HexOf(value) << ", the nearest REAL is "
      << HexOf(expected.value);
  return code == 0 && BitsOf(value) == BitsOf(expected.value);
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
    ASSERT_EQ(BitsOf(reference.value), BitsOf(expected.value)) << "the reference is wrong";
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
    ASSERT_EQ(BitsOf(ReferenceReal(below.digits, below.exponent, negative).value),
              BitsOf(lower.value));
    ASSERT_EQ(ReferenceReal(above.digits, above.exponent, negative).overflow, upper.overflow);
    ASSERT_EQ(BitsOf(ReferenceReal(above.digits, above.exponent, negative).value),
              BitsOf(upper.value));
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
