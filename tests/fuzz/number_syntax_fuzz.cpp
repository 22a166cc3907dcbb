// libFuzzer target for the two number conversions. It asserts their invariants:
//   - no crash, no sanitizer report, for any text of up to 255 bytes;
//   - `code` is 0 or a position from 1 to the length plus one;
//   - a refused text gives the value 0 (+0 for a real, bit for bit);
//   - an accepted real is finite;
//   - the caller's x87 control word and MXCSR are unchanged after ParseReal, and no exception
//     flag stands, even when the caller unmasks overflow (a standing flag would trap at once);
//   - the real's value does not depend on the caller's settings (precision, rounding, masks);
//   - a text that ParseLongint accepts in the decimal form is accepted by ParseReal with the
//     same value; one in the "$" form is refused by ParseReal.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "tests/support/floating_point.h"

namespace {

struct FloatingPointSettings {
  std::uint16_t control;
  std::uint32_t mxcsr;
};

// Default: all masked, 64 bits, nearest. Hostile: 53 bits and rounding down with overflow,
// zero division and invalid unmasked; 24 bits and truncation with overflow unmasked in both.
constexpr FloatingPointSettings kCallerSettings[] = {
    {0x037F, 0x1F80},
    {(0x0277 & ~0x0005) | 0x0400, (0x1F80 & ~0x0400u) | 0x2000},
    {0x0077 | 0x0C00, (0x1F80 & ~0x0600u) | 0x6000},
};

void Set(const FloatingPointSettings& s) {
  test_support::SetFloatingPoint(s.control, s.mxcsr);
}

[[noreturn]] void Violated(const char* what, const TString& text) {
  std::fprintf(stderr, "invariant violated: %s; text (%zu bytes): \"%.*s\"\n", what, text.size(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

void Check(bool ok, const char* what, const TString& text) {
  if (!ok) Violated(what, text);
}

// By the fields, which both REAL variants give alike whatever their storage.
bool SameBits(const REAL& a, const REAL& b) {
  return a.negative() == b.negative() && a.biased_exponent() == b.biased_exponent() &&
         a.significand() == b.significand();
}
bool IsFinite(const REAL& v) {
  return v.biased_exponent() != 0x7FFF;
}
bool ValidCode(std::int16_t code, const TString& text) {
  return code >= 0 && code <= static_cast<int>(text.size()) + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > TString::kMaxLength) return -1;  // tokens never exceed 255 characters
  const TString text =
      TString::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  const test_support::FloatingPointState caller = test_support::ReadFloatingPoint();
  const FloatingPointSettings saved{caller.control, caller.mxcsr};

  std::int32_t longint = 12345;
  std::int16_t longint_code = 12345;
  ParseLongint(text, longint, longint_code);
  Check(ValidCode(longint_code, text), "ParseLongint: code out of range", text);
  Check(longint_code == 0 || longint == 0, "ParseLongint: a refused text gives a value", text);

  REAL reals[std::size(kCallerSettings)];
  std::int16_t codes[std::size(kCallerSettings)];
  for (std::size_t k = 0; k < std::size(kCallerSettings); ++k) {
    REAL value = 12345;
    std::int16_t code = 12345;
    Set(kCallerSettings[k]);
    ParseReal(text, value, code);
    const auto [control, status, mxcsr] = test_support::ReadFloatingPoint();
    Set(saved);
    Check(control == kCallerSettings[k].control, "ParseReal: x87 control word changed", text);
    Check((mxcsr & ~0x3Fu) == kCallerSettings[k].mxcsr, "ParseReal: MXCSR changed", text);
    Check((status & 0xBF) == 0, "ParseReal: x87 exception flags left standing", text);
    Check((mxcsr & 0x3F) == 0, "ParseReal: MXCSR exception flags left standing", text);
    Check(ValidCode(code, text), "ParseReal: code out of range", text);
    if (code != 0) {
      Check(SameBits(value, 0.0L), "ParseReal: a refused text gives a value other than 0", text);
    } else {
      Check(IsFinite(value), "ParseReal: an accepted value is not finite", text);
    }
    reals[k] = value;
    codes[k] = code;
  }
  for (std::size_t k = 1; k < std::size(kCallerSettings); ++k) {
    Check(codes[k] == codes[0] && SameBits(reals[k], reals[0]),
          "ParseReal: the result depends on the caller's floating-point settings", text);
  }

  if (longint_code == 0) {
    const bool hexadecimal = text.view().find('$') != std::string_view::npos;
    if (hexadecimal) {
      Check(codes[0] != 0, "ParseReal accepts a hexadecimal long integer", text);
    } else {
      Check(codes[0] == 0, "ParseReal refuses a decimal long integer", text);
      const REAL expected = longint;  // exact: 32 bits fit the 64-bit significand
      Check(reals[0] == expected, "ParseReal and ParseLongint differ in value", text);
    }
  }
  return 0;
}
