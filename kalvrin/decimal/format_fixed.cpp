// The value k x 2^q of a REAL in fixed notation. For q >= 0 the value is an integer, written
// whole from its big-integer digits. For q < 0 the integer part is below 2^64 and the fraction
// f / 2^b (b = -q) has exactly b digits after the point, found 19 at a time: 10^g f / 2^b is
// 5^g f / 2^(b - g), whose bits from b - g upwards are the next g digits. Rounding at the N-th
// digit then looks at the rest, f / 2^b against one half.
#include <cstring>

#include "kalvrin/decimal/big_integer.h"
#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {
namespace {

constexpr int kChunkDigits = 19;
constexpr std::uint64_t kChunk = 10000000000000000000u;  // 10^19

// The text as far as the buffer holds it. Digits beyond the cut are only looked at: a carry
// from rounding reaches the written digits only across digits that are all nines.
class Output {
 public:
  Output(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}

  void Put(char c) {
    if (used_ < capacity_) buffer_[used_++] = c;
  }
  void PutDigit(char digit) {
    if (used_ < capacity_) {
      buffer_[used_++] = digit;
    } else if (digit != '9') {
      carry_stops_beyond_cut_ = true;
    }
  }
  // Whether any digit still to come can change the written text.
  bool Done() const { return used_ == capacity_ && carry_stops_beyond_cut_; }
  std::size_t used() const { return used_; }

  // Adds one unit in the last place: the last written digit, or one beyond the cut that
  // carries into them. The digits start at `first`; a carry out of the first one puts a new
  // digit 1 in front.
  void CarryOne(std::size_t first) {
    if (carry_stops_beyond_cut_) return;
    for (std::size_t i = used_; i-- > first;) {
      if (buffer_[i] == '.') continue;
      if (buffer_[i] != '9') {
        ++buffer_[i];
        return;
      }
      buffer_[i] = '0';
    }
    const std::size_t end = used_ < capacity_ ? used_ + 1 : used_;
    if (first >= end) return;
    std::memmove(buffer_ + first + 1, buffer_ + first, end - first - 1);
    buffer_[first] = '1';
    used_ = end;
  }

 private:
  char* buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  bool carry_stops_beyond_cut_ = false;
};

// `count` digits of `value`, with leading zeros; returns the last one.
char PutDigits(Output& out, std::uint64_t value, int count) {
  char digits[kChunkDigits + 1];
  for (int i = count; i-- > 0;) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  for (int i = 0; i < count; ++i) out.PutDigit(digits[i]);
  return digits[count - 1];
}

int DigitCount(std::uint64_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// Zeros until the count or the cut: they stop any carry, so nothing beyond the cut matters.
void PutZeros(Output& out, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count && !out.Done(); ++i) out.PutDigit('0');
}

// k x 2^q for q >= 0, exact.
void PutInteger(Output& out, std::uint64_t k, std::int32_t q) {
  // Static, like the chunks: 4933 digits make 260 of 19.
  static BigInteger integer;
  static std::uint64_t chunks[(4933 + kChunkDigits - 1) / kChunkDigits];
  integer.Assign(k, q);
  std::size_t count = 0;
  while (!integer.IsZero()) chunks[count++] = integer.DivideBy(kChunk);
  PutDigits(out, chunks[count - 1], DigitCount(chunks[count - 1]));
  for (std::size_t i = count - 1; i-- > 0;) PutDigits(out, chunks[i], kChunkDigits);
}

// The digits of f / 2^b after the point, rounded at the `count`-th; `last` is the digit
// before the point, whose parity decides a tie when count is 0. Returns whether the rounding
// goes up.
bool PutFraction(Output& out, std::uint64_t f, std::int32_t b, std::uint32_t count, char last) {
  static BigInteger fraction;
  fraction.Assign(f);
  // Past the b-th digit every digit is 0: the rounding then changes nothing.
  const bool exact = count >= static_cast<std::uint32_t>(b);
  const std::uint32_t digits = exact ? static_cast<std::uint32_t>(b) : count;
  std::uint32_t left = digits;
  while (left > 0) {
    if (out.Done()) return false;
    const int g = left < kChunkDigits ? static_cast<int>(left) : kChunkDigits;
    fraction.MultiplyAdd(kSmallPowersOfFive[static_cast<std::size_t>(g)], 0);
    b -= g;
    last = PutDigits(out, fraction.BitsAt(b), g);
    fraction.KeepLowBits(b);
    left -= static_cast<std::uint32_t>(g);
  }
  if (exact) {
    PutZeros(out, count - digits);
    return false;
  }
  const int side = fraction.CompareWithPowerOfTwo(b - 1);
  return side > 0 || (side == 0 && (last - '0') % 2 != 0);
}

}  // namespace

std::size_t FormatFixed(const Fields& value, std::uint32_t fraction_digits, char* buffer,
                        std::size_t capacity) {
  Output out(buffer, capacity);
  if (value.negative) out.Put('-');
  const std::size_t first_digit = out.used();
  const std::uint64_t k = value.significand;
  const int q = extended::MagnitudeOf(value).exponent;
  if (q >= 0) {
    PutInteger(out, k, q);
    if (fraction_digits > 0) out.Put('.');
    PutZeros(out, fraction_digits);
    return out.used();
  }
  const std::int32_t b = -q;
  const std::uint64_t integer = b >= 64 ? 0 : k >> b;
  const std::uint64_t fraction = b >= 64 ? k : k & ((std::uint64_t{1} << b) - 1);
  const char last = PutDigits(out, integer, DigitCount(integer));
  if (fraction_digits > 0) out.Put('.');
  if (PutFraction(out, fraction, b, fraction_digits, last)) out.CarryOne(first_digit);
  return out.used();
}

}  // namespace kalvrin::decimal
