// Tries every set of items and prints the best one that fits: exact, and fast enough for the
// package's tests, which have a few items each.
#include <cstdio>

int main() {
  int n;
  long long capacity, weight[100], value[100];
  std::scanf("%d %lld", &n, &capacity);
  for (int i = 0; i < n; ++i) std::scanf("%lld %lld", &weight[i], &value[i]);
  long long best = -1;
  long long best_set = 0;
  for (long long set = 0; set < (1LL << n); ++set) {
    long long w = 0, v = 0;
    for (int i = 0; i < n; ++i) {
      if (set >> i & 1) w += weight[i], v += value[i];
    }
    if (w <= capacity && v > best) best = v, best_set = set;
  }
  std::printf("%d\n", __builtin_popcountll(best_set));
  for (int i = 0; i < n; ++i) {
    if (best_set >> i & 1) std::printf("%d ", i + 1);
  }
  std::printf("\n");
}
