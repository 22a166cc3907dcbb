// Decimal text to binary: the stages in their order, each taking what the one before could
// not decide.
#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {

Result ToBinary(const ScanRecord& text) {
  const Significand s = Summarise(text);
  if (s.count == 0 || s.Magnitude() < kMinMagnitude) return {{0, 0, text.negative}};
  if (s.Magnitude() > kMaxMagnitude) {
    return {extended::Infinity(text.negative), extended::Exception::kOverflow};
  }
  if (FitsFastPath(s)) return FastPath(text.negative, s);
  const Estimate estimate = PowerOfFivePath(text.negative, s);
  if (estimate.decided) return estimate.result;
  return ExactPath(text, s, estimate.result.value);
}

}  // namespace kalvrin::decimal
