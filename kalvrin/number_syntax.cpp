// Number syntax: the text of one token turned into an integer or a REAL.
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
#include <limits>
#include <type_traits>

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

// Which integers a syntax reads: their type (32 or 64 bits), and whether "$" hexadecimal is one
// of their forms.
template <typename Integer>
struct IntegerSyntax {
  bool hexadecimal;
};

// Scans an integer (sign, then the decimal or, where allowed, the "$" form) starting at index `i`
// of `text`, with no leading spaces. On success returns 0, stores the value and leaves `i` on
// the first character after the number. Otherwise returns the nonzero position at which the
// scan stopped. Whether anything follows the number is the caller's affair.
//
// A decimal value must lie within the type's range. The "$" digits must write a number that
// fits the type's width; those bits are taken as two's complement, and a minus sign negates
// them within the width, so there is no range error.
template <typename Integer>
std::int16_t ScanInteger(const TString& text, std::size_t& i, IntegerSyntax<Integer> syntax,
                         Integer& value) {
  using Word = std::make_unsigned_t<Integer>;
  constexpr Word kAllOnes = std::numeric_limits<Word>::max();
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (syntax.hexadecimal && i < n && text[i] == '$') {
    ++i;
    if (i >= n || HexDigitValue(text[i]) < 0) return Position(i);
    Word bits = 0;
    for (; i < n && HexDigitValue(text[i]) >= 0; ++i) {
      if (bits > (kAllOnes >> 4)) return Position(i);  // one more digit would not fit
      bits = static_cast<Word>(bits * 16 + static_cast<Word>(HexDigitValue(text[i])));
    }
    if (negative) bits = static_cast<Word>(Word{0} - bits);  // negation within the width
    value = static_cast<Integer>(bits);                      // two's complement
    return 0;
  }
  if (i >= n || !IsDigit(text[i])) return Position(i);
  const Word limit = negative ? Word{kAllOnes / 2 + 1} : Word{kAllOnes / 2};
  Word magnitude = 0;
  for (; i < n && IsDigit(text[i]); ++i) {
    const auto digit = static_cast<Word>(text[i] - '0');
    if (magnitude > (limit - digit) / 10) return Position(i);  // out of range
    magnitude = static_cast<Word>(magnitude * 10 + digit);
  }
  value = static_cast<Integer>(negative ? static_cast<Word>(Word{0} - magnitude) : magnitude);
  return 0;
}

constexpr IntegerSyntax<std::int32_t> kLongint{.hexadecimal = true};
constexpr IntegerSyntax<std::int64_t> kInt64{.hexadecimal = true};
constexpr IntegerSyntax<std::int64_t> kDecimal{.hexadecimal = false};

std::size_t SkipSpaces(const TString& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The whole text, after leading spaces, as one integer of `syntax`.
template <typename Integer>
void ParseInteger(const TString& text, IntegerSyntax<Integer> syntax, Integer& value,
                  std::int16_t& code) {
  value = 0;
  std::size_t i = SkipSpaces(text);
  Integer scanned = 0;
  code = ScanInteger(text, i, syntax, scanned);
  if (code != 0) return;
  if (i < text.size()) {
    code = Position(i);  // something left over
    return;
  }
  value = scanned;
}

}  // namespace

void ParseLongint(const TString& text, std::int32_t& value, std::int16_t& code) {
  ParseInteger(text, kLongint, value, code);
}

void ParseInt64(const TString& text, std::int64_t& value, std::int16_t& code) {
  ParseInteger(text, kInt64, value, code);
}

void ParseDecimal(const TString& text, std::int64_t& value, std::int16_t& code) {
  ParseInteger(text, kDecimal, value, code);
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
    code = ScanInteger(text, i, kLongint, exponent);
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
