// The checker side of bench/reals: reads every real of its output file with ouf.ReadReal() and
// ends with a comment that depends on every value, so that no read can be left out; the verdict
// is accepted, since bench/reals takes any other exit status for a failure.
#include <cstdint>

#include "kalvrin/kalvrin.h"

int main() {
  std::uint64_t mix = 0;
  for (;;) {
    ouf.skip(Blanks);
    if (ouf.eof()) break;
    const REAL value = ouf.ReadReal();
    mix ^= value.significand() ^ value.biased_exponent();
  }
  QUIT(_OK, IntegerText(static_cast<std::int64_t>(mix & 1)));
}
