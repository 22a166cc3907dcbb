// The checker of a task whose answer is one integer: accepted exactly when the contestant
// writes the jury's number. Its main() only reads; the library's start-up has opened the files.
#include "kalvrin/kalvrin.h"

static_assert(KALVRIN_REAL_SOFT == EXPECTED_REAL_SOFT,
              "the package gives the REAL variant that the library was built with");

int main() {
  const auto want = ans.ReadLongint();
  const auto got = ouf.ReadLongint();
  if (got != want) QUIT(_WA, "Неверное число");
  QUIT(_OK, "ok");
}
