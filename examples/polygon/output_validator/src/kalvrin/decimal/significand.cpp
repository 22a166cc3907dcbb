// The first stage of reading: the significant digits of the scanned text, condensed to an
// integer of at most 38 digits, its decimal exponent, and whether nonzero digits were left out.
// One pass over each part of the text: the stages after it never look at a digit again, but
// for the rare texts that reach the exact path.
#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {
namespace {

constexpr std::size_t kDigitsPerWord = 19;

// The digits from the first nonzero one on, in two words of at most 19 digits each.
class Accumulator {
 public:
  void Take(std::string_view digits) {
    for (const char c : digits) {
      const auto digit = static_cast<std::uint64_t>(c - '0');
      if (count_ < kDigitsPerWord) {
        if (count_ == 0 && digit == 0) {  // a leading zero
          ++leading_zeros_;
          continue;
        }
        high_ = high_ * 10 + digit;
      } else if (count_ < kLeadingDigits) {
        low_ = low_ * 10 + digit;
        low_scale_ *= 10;
      } else {
        truncated_ = truncated_ || digit != 0;
      }
      ++count_;
    }
  }

  // All the digits taken, `fraction` of them after the point, times 10^exponent.
  Significand Result(std::size_t fraction, std::int32_t exponent) const {
    Significand s;
    if (count_ == 0) return s;  // zero
    s.first = leading_zeros_;
    s.count = count_;
    s.leading_count = count_ < kLeadingDigits ? count_ : kLeadingDigits;
    s.leading = U128{high_} * low_scale_ + low_;
    s.truncated = truncated_;
    // The digit after the leading ones is worth 10^(X - F + the digits after it).
    s.exponent = exponent - static_cast<std::int32_t>(fraction) +
                 static_cast<std::int32_t>(count_ - s.leading_count);
    return s;
  }

 private:
  std::size_t leading_zeros_ = 0;
  std::size_t count_ = 0;  // digits from the first nonzero one
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
  std::uint64_t low_scale_ = 1;
  bool truncated_ = false;
};

}  // namespace

Significand Summarise(const ScanRecord& text) {
  Accumulator digits;
  digits.Take(text.integer_digits);
  digits.Take(text.fraction_digits);
  return digits.Result(text.fraction_digits.size(), text.exponent);
}

}  // namespace kalvrin::decimal
