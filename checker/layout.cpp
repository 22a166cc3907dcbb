// The polygon task's input validator: "m n" on the first line with 1 <= m <= 10 and 1 <= n <= 10,
// then n lines "x y" of decimal numbers from -1000000 to 1000000 with at most six digits after the
// point, every line ended by a line feed and nothing after the last.
#include <cstdint>

#include "kalvrin/validator.h"

namespace {

constexpr kalvrin::DecimalForm kCoordinate{
    .low = "-1000000", .high = "1000000", .min_fraction_digits = 0, .max_fraction_digits = 6};

}  // namespace

void Validate(kalvrin::ExactStream& in) {
  in.ReadInteger("m", 1, 10);
  in.ReadSpace();
  const std::int64_t n = in.ReadInteger("n", 1, 10);
  in.ReadEndOfLine();
  for (std::int64_t i = 0; i < n; ++i) {
    in.ReadDecimal("x", kCoordinate);
    in.ReadSpace();
    in.ReadDecimal("y", kCoordinate);
    in.ReadEndOfLine();
  }
  in.ReadEnd();
}
