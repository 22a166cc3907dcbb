// A checker of its own arrays sized at run time: the input gives the bounds low and high, the
// index written and the index read; the output is ignored. Two million 64-bit items, more than a
// small stack holds, are declared locally.
#include <cstdint>

#include "kalvrin/checked.h"
#include "kalvrin/kalvrin.h"

int main() {
  const std::int64_t low = inf.ReadDecimal();
  const std::int64_t high = inf.ReadDecimal();
  const std::int64_t written = inf.ReadDecimal();
  const std::int64_t read = inf.ReadDecimal();
  kalvrin::CheckedHeapArray<std::int64_t> items(low, high);
  kalvrin::CheckedHeapArray<std::int64_t> large(1, 2000000);
  large[2000000] = 1;
  items[written] = 7;
  // Every item starts as zero.
  if (items[read] != (read == written ? 7 : 0) || large[1] + large[2000000] != 1) {
    QUIT(_WA, "not the items written");
  }
  QUIT(_OK, "ok");
}
