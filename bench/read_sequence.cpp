// The checker side of the sequence reader's benchmark: the input file holds the width (32) and
// the count of the integers in the output file, which are read into a vector in one call, as a
// checker reads a list that it then judges as a whole. The comment depends on every value, so
// that no read can be left out.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kalvrin/kalvrin.h"

int main() {
  inf.ReadLongint();
  const std::int32_t count = inf.ReadLongint();
  const std::vector<std::int64_t> values =
      ouf.ReadDecimals(static_cast<std::size_t>(count), INT32_MIN, INT32_MAX, "a");
  std::uint32_t mix = 0;
  for (const std::int64_t value : values) mix ^= static_cast<std::uint32_t>(value);
  QUIT(_OK, IntegerText(mix));
}
