// A validator with arguments, for the tests of the two modes: n (1 to n_max) on a line, then n
// digits on one line, separated by single spaces; with the flag `sorted`, in order. The argument
// `fault` makes the validator itself err: 1 throws, 2 calls exit(0), 3 calls QUIT.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "kalvrin/kalvrin.h"
#include "kalvrin/validator.h"

namespace {

const kalvrin::IntegerArgument n_max("n_max", 1, 1000000, 10);
const kalvrin::Flag sorted("sorted");
const kalvrin::IntegerArgument fault("fault", 0, 3, 0);

}  // namespace

void Validate(kalvrin::ExactStream& in) {
  if (fault() == 1) throw std::runtime_error("a fault of the validator");
  if (fault() == 2) std::exit(0);
  if (fault() == 3) QUIT(_OK, "");
  const std::int64_t n = in.ReadInteger("n", 1, n_max());
  in.ReadEndOfLine();
  std::int64_t previous = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    if (i > 0) in.ReadSpace();
    const std::int64_t digit = in.ReadInteger("digit", 0, 9);
    if (sorted()) in.Check(digit >= previous, "digit", "is below the one before it");
    previous = digit;
  }
  in.ReadEndOfLine();
}
