// Rounding and packing, for every path of the conversion: subnormal results, ties and overflow
// are handled here and nowhere else.
#include <algorithm>

#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {

Conversion RoundAndPack(bool negative, U128 m, int exponent, bool sticky) {
  if (m == 0) return {{negative, 0, 0}, false};
  const int top = exponent + BitLength(m) - 1;  // the exponent of the leading bit
  // 64 significant bits, but never a step finer than the smallest subnormal.
  int quantum = std::max(top - 63, kMinQuantumExponent);
  const int dropped = quantum - exponent;
  U128 kept = 0;
  bool half = false;
  bool below_half = sticky;
  if (dropped <= 0) {
    kept = m << -dropped;  // exact: the caller has no fraction here
  } else if (dropped <= 128) {
    kept = dropped == 128 ? 0 : m >> dropped;
    half = ((m >> (dropped - 1)) & 1) != 0;
    below_half = below_half || (m & ((U128{1} << (dropped - 1)) - 1)) != 0;
  } else {
    below_half = true;  // the whole value lies below half the quantum
  }
  if (half && (below_half || (kept & 1) != 0)) ++kept;
  if ((kept >> 64) != 0) {  // rounded up into the next binade
    kept >>= 1;
    ++quantum;
  }
  const auto significand = static_cast<std::uint64_t>(kept);
  // Only a normal significand has its integer bit set; a subnormal one rounded up to 2^63
  // has become the smallest normal value.
  const int biased = (significand >> 63) != 0 ? quantum + kQuantumToBiased : 0;
  if (biased > kMaxBiasedExponent) return {{negative, 0, 0}, true};
  return {{negative, static_cast<std::uint16_t>(biased), significand}, false};
}

}  // namespace kalvrin::decimal
