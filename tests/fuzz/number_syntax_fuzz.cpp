// libFuzzer target for the number conversions. It asserts their invariants:
//   - no crash, no sanitizer report, for any text of up to 255 bytes;
//   - `code` is 0 or a position from 1 to the length plus one;
//   - a refused text gives the value 0 (+0 for a real, by its fields);
//   - an accepted real is finite, and a zero has a zero significand;
//   - a text that ParseLongint accepts in the decimal form is accepted by ParseReal with the
//     same value; one in the "$" form is refused by ParseReal;
//   - the integer syntaxes nest: what ParseDecimal accepts holds no "$" and ParseInt64 gives it
//     the same value; what ParseLongint accepts ParseInt64 accepts, with the same value in the
//     decimal form and the same low 32 bits in the "$" form; what the readers' one-pass
//     ParseShortLongint accepts ParseLongint accepts, with the same value, and so for
//     ParseShortDecimal and ParseDecimal;
//   - the plain decimal reals nest in ParseReal's: what ParsePlainReal accepts ParseReal accepts
//     with the same value, and it holds neither "$" nor a point without a digit on each side;
//   - on x86, an accepted real has exactly the value that the C library's strtold gives for the
//     same digits and exponent in plain form ("-DIGITSe-123"), which is finite.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/number_syntax.h"
#include "tests/support/real.h"
#include "tests/support/x87.h"

namespace {

[[noreturn]] void Violated(const char* what, std::string_view text) {
  std::fprintf(stderr, "invariant violated: %s; text (%zu bytes): \"%.*s\"\n", what, text.size(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

void Check(bool ok, const char* what, std::string_view text) {
  if (!ok) Violated(what, text);
}

bool ValidCode(int code, std::string_view text) {
  return code >= 0 && code <= static_cast<int>(text.size()) + 1;
}

#if KALVRIN_TEST_HAS_X87
// The plain form of an accepted token: its sign and digits without the point, then "e" and the
// decimal exponent, which the syntax shares with strtold. The written exponent is read with
// ParseLongint, whose own invariants are checked above.
std::string PlainForm(std::string_view token) {
  std::size_t i = token.find_first_not_of(' ');
  std::string plain = "0";  // a digit even for "." alone
  if (token[i] == '-' || token[i] == '+') plain.insert(0, 1, token[i++]);
  std::int32_t shift = 0;
  bool point = false;
  for (; i < token.size() && token[i] != 'e' && token[i] != 'E'; ++i) {
    if (token[i] == '.') {
      point = true;
    } else {
      plain += token[i];
      if (point) --shift;
    }
  }
  std::int32_t exponent = 0;
  if (i < token.size()) {
    std::int16_t code;
    ParseLongint(token.substr(i + 1), exponent, code);
  }
  return plain + "e" + std::to_string(exponent + shift);
}

void CompareWithStrtold(std::string_view text, const REAL& value) {
  const long double expected = std::strtold(PlainForm(text).c_str(), nullptr);
  Check(test_support::BitsOf(value) == test_support::BitsOf(test_support::FieldsOf(expected)),
        "ParseReal and strtold differ in value", text);
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > TString::kMaxLength) return -1;  // tokens never exceed 255 characters
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::int32_t longint = 12345;
  std::int16_t longint_code = 12345;
  ParseLongint(text, longint, longint_code);
  Check(ValidCode(longint_code, text), "ParseLongint: code out of range", text);
  Check(longint_code == 0 || longint == 0, "ParseLongint: a refused text gives a value", text);
  std::int32_t short_longint = 12345;
  if (kalvrin::ParseShortLongint(text, short_longint)) {
    Check(longint_code == 0 && short_longint == longint,
          "ParseShortLongint accepts what ParseLongint refuses, or differs", text);
  }

  REAL value = 12345;
  std::int16_t code = 12345;
  ::ParseReal(text, value, code);
  Check(ValidCode(code, text), "ParseReal: code out of range", text);
  if (code != 0) {
    Check(!value.negative() && value.biased_exponent() == 0 && value.significand() == 0,
          "ParseReal: a refused text gives a value other than +0", text);
  } else {
    Check(value.biased_exponent() != 0x7FFF, "ParseReal: an accepted value is not finite", text);
    Check(value.biased_exponent() == 0 || (value.significand() >> 63) != 0,
          "ParseReal: a normal value without its integer bit", text);
  }
#if KALVRIN_TEST_HAS_X87
  if (code == 0) CompareWithStrtold(text, value);
#endif

  std::int64_t int64 = 12345;
  int int64_code = 12345;
  ParseInt64(text, int64, int64_code);
  Check(ValidCode(int64_code, text), "ParseInt64: code out of range", text);
  Check(int64_code == 0 || int64 == 0, "ParseInt64: a refused text gives a value", text);
  std::int64_t decimal = 12345;
  int decimal_code = 12345;
  ParseDecimal(text, decimal, decimal_code);
  Check(ValidCode(decimal_code, text), "ParseDecimal: code out of range", text);
  Check(decimal_code == 0 || decimal == 0, "ParseDecimal: a refused text gives a value", text);
  const bool has_dollar = text.find('$') != std::string_view::npos;
  std::int64_t short_decimal = 12345;
  if (kalvrin::ParseShortDecimal(text, short_decimal)) {
    Check(decimal_code == 0 && short_decimal == decimal,
          "ParseShortDecimal accepts what ParseDecimal refuses, or differs", text);
  }
  REAL plain = 12345;
  if (kalvrin::ParsePlainReal(text, plain)) {
    Check(code == 0 && test_support::BitsOf(plain) == test_support::BitsOf(value),
          "ParsePlainReal accepts what ParseReal refuses, or differs", text);
    const std::size_t point = text.find('.');
    Check(!has_dollar &&
              (point == std::string_view::npos ||
               (point > 0 && point + 1 < text.size() && text[point - 1] >= '0' &&
                text[point - 1] <= '9' && text[point + 1] >= '0' && text[point + 1] <= '9')),
          "ParsePlainReal accepts a \"$\" or a point without digits around it", text);
  }
  if (decimal_code == 0) {
    Check(!has_dollar, "ParseDecimal accepts a \"$\"", text);
    Check(int64_code == 0 && int64 == decimal, "ParseDecimal and ParseInt64 differ", text);
  }
  if (longint_code == 0) {
    Check(int64_code == 0, "ParseInt64 refuses a long integer", text);
    Check(has_dollar ? static_cast<std::int32_t>(static_cast<std::uint32_t>(int64)) == longint
                     : int64 == longint,
          "ParseInt64 and ParseLongint differ in value", text);
  }

  if (longint_code == 0) {
    const bool hexadecimal = text.find('$') != std::string_view::npos;
    if (hexadecimal) {
      Check(code != 0, "ParseReal accepts a hexadecimal long integer", text);
    } else {
      Check(code == 0, "ParseReal refuses a decimal long integer", text);
      const REAL expected = longint;  // exact: 32 bits fit the 64-bit significand
      Check(value == expected, "ParseReal and ParseLongint differ in value", text);
    }
  }
  return 0;
}
