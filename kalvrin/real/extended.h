// The 80-bit extended format of REAL, in one place for every part of the library that takes a
// value apart or puts one together: the software REAL, the decimal conversion in both directions
// and the tolerance. Its one rounding, RoundAndPack, serves every operation and every conversion
// alike, so that ties, subnormal results and overflow are decided here and nowhere else.
//
// A value has a sign, a biased exponent of 15 bits and a significand of 64 bits that carries its
// integer bit explicitly: set in a normal value (biased exponent 1 to kMaxBiasedExponent), clear
// in a subnormal one and in zero (biased exponent 0, which counts as 1). The value is then
// significand x 2^(biased exponent - kBias - 63), from the smallest subnormal 2^-16445 to the
// largest finite (2 - 2^-63) x 2^16383. The biased exponent kNotFinite marks the infinities and
// NaNs, which no REAL holds.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kalvrin::extended {

__extension__ typedef unsigned __int128 U128;

inline constexpr std::int32_t kBias = 16383;
inline constexpr std::int32_t kMaxBiasedExponent = 0x7FFE;
inline constexpr std::uint16_t kNotFinite = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The top bit of the word above the significand in memory (Store, Load).
inline constexpr std::uint16_t kSignBit = 0x8000;

// In the order the x87 unit stores them, which also passes them best between functions.
struct Fields {
  std::uint64_t significand = 0;
  std::uint16_t biased_exponent = 0;
  bool negative = false;
  friend constexpr bool operator==(const Fields&, const Fields&) = default;
};

// In memory, as the x87 unit stores a value (a long double on x86): ten bytes, the significand's
// 64 bits and then the 16-bit word of the sign and the biased exponent.
inline void Store(const Fields& f, void* bytes) {
  const auto top = static_cast<std::uint16_t>((f.negative ? kSignBit : 0) | f.biased_exponent);
  std::memcpy(bytes, &f.significand, 8);
  std::memcpy(static_cast<unsigned char*>(bytes) + 8, &top, 2);
}
inline Fields Load(const void* bytes) {
  Fields f;
  std::uint16_t top;
  std::memcpy(&f.significand, bytes, 8);
  std::memcpy(&top, static_cast<const unsigned char*>(bytes) + 8, 2);
  f.biased_exponent = static_cast<std::uint16_t>(top & ~kSignBit);
  f.negative = (top & kSignBit) != 0;
  return f;
}

// What computing a value raises: each is a trap of the x87 unit as the library sets it. Rounding
// raises an overflow alone; the others are the software REAL's operations' own.
enum class Exception : std::uint8_t { kNone, kOverflow, kDivisionByZero, kInvalid };

// When an exception is raised, the value is the one the x87 unit gives with that exception
// masked: an infinity for an overflow or a division by zero, the negative quiet NaN for an
// invalid operation.
struct Result {
  Fields value;
  Exception exception = Exception::kNone;
  friend constexpr bool operator==(const Result&, const Result&) = default;
};

constexpr std::uint64_t High(U128 x) {
  return static_cast<std::uint64_t>(x >> 64);
}
constexpr std::uint64_t Low(U128 x) {
  return static_cast<std::uint64_t>(x);
}
// The count of significant bits: 0 for 0.
constexpr int BitLength(U128 x) {
  return High(x) != 0 ? 128 - std::countl_zero(High(x)) : 64 - std::countl_zero(Low(x));
}

// An exact magnitude, significand x 2^exponent: a finite value, or the exact product of two.
struct Dyadic {
  U128 significand;
  std::int32_t exponent;
};

constexpr Dyadic MagnitudeOf(const Fields& f) {
  return {f.significand, std::max<std::int32_t>(f.biased_exponent, 1) - kBias - 63};
}

// Of the bits below a significand's last place: exactly half a unit.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// An exact value on its way to a REAL: (significand + extra / 2^64) x 2^(exponent - kBias - 63),
// the exponent unbounded. The significand has its integer bit set, unless the value is zero or
// has been aligned to the subnormal grid. `extra` holds the bits below the last place; when bits
// further down are not all zero, its lowest bit is set: rounding needs to know no more of them.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
  std::uint64_t extra = 0;
};

// The significand normalised, whatever the encoding: a subnormal value gets an exponent below 1.
constexpr Unpacked Unpack(const Fields& f) {
  if (f.significand == 0) return {f.negative, 0, 0, 0};
  const int shift = std::countl_zero(f.significand);
  return {f.negative, std::max<std::int32_t>(f.biased_exponent, 1) - shift, f.significand << shift,
          0};
}

// Shifted right by `count`, with the lowest bit set when any bit that fell off was set.
constexpr U128 ShiftRightJamming(U128 x, std::int32_t count) {
  if (count == 0) return x;
  if (count >= 128) return x != 0;
  return (x >> count) | static_cast<U128>((x << (128 - count)) != 0);
}

// A value below the smallest normal exponent moves onto the grid of the subnormal values: its
// significand is shifted right to the exponent 1 and what falls off goes into `extra`. Rare, so
// kept out of the straight path of every operation that rounds.
[[gnu::cold]] constexpr Unpacked AlignSubnormal(Unpacked u) {
  const U128 bits = ShiftRightJamming(U128{u.significand} << 64 | u.extra, 1 - u.exponent);
  return {u.negative, 1, High(bits), Low(bits)};
}
constexpr Unpacked AlignToGrid(Unpacked u) {
  return u.exponent >= 1 ? u : AlignSubnormal(u);
}

constexpr Fields Infinity(bool negative) {
  return {kIntegerBit, kNotFinite, negative};
}

// Rounds a value already on its grid to nearest, ties to even, and packs it. A carry out of
// the significand moves the value to the next binade, or from the subnormal grid to the
// smallest normal value.
constexpr Result RoundAligned(Unpacked u) {
  if (u.extra > kHalf || (u.extra == kHalf && (u.significand & 1) != 0)) {
    if (++u.significand == 0) {
      u.significand = kIntegerBit;
      ++u.exponent;
    }
  }
  if (u.exponent > kMaxBiasedExponent) return {Infinity(u.negative), Exception::kOverflow};
  const bool normal = (u.significand & kIntegerBit) != 0;
  return {{u.significand, static_cast<std::uint16_t>(normal ? u.exponent : 0), u.negative}};
}

// The one way from an exact value to a REAL, for every operation and every conversion.
constexpr Result RoundAndPack(Unpacked u) {
  return RoundAligned(AlignToGrid(u));
}

// The same for (m.significand + f) x 2^m.exponent, with m.significand not 0 and 0 <= f < 1,
// f > 0 exactly when `sticky`. A caller that sets `sticky` rounds at a place above the last bit
// of m.significand (for instance by handing over at least 65 significant bits), so that f lies
// wholly below the rounding and counts only as not zero.
constexpr Result NormaliseRoundAndPack(bool negative, Dyadic m, bool sticky = false) {
  const int shift = 128 - BitLength(m.significand);
  const U128 bits = m.significand << shift;
  return RoundAndPack({negative, m.exponent - shift + kBias + 127, High(bits),
                       Low(bits) | static_cast<std::uint64_t>(sticky)});
}

}  // namespace kalvrin::extended
