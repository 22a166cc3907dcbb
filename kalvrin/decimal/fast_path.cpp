// The fast path: at most 19 significant digits (below 2^64) and a decimal exponent e within
// -27..27, so that 5^|e| is below 2^63. Then the value w x 10^e is w x 5^e x 2^e, an exact
// 128-bit product for e >= 0, and for e < 0 a quotient by 5^-e whose remainder is known
// exactly. Either way the result is rounded once.
#include "kalvrin/decimal/internal.h"
#include "kalvrin/platform/arch.h"

namespace kalvrin::decimal {
namespace {

constexpr std::int32_t kMaxExactPower = 27;
constexpr std::size_t kMaxFastDigits = 19;

// w / d x 2^exponent, with d > 1 odd and below 2^63: the numerator is scaled so that the
// quotient has exactly 64 bits, which one 128-by-64 division gives with its remainder.
Result RoundedQuotient(bool negative, std::uint64_t w, std::uint64_t d, int exponent) {
  int shift = 63 + BitLength(d) - BitLength(w);
  U128 numerator = U128{w} << shift;
  if (numerator < U128{d} << 63) {
    numerator <<= 1;
    ++shift;
  }
  const auto [quotient, remainder] =
      platform::DivideWide(extended::High(numerator), extended::Low(numerator), d);
  // One more bit of the quotient, from twice the remainder (below 2^64 since d < 2^63), and
  // whatever is left of it as the sticky fraction.
  const std::uint64_t twice = 2 * remainder;
  const bool next_bit = twice >= d;
  const std::uint64_t rest = next_bit ? twice - d : twice;
  return NormaliseRoundAndPack(
      negative, {(U128{quotient} << 1) | (next_bit ? 1 : 0), exponent - shift - 1}, rest != 0);
}

}  // namespace

bool FitsFastPath(const Significand& s) {
  return s.count <= kMaxFastDigits && s.exponent >= -kMaxExactPower && s.exponent <= kMaxExactPower;
}

Result FastPath(bool negative, const Significand& s) {
  const auto w = static_cast<std::uint64_t>(s.leading);
  if (s.exponent >= 0) {
    return NormaliseRoundAndPack(
        negative, {U128{w} * kSmallPowersOfFive[static_cast<std::size_t>(s.exponent)], s.exponent});
  }
  return RoundedQuotient(negative, w, kSmallPowersOfFive[static_cast<std::size_t>(-s.exponent)],
                         s.exponent);
}

}  // namespace kalvrin::decimal
