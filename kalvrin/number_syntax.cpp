// Number syntax: the text of one token turned into an integer or a REAL.
//
// The syntax is decided here alone, character by character. The value of a real is the exactly
// nearest REAL of M x 10^(X-F), ties to even, whatever the number of digits and the exponent:
// the scanner hands the digits and the exponent to the library's own decimal conversion, which
// gives the same fields on every processor and with either REAL.
#include "kalvrin/number_syntax.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "kalvrin/decimal/decimal.h"
#include "kalvrin/kalvrin.h"

namespace {

constexpr std::int32_t kMaxExponent = 4998;
// 10^19 - 1 is below 2^64.
constexpr std::size_t kMaxSignificantDigits = 19;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a decimal digit; above 9 for any other character.
unsigned DigitValue(char c) {
  return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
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
std::int16_t ScanInteger(std::string_view text, std::size_t& i, IntegerSyntax<Integer> syntax,
                         Integer& value) {
  using Word = std::make_unsigned_t<Integer>;
  constexpr Word kAllOnes = std::numeric_limits<Word>::max();
  const std::size_t n = text.size();
  // Without a branch: half the numbers of a file may be negative, in no order to predict.
  const char sign = i < n ? text[i] : '\0';
  const bool negative = sign == '-';
  i += static_cast<std::size_t>(negative || sign == '+');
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
  // Leading zeros write nothing. Up to 19 more digits fit 64 bits, more than the range of any
  // Integer here, so the range is tested once, on the whole magnitude.
  while (i < n && text[i] == '0') ++i;
  const std::size_t end = std::min(n, i + kMaxSignificantDigits);
  std::uint64_t magnitude = 0;
  for (unsigned digit; i < end && (digit = DigitValue(text[i])) <= 9; ++i) {
    magnitude = magnitude * 10 + digit;
  }
  const std::uint64_t limit = negative ? std::uint64_t{kAllOnes / 2} + 1 : kAllOnes / 2;
  if (magnitude > limit || (i < n && IsDigit(text[i]))) return Position(i);  // out of range
  const auto word = static_cast<Word>(magnitude);
  value = static_cast<Integer>(negative ? static_cast<Word>(Word{0} - word) : word);
  return 0;
}

constexpr IntegerSyntax<std::int32_t> kLongint{.hexadecimal = true};
constexpr IntegerSyntax<std::int64_t> kInt64{.hexadecimal = true};
constexpr IntegerSyntax<std::int64_t> kDecimal{.hexadecimal = false};

std::size_t SkipSpaces(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The whole text, after leading spaces, as one integer of `syntax`.
template <typename Integer>
void ParseInteger(std::string_view text, IntegerSyntax<Integer> syntax, Integer& value,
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

namespace kalvrin {

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code) {
  ParseInteger(text, kLongint, value, code);
}

void ParseInt64(std::string_view text, std::int64_t& value, std::int16_t& code) {
  ParseInteger(text, kInt64, value, code);
}

void ParseDecimal(std::string_view text, std::int64_t& value, std::int16_t& code) {
  ParseInteger(text, kDecimal, value, code);
}

void ParseReal(std::string_view text, REAL& value, std::int16_t& code) {
  value = 0;
  const std::size_t n = text.size();
  std::size_t i = SkipSpaces(text);

  kalvrin::decimal::ScanRecord record;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    record.negative = text[i] == '-';
    ++i;
  }
  auto take_digits = [&] {
    const char* start = text.data() + i;
    while (i < n && IsDigit(text[i])) ++i;
    return std::string_view(start, static_cast<std::size_t>(text.data() + i - start));
  };
  record.integer_digits = take_digits();
  const bool point = i < n && text[i] == '.';
  if (point) {
    ++i;
    record.fraction_digits = take_digits();
  }
  if (record.integer_digits.empty() && !point) {  // neither a digit nor the point
    code = Position(i);
    return;
  }

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const std::size_t exponent_start = i;
    code = ScanInteger(text, i, kLongint, record.exponent);
    if (code != 0) return;
    if (record.exponent < -kMaxExponent || record.exponent > kMaxExponent) {
      code = Position(exponent_start);
      return;
    }
  }
  if (i < n) {
    code = Position(i);  // something left over
    return;
  }

  const kalvrin::extended::Result converted = kalvrin::decimal::ToBinary(record);
  if (converted.exception != kalvrin::extended::Exception::kNone) {  // an overflow
    code = Position(n);
    return;
  }
  code = 0;
  const kalvrin::extended::Fields& f = converted.value;
  value = REAL::FromBits(f.negative, f.biased_exponent, f.significand);
}

bool ParsePlainReal(std::string_view text, REAL& value) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  kalvrin::decimal::ScanRecord record;
  const auto take_sign = [&] {
    const bool negative = i < n && text[i] == '-';
    i += static_cast<std::size_t>(negative || (i < n && text[i] == '+'));
    return negative;
  };
  const auto take_digits = [&] {
    const std::size_t start = i;
    while (i < n && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };
  record.negative = take_sign();
  record.integer_digits = take_digits();
  if (record.integer_digits.empty()) return false;
  if (i < n && text[i] == '.') {
    ++i;
    record.fraction_digits = take_digits();
    if (record.fraction_digits.empty()) return false;
  }
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const bool negative = take_sign();
    const std::string_view digits = take_digits();
    if (digits.empty()) return false;
    std::int32_t exponent = 0;
    // Past 4998 the exponent is refused, so it need not be taken further.
    for (const char digit : digits) {
      exponent =
          std::min(exponent * 10 + static_cast<std::int32_t>(DigitValue(digit)), kMaxExponent + 1);
    }
    if (exponent > kMaxExponent) return false;
    record.exponent = negative ? -exponent : exponent;
  }
  if (i < n) return false;
  const kalvrin::extended::Result converted = kalvrin::decimal::ToBinary(record);
  if (converted.exception != kalvrin::extended::Exception::kNone) return false;  // an overflow
  const kalvrin::extended::Fields& f = converted.value;
  value = REAL::FromBits(f.negative, f.biased_exponent, f.significand);
  return true;
}

}  // namespace kalvrin

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code) {
  kalvrin::ParseLongint(text, value, code);
}

void ParseReal(std::string_view text, REAL& value, std::int16_t& code) {
  kalvrin::ParseReal(text, value, code);
}

void ParseInt64(std::string_view text, std::int64_t& value, int& code) {
  std::int16_t position;
  kalvrin::ParseInt64(text, value, position);
  code = position;
}

void ParseDecimal(std::string_view text, std::int64_t& value, int& code) {
  std::int16_t position;
  kalvrin::ParseDecimal(text, value, position);
  code = position;
}
