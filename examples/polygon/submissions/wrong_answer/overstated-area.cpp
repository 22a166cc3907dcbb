// Wrong: lists the points 1, 2, ..., n in their order, then again from the first, and states an
// area one more than that polygon's, which is always too large by more than the tolerance.
#include <cstdio>
#include <vector>

int main() {
  int m = 0;
  int n = 0;
  if (std::scanf("%d %d", &m, &n) != 2) return 1;
  std::vector<long double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    if (std::scanf("%Lf %Lf", &x[i], &y[i]) != 2) return 1;
  }
  long double twice_area = 0;
  for (int k = 0; k < m; ++k) {
    const int a = k % n;
    const int b = (k + 1) % m % n;
    twice_area += x[a] * y[b] - x[b] * y[a];
  }
  const long double area = (twice_area < 0 ? -twice_area : twice_area) / 2;
  std::printf("%.6Lf\n", area + 1);
  for (int k = 0; k < m; ++k) std::printf("%d%c", k % n + 1, k + 1 < m ? ' ' : '\n');
}
