// The first stage of reading: the significant digits of the scanned text, condensed to an
// integer of at most 38 digits, its decimal exponent, and whether nonzero digits were left out.
#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {
namespace {

// The digits [from, from + count) as an integer; count is at most 19.
std::uint64_t DigitsValue(const ScanRecord& text, std::size_t from, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    value = value * 10 + static_cast<std::uint64_t>(DigitAt(text, i) - '0');
  }
  return value;
}

std::uint64_t PowerOfTen(std::size_t n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

Significand Summarise(const ScanRecord& text) {
  const std::size_t total = text.integer_digits.size() + text.fraction_digits.size();
  Significand s;
  std::size_t first = 0;
  while (first < total && DigitAt(text, first) == '0') ++first;
  if (first == total) return s;  // zero
  std::size_t end = total;
  while (DigitAt(text, end - 1) == '0') --end;

  s.first = first;
  s.count = end - first;
  s.leading_count = s.count < kLeadingDigits ? s.count : kLeadingDigits;
  s.truncated = s.count > kLeadingDigits;  // the last significant digit is not zero
  const std::size_t high = s.leading_count < 19 ? s.leading_count : 19;
  const std::size_t low = s.leading_count - high;
  s.leading =
      U128{DigitsValue(text, first, high)} * PowerOfTen(low) + DigitsValue(text, first + high, low);
  // The value of the digit after the leading ones is 10^exponent: the digits after it are
  // worth 10^(X - F) each, F being the count of fraction digits.
  const auto after_leading = static_cast<std::int32_t>(total - (first + s.leading_count));
  s.exponent =
      text.exponent - static_cast<std::int32_t>(text.fraction_digits.size()) + after_leading;
  return s;
}

}  // namespace kalvrin::decimal
