// The number syntax over a view of the text, for the readers, which hand it a token where it lies
// in the stream's buffer: no copy into a counted string is made unless a message quotes it. The
// rules and results are those of the public functions of kalvrin.h, which are these applied to
// the string's view. A view is at most 255 bytes long, like every token.
#pragma once

#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"

namespace kalvrin {

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code);
void ParseReal(std::string_view text, REAL& value, std::int16_t& code);
void ParseInt64(std::string_view text, std::int64_t& value, std::int16_t& code);
void ParseDecimal(std::string_view text, std::int64_t& value, std::int16_t& code);

}  // namespace kalvrin
