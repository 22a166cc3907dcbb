// The exact path, for the rare texts whose value lies too close to a midpoint between two
// neighbouring values of the format for the power-of-five bounds to tell the side. The
// midpoint h = (2k + 1) x 2^(q - 1) above the candidate k x 2^q is compared with the value
// M x 10^E of all the significant digits: M x 5^E x 2^E against (2k + 1) x 2^(q - 1), each
// side multiplied by what makes both integers.
#include "kalvrin/decimal/big_integer.h"
#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {
namespace {

// The significant digits as an integer, 19 at a time.
void AssignDigits(BigInteger& m, const ScanRecord& text, const Significand& s) {
  m.Assign(0);
  std::size_t i = s.first;
  const std::size_t end = s.first + s.count;
  while (i < end) {
    std::uint64_t chunk = 0, scale = 1;
    for (int k = 0; k < 19 && i < end; ++k, ++i) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(DigitAt(text, i) - '0');
      scale *= 10;
    }
    m.MultiplyAdd(scale, chunk);
  }
}

}  // namespace

Result ExactPath(const ScanRecord& text, const Significand& s, const Fields& candidate) {
  // Static: two of them would take all of a small stack.
  static BigInteger value, midpoint;
  const Dyadic c = extended::MagnitudeOf(candidate);
  const U128 odd = (c.significand << 1) | 1;
  const int midpoint_exponent = c.exponent - 1;
  // The exponent of the last significant digit.
  const std::int32_t e = s.exponent - static_cast<std::int32_t>(s.count - s.leading_count);

  AssignDigits(value, text, s);
  midpoint.Assign(odd);
  if (e >= 0) {
    value.MultiplyByPowerOfFive(e);
  } else {
    midpoint.MultiplyByPowerOfFive(-e);
  }
  if (e >= midpoint_exponent) {
    value.ShiftLeft(e - midpoint_exponent);
  } else {
    midpoint.ShiftLeft(midpoint_exponent - e);
  }
  const int side = Compare(value, midpoint);
  if (side < 0) return {candidate};
  return NormaliseRoundAndPack(text.negative, {odd, midpoint_exponent}, side > 0);
}

}  // namespace kalvrin::decimal
