// An exact reference for REAL values, independent of the library and of the C library: big
// integers in 32-bit words, the nearest REAL of a decimal value by long division, and exact
// decimal expansions. The format: the smallest subnormal is 2^-16445, the smallest normal
// 2^-16382, the largest finite (2 - 2^-63) x 2^16383.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kalvrin/real/extended.h"
#include "tests/support/real.h"

namespace test_support {

using kalvrin::extended::U128;

inline constexpr int kMinQuantumExponent = -16445;  // the exponent of the smallest subnormal

// Unsigned big integers, 32-bit words, least significant first, no zero words on top.
using Big = std::vector<std::uint32_t>;

inline void Trim(Big& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}
inline bool IsZero(const Big& a) {
  return a.empty();
}

inline void MulSmall(Big& a, std::uint32_t m) {
  std::uint64_t carry = 0;
  for (std::uint32_t& w : a) {
    const std::uint64_t t = std::uint64_t{w} * m + carry;
    w = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
  Trim(a);
}

inline void AddSmall(Big& a, std::uint32_t v) {
  std::uint64_t carry = v;
  for (std::size_t i = 0; carry != 0; ++i) {
    if (i == a.size()) a.push_back(0);
    const std::uint64_t t = std::uint64_t{a[i]} + carry;
    a[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
}

// Divides in place; returns the remainder.
inline std::uint32_t DivSmall(Big& a, std::uint32_t d) {
  std::uint64_t rem = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    const std::uint64_t t = (rem << 32) | a[i];
    a[i] = static_cast<std::uint32_t>(t / d);
    rem = t % d;
  }
  Trim(a);
  return static_cast<std::uint32_t>(rem);
}

inline Big FromU128(U128 v) {
  Big a;
  while (v != 0) {
    a.push_back(static_cast<std::uint32_t>(v));
    v >>= 32;
  }
  return a;
}

inline Big FromDecimal(const std::string& digits) {
  Big a;
  for (char c : digits) {
    MulSmall(a, 10);
    AddSmall(a, static_cast<std::uint32_t>(c - '0'));
  }
  Trim(a);
  return a;
}

inline std::string ToDecimal(Big a) {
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
inline void MulPower(Big& a, std::uint32_t base, int k) {
  std::uint32_t chunk = 1;
  int chunk_power = 0;
  while (std::uint64_t{chunk} * base <= 0xFFFFFFFFu) {
    chunk *= base;
    ++chunk_power;
  }
  for (; k >= chunk_power; k -= chunk_power) MulSmall(a, chunk);
  for (; k > 0; --k) MulSmall(a, base);
}

inline Big Shl(const Big& a, int bits) {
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

inline int Cmp(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

inline void SubInPlace(Big& a, const Big& b) {  // a >= b
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t t = std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
    borrow = t < 0 ? 1 : 0;
    if (t < 0) t += std::int64_t{1} << 32;
    a[i] = static_cast<std::uint32_t>(t);
  }
  Trim(a);
}

inline int BitLength(const Big& a) {
  if (IsZero(a)) return 0;
  int bits = static_cast<int>(a.size() - 1) * 32;
  for (std::uint32_t top = a.back(); top != 0; top >>= 1) ++bits;
  return bits;
}

struct RealResult {
  bool overflow;
  RealBits bits;
};

// The REAL of the exact value q x 2^k, which must be representable unless it overflows.
inline RealResult MakeReal(bool negative, U128 q, int k) {
  const U128 two63 = U128{1} << 63, two64 = U128{1} << 64;
  if (q == 0) return {false, {negative, 0, 0}};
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
  if (field >= 0x7FFF) return {true, {negative, 0, 0}};
  return {false, {negative, static_cast<std::uint16_t>(field), static_cast<std::uint64_t>(q)}};
}

// The nearest REAL of digits x 10^e (digits may have leading zeros), ties to even.
inline RealResult ReferenceReal(const std::string& digits, int e, bool negative = false) {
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

// The nearest REAL of a plain decimal text: an optional "-", digits with an optional point,
// and an optional "e" with a signed exponent. Only the tests' own literals come here.
inline RealBits Nearest(const std::string& text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  std::string digits;
  int exponent = 0;
  for (bool point = false; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      digits += text[i];
      if (point) --exponent;
    }
  }
  if (i < text.size()) exponent += std::stoi(text.substr(i + 1));
  const RealResult r = ReferenceReal(digits, exponent, negative);
  if (r.overflow) throw "Nearest: an overflow";
  return r.bits;
}

// The exact value q x 2^k, which must be representable.
inline RealBits Exact(U128 q, int k, bool negative = false) {
  const RealResult r = MakeReal(negative, q, k);
  if (r.overflow) throw "Exact: an overflow";
  return r.bits;
}

// A decimal value digits x 10^exponent, digits without leading zeros.
struct Decimal {
  std::string digits;
  int exponent;
};

// The midpoint (2q + 1) x 2^(k-1) between q x 2^k and (q + 1) x 2^k, written exactly.
inline Decimal DecimalOfHalfway(U128 q, int k) {
  Big v = FromU128(2 * q + 1);
  if (k - 1 >= 0) return {ToDecimal(Shl(v, k - 1)), 0};
  MulPower(v, 5, 1 - k);  // (2q + 1) x 5^j / 10^j
  return {ToDecimal(v), k - 1};
}

// The value cut to its first `count` significant digits (just below it), and that plus one
// unit of the last digit kept (just above it). The value must have nonzero digits beyond.
inline std::pair<Decimal, Decimal> TruncatedAround(const Decimal& v, std::size_t count) {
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
inline std::string FormatScientific(const Decimal& v) {
  const int x = v.exponent + static_cast<int>(v.digits.size()) - 1;
  return v.digits.substr(0, 1) + "." + v.digits.substr(1) + "e" + std::to_string(x);
}

}  // namespace test_support
