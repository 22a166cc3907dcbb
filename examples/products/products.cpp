// Checker of a task whose answer is N reals: for each of the N pairs x y of the input, the
// product x * y, with an absolute or a relative error of at most 1e-6.
//
// Input file: N (1 to 100000), then the N pairs. Answer file and output file: the N products.
#include <kalvrin/kalvrin.h>

#include <cstdint>

constexpr REAL kTolerance = 1e-6L;

int main() {
  const std::int64_t n = inf.ReadDecimal(1, 100000, "N");
  for (std::int64_t i = 1; i <= n; ++i) {
    // The pair, within bounds that keep every product a finite REAL.
    inf.ReadReal(-1e2466L, 1e2466L, "x");
    inf.ReadReal(-1e2466L, 1e2466L, "y");
  }
  for (std::int64_t i = 1; i <= n; ++i) {
    const REAL expected = ans.ReadReal("product");
    const REAL found = ouf.ReadReal("product");
    if (!WithinTolerance(found, expected, kTolerance, kTolerance)) {
      QUIT(_WA, Format("product {}: expected {:.9}, found {:.9}", i, expected, found));
    }
  }
  QUIT(_OK, Format("{} products checked", n));
}
