// Values written as text for comments.
#include "kalvrin/text.h"

#include <cstddef>
#include <cstdint>

#include "kalvrin/decimal/decimal.h"
#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"

TString IntegerText(std::int64_t value) {
  // The magnitude in unsigned arithmetic, where that of the most negative value fits.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) magnitude = 0 - magnitude;
  char reversed[20];
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  TString text;
  if (value < 0) text += '-';
  while (count > 0) text += reversed[--count];
  return text;
}

TString RealText(REAL value, std::uint32_t digits) {
  char text[TString::kMaxLength];
  const kalvrin::decimal::Fields fields{.significand = value.significand(),
                                        .biased_exponent = value.biased_exponent(),
                                        .negative = value.negative()};
  const std::size_t size = kalvrin::decimal::FormatFixed(fields, digits, text, sizeof text);
  return TString::FromBytes({text, size});
}

namespace kalvrin {

TString ErrorText(int error) {
  const char* words = platform::ErrorWords(error);
  if (words == nullptr) return "ошибка системы " + IntegerText(error);
  return words;
}

}  // namespace kalvrin
