// Exact conversions between decimal text and the fields of the 80-bit extended format, in
// integer arithmetic alone: the same results whichever REAL is built and whatever the processor.
//
// Reading: ToBinary gives the nearest value of sign x digits x 10^exponent, ties to the even
// significand, with gradual underflow; it reports an overflow rather than returning one. It
// is a pipeline: a summary of the significant digits (significand.cpp), a fast path that is
// exact by construction (fast_path.cpp), a truncated power-of-five product that decides nearly
// every other text (power_of_five_path.cpp), and an exact big-integer comparison for the rest
// (exact_path.cpp). Each result is rounded and packed in one place (round_and_pack.cpp).
//
// Writing: FormatFixed gives the text of printf's "%.Nf" (format_fixed.cpp).
//
// Both use static storage for their big integers instead of the stack, which may be as small
// as 16 KiB in a checker; they are therefore for one thread, like the whole library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvrin::decimal {

// What the number-syntax scanner hands over for one accepted real: the digits before and
// after the point as views of the token (either may be empty, and may hold leading or trailing
// zeros) and the written exponent X, already within -4998..4998. The value is the sign times
// the digits, read without the point, times 10^(X - the count of fraction digits).
struct ScanRecord {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  std::int32_t exponent = 0;
};

// The fields of an 80-bit value: the biased exponent is 0 for zero and subnormal values, and
// the significand carries the explicit integer bit.
struct Fields {
  bool negative = false;
  std::uint16_t biased_exponent = 0;
  std::uint64_t significand = 0;
  friend bool operator==(const Fields&, const Fields&) = default;
};

// The nearest value, or an overflow: the rounded magnitude would exceed the largest finite
// value (2 - 2^-63) x 2^16383. The fields are then meaningless.
struct Conversion {
  Fields fields;
  bool overflow = false;
  friend bool operator==(const Conversion&, const Conversion&) = default;
};

Conversion ToBinary(const ScanRecord& text);

// Writes the value in the form of printf's "%.Nf" with N = `fraction_digits`: a minus sign
// whenever the sign field is set (so also for -0 and for negative values that round to zero,
// "-0.00"), the integer digits, and unless N is 0 the point and N digits, rounded exactly
// from the value to nearest with ties to even. Only the first `capacity` characters are
// written, and they are exactly those of the whole text: a carry that rounding would bring
// into them from beyond the cut is taken into account. Returns the count written. The time
// taken is bounded by the value's own digits (at most 4933 before the point and 16445 after),
// never by N or by what is cut off.
std::size_t FormatFixed(const Fields& value, std::uint32_t fraction_digits, char* buffer,
                        std::size_t capacity);

}  // namespace kalvrin::decimal
