// The largest area of a closed walk through m of the points, a point possibly visited more than
// once. The area of the walk t1 .. tm is the sum of the terms (x[a] y[b] - x[b] y[a]) / 2 over
// its m steps a -> b, the last one back to t1: a longest closed walk of exactly m steps in the
// complete graph whose edge a -> b weighs that term. A walk backwards has the negated sum, so
// the largest sum is the largest area.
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
  const auto weight = [&](int a, int b) { return (x[a] * y[b] - x[b] * y[a]) * 0.5L; };

  long double best = -1;
  std::vector<int> best_walk;
  for (int start = 0; start < n; ++start) {
    // sum[k][v]: the largest sum of a walk of k steps from `start` to v; from[k][v]: its
    // previous point. Every point is reachable in every number of steps.
    std::vector<std::vector<long double>> sum(m + 1, std::vector<long double>(n));
    std::vector<std::vector<int>> from(m + 1, std::vector<int>(n, -1));
    for (int v = 0; v < n; ++v) {
      sum[1][v] = weight(start, v);
      from[1][v] = start;
    }
    for (int k = 2; k <= m; ++k) {
      for (int v = 0; v < n; ++v) {
        for (int u = 0; u < n; ++u) {
          const long double candidate = sum[k - 1][u] + weight(u, v);
          if (from[k][v] < 0 || candidate > sum[k][v]) {
            sum[k][v] = candidate;
            from[k][v] = u;
          }
        }
      }
    }
    if (sum[m][start] > best) {
      best = sum[m][start];
      best_walk.assign(m, 0);
      int v = start;
      for (int k = m; k >= 1; --k) {
        v = from[k][v];
        best_walk[k - 1] = v;
      }
    }
  }

  // An area within 1e-5 of zero is written alone, as zero.
  if (best <= 1e-5L) {
    std::printf("0\n");
    return 0;
  }
  std::printf("%.6Lf\n", best);
  for (int k = 0; k < m; ++k) std::printf("%d%c", best_walk[k] + 1, k + 1 < m ? ' ' : '\n');
}
