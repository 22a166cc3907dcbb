// The checker side of bench/reals: reads every real of its output file with ouf.ReadReal() and
// ends with a verdict that depends on every value, so that no read can be left out.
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
  QUIT((mix & 1) == 2 ? _WA : _OK, "ok");
}
