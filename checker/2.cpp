// Checker of the largest-area polygon: the contestant chooses m of the n points of the test and
// lists them in the order in which the polygon visits them. The checker recomputes the area of
// the listed polygon, checks it against the area the contestant states, and compares that with
// the jury's area.
//
// Input file: m, n, then the x and y of each point. Answer file: the jury's area.
// Output file: the area; then, unless it is zero, the m point numbers.
#include <cstdint>

#include "kalvrin/checked.h"
#include "kalvrin/kalvrin.h"

using kalvrin::CheckedArray;

std::int16_t m;  // vertices of an answer
std::int16_t n;  // points of the test
CheckedArray<REAL, 1, 10> x, y;
CheckedArray<std::int16_t, 1, 11> t;  // the contestant's point numbers, and the closing copy
REAL sq;                              // the jury's area
REAL sqq;                             // the contestant's stated area
REAL sqqq;                            // the area of the polygon the contestant lists
std::int16_t i;

// The tolerance of every test on areas: the REAL nearest to 1e-5, a little below it.
constexpr REAL eps = 1e-5L;
static_assert(eps == 0xA7C5AC471B478423p-80L);

// Every assignment below reads its value before its index is checked: the right side of an
// assignment is evaluated first, so a test with too many points fails only after it has
// delivered one more valid number.
int main() {
  m = inf.ReadInteger();
  n = inf.ReadInteger();
  for (i = 1; i <= n; ++i) {
    x[i] = inf.ReadReal();
    y[i] = inf.ReadReal();
  }
  sq = ans.ReadReal();
  sqq = ouf.ReadReal();

  // A zero area is written alone. Both zeros are measured alike: an area of eps itself is a zero
  // whoever states it.
  if (fabs(sqq) <= eps) {
    if (fabs(sq) <= eps) QUIT(_OK, "ok!");
    QUIT(_WA, "Should NOT be zero!");
  }

  for (i = 1; i <= m; ++i) {
    t[i] = ouf.ReadInteger();
    if (t[i] < 1 || t[i] > n) QUIT(_WA, "Странные вершины!");
  }
  t[m + 1] = t[1];

  // Shoelace sum over the closed polygon, each term halved before it is added.
  sqqq = 0;
  for (i = 1; i <= m; ++i) {
    const std::int16_t a = t[i];
    const std::int16_t b = t[i + 1];
    const REAL p = x[a] * y[b];
    const REAL q = x[b] * y[a];
    sqqq = sqqq + (p - q) * 0.5L;
  }
  sqqq = fabs(sqqq);

  if (fabs(sqqq - sqq) > eps) QUIT(_WA, "Считать, блин, не умеешь!");
  if (fabs(sq - sqq) < eps) QUIT(_OK, "ok!");
  if (sq > sqq) QUIT(_WA, "There is a better solution!");
  // The stated area beats the jury's. Only the listed polygon itself can prove the jury wrong:
  // the rounded sum and the tolerance may carry a stated area past the jury's where the polygon
  // does not go, and a polygon whose own area is a zero beats nobody.
  if (sqqq - sq >= eps && sqqq > eps) QUIT(_Fail, "Attantion!!!");
  QUIT(_WA, "Считать, блин, не умеешь!");
}
