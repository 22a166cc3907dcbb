#include "kalvrin/kalvrin.h"

void ParseLongint(const TString& text, std::int32_t& value, std::int16_t& code) {
  value = 0;
  code = static_cast<std::int16_t>(text.size() + 1);
}

void ParseReal(const TString& text, REAL& value, std::int16_t& code) {
  value = 0;
  code = static_cast<std::int16_t>(text.size() + 1);
}
