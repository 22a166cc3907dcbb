// The validator side of the exact mode's benchmark: the file that bench/make_integers.c writes
// (`count` integers of 32 bits, ten to a line, separated by single spaces, every line ended by a
// line feed), checked in the exact mode byte by byte, as a validator of that layout checks it.
//
//     validate_integers count=COUNT FILE
#include <cstdint>
#include <limits>

#include "kalvrin/validator.h"

namespace {

const kalvrin::IntegerArgument count("count", 0, 1'000'000'000);

}  // namespace

void Validate(kalvrin::ExactStream& in) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  for (std::int64_t i = 0; i < count(); ++i) {
    if (i % 10 == 0 && i > 0) {
      in.ReadEndOfLine();
    } else if (i > 0) {
      in.ReadSpace();
    }
    in.ReadInteger("value", kLow, kHigh);
  }
  if (count() > 0) in.ReadEndOfLine();
}
