// Number syntax: the text of one token turned into a long integer or a REAL.
//
// The syntax is decided here alone, character by character. The value of a real is the exactly
// nearest REAL of M x 10^(X-F), ties to even, whatever the number of digits and the exponent: the
// scanner hands the C library's correctly rounded strtold a normalised text of digits and a
// decimal exponent only ("-DDDDe-123"), never the token itself, since strtold accepts forms that
// the syntax refuses (hexadecimal floats, names of infinities, locale-dependent points).
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"

namespace {

constexpr std::int32_t kMaxExponent = 4998;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The position, counted from 1, of the character at index `i`; the length plus one past the end.
std::int16_t Position(std::size_t i) {
  return static_cast<std::int16_t>(i + 1);
}

// Scans a long integer (sign, decimal or "$" form) starting at index `i` of `text`, with no
// leading spaces. On success returns 0, stores the value and leaves `i` on the first character
// after the number. Otherwise returns the nonzero position at which the scan stopped. Whether
// anything follows the number is the caller's affair.
std::int16_t ScanLongint(const TString& text, std::size_t& i, std::int32_t& value) {
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i < n && text[i] == '$') {
    ++i;
    if (i >= n || HexDigitValue(text[i]) < 0) return Position(i);
    std::uint64_t bits = 0;
    for (; i < n && HexDigitValue(text[i]) >= 0; ++i) {
      bits = bits * 16 + static_cast<std::uint64_t>(HexDigitValue(text[i]));
      if (bits > 0xFFFFFFFFu) return Position(i);  // 2^32 or more
    }
    std::uint32_t word = static_cast<std::uint32_t>(bits);
    if (negative) word = 0u - word;           // negation within 32 bits
    value = static_cast<std::int32_t>(word);  // two's complement
    return 0;
  }
  if (i >= n || !IsDigit(text[i])) return Position(i);
  const std::uint64_t limit = negative ? std::uint64_t{2147483648u} : std::uint64_t{2147483647u};
  std::uint64_t magnitude = 0;
  for (; i < n && IsDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (magnitude > limit) return Position(i);  // out of range
  }
  const std::uint32_t word = static_cast<std::uint32_t>(magnitude);
  value = static_cast<std::int32_t>(negative ? 0u - word : word);
  return 0;
}

std::size_t SkipSpaces(const TString& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

}  // namespace

void ParseLongint(const TString& text, std::int32_t& value, std::int16_t& code) {
  value = 0;
  std::size_t i = SkipSpaces(text);
  std::int32_t scanned = 0;
  code = ScanLongint(text, i, scanned);
  if (code != 0) return;
  if (i < text.size()) {
    code = Position(i);  // something left over
    return;
  }
  value = scanned;
}

void ParseReal(const TString& text, REAL& value, std::int16_t& code) {
  value = 0;
  const std::size_t n = text.size();
  std::size_t i = SkipSpaces(text);

  // Sign "-" first, then the significant digits of M, then "e", the exponent and a terminator.
  char normal[1 + TString::kMaxLength + 16];
  std::size_t used = 0;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (negative) normal[used++] = '-';
  const std::size_t first_digit = used;

  bool seen_digit_or_point = false;
  std::int32_t fraction_digits = 0;  // F
  std::int32_t trailing_zeros = 0;   // zeros at the end of M's significant digits, not stored
  auto take_digits = [&](bool after_point) {
    for (; i < n && IsDigit(text[i]); ++i) {
      seen_digit_or_point = true;
      if (after_point) ++fraction_digits;
      const char digit = text[i];
      if (digit == '0') {
        if (used != first_digit) ++trailing_zeros;  // leading zeros are dropped
        continue;
      }
      for (; trailing_zeros > 0; --trailing_zeros) normal[used++] = '0';
      normal[used++] = digit;
    }
  };
  take_digits(false);
  if (i < n && text[i] == '.') {
    seen_digit_or_point = true;
    ++i;
    take_digits(true);
  }
  if (!seen_digit_or_point) {
    code = Position(i);
    return;
  }

  std::int32_t exponent = 0;  // X
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const std::size_t exponent_start = i;
    code = ScanLongint(text, i, exponent);
    if (code != 0) return;
    if (exponent < -kMaxExponent || exponent > kMaxExponent) {
      code = Position(exponent_start);
      return;
    }
  }
  if (i < n) {
    code = Position(i);  // something left over
    return;
  }

  code = 0;
  if (used == first_digit) {  // M = 0: a zero, negative after a minus sign
    value = negative ? -REAL() : REAL();
    return;
  }

  // The value is M' x 10^E with M' the significant digits without their trailing zeros. E lies
  // within -4998-254..4998+254, so it always has at most four digits.
  std::int32_t decimal_exponent = exponent - fraction_digits + trailing_zeros;
  normal[used++] = 'e';
  if (decimal_exponent < 0) {
    normal[used++] = '-';
    decimal_exponent = -decimal_exponent;
  }
  char reversed[12];
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + decimal_exponent % 10);
    decimal_exponent /= 10;
  } while (decimal_exponent != 0);
  while (count > 0) normal[used++] = reversed[--count];
  normal[used] = '\0';

  // The result is tested by its bits, never by an operation of the floating-point unit: even
  // a comparison with a subnormal value raises a flag, and the compiler is free to move such an
  // operation out of the guard.
  const int saved_errno = errno;
  long double converted;
  {
    const kalvrin::platform::QuietFloatingPoint quiet;
    converted = std::strtold(normal, nullptr);
  }
  errno = saved_errno;
  unsigned char bytes[sizeof converted];
  std::memcpy(bytes, &converted, sizeof bytes);
  std::uint64_t significand;
  std::uint16_t top;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&top, bytes + 8, 2);
  if ((top & 0x7FFF) == 0x7FFF) {  // an infinity: all ones in the exponent field
    code = Position(n);            // overflow; a range error from an underflow is no refusal
    return;
  }
  value = REAL::FromBits((top & 0x8000) != 0, top & 0x7FFF, significand);
}
