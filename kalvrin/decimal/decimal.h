// Exact conversions between decimal text and the fields of the 80-bit extended format, in
// integer arithmetic alone: the same results whichever REAL is built and whatever the processor.
//
// Reading: ToBinary gives the nearest value of sign x digits x 10^exponent, ties to the even
// significand, with gradual underflow; it reports an overflow rather than returning one. It
// is a pipeline: a summary of the significant digits (significand.cpp), a fast path that is
// exact by construction (fast_path.cpp), a truncated power-of-five product that decides nearly
// every other text (power_of_five_path.cpp), and an exact big-integer comparison for the rest
// (exact_path.cpp). Each result is rounded and packed by the format's one rounding, the one that
// the software REAL's operations use (kalvrin/real/extended.h).
//
// Writing: FormatFixed gives the text of printf's "%.Nf" (format_fixed.cpp).
//
// Both use static storage for their big integers instead of the stack, which may be as small
// as 16 KiB in a checker; they are therefore for one thread, like the whole library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/real/extended.h"

namespace kalvrin::decimal {

using extended::Fields;
using extended::Result;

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

// The nearest value, or the exception kOverflow (with an infinity) when the rounded magnitude
// would exceed the largest finite value (2 - 2^-63) x 2^16383.
Result ToBinary(const ScanRecord& text);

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
