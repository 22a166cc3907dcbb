// The checker side of the readers' benchmark: the input file holds the width (16 or 32) and the
// count of the integers in the output file, which are all read with ouf.ReadInteger() or
// ouf.ReadLongint(), as a checker of a task with a long list of numbers reads them. The comment
// depends on every value, so that no read can be left out.
#include <cstdint>

#include "kalvrin/kalvrin.h"

int main() {
  const std::int32_t width = inf.ReadLongint();
  const std::int32_t count = inf.ReadLongint();
  std::uint32_t mix = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    mix ^= static_cast<std::uint32_t>(width == 16 ? ouf.ReadInteger() : ouf.ReadLongint());
  }
  QUIT(_OK, IntegerText(mix));
}
