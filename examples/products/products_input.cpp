// Input validator of the products task: N (1 to 100000) on the first line, then N lines "x y" of
// reals from -1e2466 to 1e2466, each with at most 18 digits after the point and an optional
// exponent, every line ended by a line feed.
#include <kalvrin/validator.h>

#include <cstdint>

namespace {

constexpr kalvrin::DecimalForm kFactor{
    .low = "-1e2466", .high = "1e2466", .max_fraction_digits = 18, .exponent = true};

}  // namespace

void Validate(kalvrin::ExactStream& in) {
  const std::int64_t n = in.ReadInteger("N", 1, 100000);
  in.ReadEndOfLine();
  for (std::int64_t i = 0; i < n; ++i) {
    in.ReadDecimal("x", kFactor);
    in.ReadSpace();
    in.ReadDecimal("y", kFactor);
    in.ReadEndOfLine();
  }
}
