// Wrong: lists the first m points (again from the first when m > n) instead of the best choice,
// and states that polygon's area exactly. Rejected where the largest polygon is another one, as
// on the sample.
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
  if (area <= 1e-5L) {
    std::printf("0\n");
    return 0;
  }
  std::printf("%.6Lf\n", area);
  for (int k = 0; k < m; ++k) std::printf("%d%c", k % n + 1, k + 1 < m ? ' ' : '\n');
}
