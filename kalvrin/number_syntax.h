// The number syntax over a view of the text, for the readers, which hand it a token where it lies
// in the stream's buffer: no copy into a counted string is made unless a message quotes it. The
// rules and results are those of the public functions of kalvrin.h, which are these applied to
// the string's view. A view is at most 255 bytes long, like every token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"

namespace kalvrin {

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code);
void ParseReal(std::string_view text, REAL& value, std::int16_t& code);
void ParseInt64(std::string_view text, std::int64_t& value, std::int16_t& code);
void ParseDecimal(std::string_view text, std::int64_t& value, std::int16_t& code);
// A real in plain decimal form alone, `[+-]? (D+ | D+ "." D+) ([eE] [+-]? D+)?`, with an
// exponent of at most 4998 in magnitude, converted as ParseReal converts it: true, with the
// exactly nearest REAL. False for every other text and for a value too large for REAL.
bool ParsePlainReal(std::string_view text, REAL& value);

// The token of most files of integers, an optional minus sign and 1 to 10 decimal digits within
// the 32-bit range, converted in one pass over its known length: true, with the value that
// ParseLongint gives it. False for every other token, on which ParseLongint decides.
[[gnu::always_inline]] inline bool ParseShortLongint(std::string_view token, std::int32_t& value) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::size_t length = token.size() - negative;
  if (length == 0 || length > 10) return false;
  const char* digit = token.data() + negative;
  std::uint64_t magnitude = 0;
  bool malformed = false;
  for (std::size_t k = 0; k < length; ++k) {
    const unsigned value_of_digit = static_cast<unsigned char>(digit[k]) - unsigned{'0'};
    malformed |= value_of_digit > 9;
    magnitude = magnitude * 10 + value_of_digit;
  }
  if (malformed || magnitude > std::uint64_t{2147483647} + negative) return false;
  value =
      static_cast<std::int32_t>(negative ? std::uint32_t{0} - static_cast<std::uint32_t>(magnitude)
                                         : static_cast<std::uint32_t>(magnitude));
  return true;
}

// The same for ParseDecimal's tokens of an optional minus sign and 1 to 18 digits, which always
// fit 64 bits; false for every other token, on which ParseDecimal decides.
[[gnu::always_inline]] inline bool ParseShortDecimal(std::string_view token, std::int64_t& value) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::size_t length = token.size() - negative;
  if (length == 0 || length > 18) return false;
  const char* digit = token.data() + negative;
  std::uint64_t magnitude = 0;
  bool malformed = false;
  for (std::size_t k = 0; k < length; ++k) {
    const unsigned value_of_digit = static_cast<unsigned char>(digit[k]) - unsigned{'0'};
    malformed |= value_of_digit > 9;
    magnitude = magnitude * 10 + value_of_digit;
  }
  if (malformed) return false;
  value = static_cast<std::int64_t>(negative ? std::uint64_t{0} - magnitude : magnitude);
  return true;
}

}  // namespace kalvrin
