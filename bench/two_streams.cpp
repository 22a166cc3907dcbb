// The checker side of the two-stream benchmark, as a jury writes the checker of a task with a
// long list of numbers: the input file holds the count, and the jury's answer and the
// contestant's output are read in turn with ReadLongint, each value of the output compared with
// the answer's. Built out of the tree against the installed package by bench/run.
#include <kalvrin/kalvrin.h>

#include <cstdint>

int main() {
  const std::int32_t count = inf.ReadLongint();
  std::uint32_t mix = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t expected = ans.ReadLongint();
    const std::int32_t found = ouf.ReadLongint();
    if (found != expected) QUIT(_WA, "Число номер " + IntegerText(i + 1) + " неверно");
    mix ^= static_cast<std::uint32_t>(found);
  }
  QUIT(_OK, IntegerText(mix));
}
