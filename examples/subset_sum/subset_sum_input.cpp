// Input validator of the subset_sum task: "N S" on the first line (N from 1 to 100, S from 1 to
// 10^14), then the N numbers (1 to 10^12) on one line, separated by single spaces; the argument
// `n_max` (100 by default) lowers the bound on N, for a group of small tests.
#include <kalvrin/validator.h>

#include <cstdint>

namespace {

const kalvrin::IntegerArgument n_max("n_max", 1, 100, 100);

}  // namespace

void Validate(kalvrin::ExactStream& in) {
  const std::int64_t n = in.ReadInteger("N", 1, n_max());
  in.ReadSpace();
  in.ReadInteger("S", 1, 100'000'000'000'000);
  in.ReadEndOfLine();
  for (std::int64_t i = 0; i < n; ++i) {
    if (i > 0) in.ReadSpace();
    in.ReadInteger("number", 1, 1'000'000'000'000);
  }
  in.ReadEndOfLine();
}
