// Number syntax: the text of one token turned into a long integer or a REAL.
//
// The syntax is decided here alone, character by character. The value of a real is the exactly
// nearest REAL of M x 10^(X-F), ties to even, whatever the number of digits and the exponent:
// the scanner hands the digits and the exponent to the library's own decimal conversion, which
// gives the same fields on every processor and with either REAL.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/decimal/decimal.h"
#include "kalvrin/kalvrin.h"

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

  kalvrin::decimal::ScanRecord record;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    record.negative = text[i] == '-';
    ++i;
  }
  const std::string_view whole = text.view();
  auto take_digits = [&] {
    const std::size_t start = i;
    while (i < n && IsDigit(text[i])) ++i;
    return whole.substr(start, i - start);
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
    code = ScanLongint(text, i, record.exponent);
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

  const kalvrin::decimal::Conversion converted = kalvrin::decimal::ToBinary(record);
  if (converted.overflow) {
    code = Position(n);
    return;
  }
  code = 0;
  const kalvrin::decimal::Fields& f = converted.fields;
  value = REAL::FromBits(f.negative, f.biased_exponent, f.significand);
}
