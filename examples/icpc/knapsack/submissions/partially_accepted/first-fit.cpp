// Takes the items in their order, each that still fits: a set that fits, often not the best.
#include <cstdio>

int main() {
  int n;
  long long capacity, weight[100], value[100];
  std::scanf("%d %lld", &n, &capacity);
  for (int i = 0; i < n; ++i) std::scanf("%lld %lld", &weight[i], &value[i]);
  int chosen[100], k = 0;
  long long used = 0;
  for (int i = 0; i < n; ++i) {
    if (used + weight[i] <= capacity) used += weight[i], chosen[k++] = i + 1;
  }
  std::printf("%d\n", k);
  for (int j = 0; j < k; ++j) std::printf("%d ", chosen[j]);
  std::printf("\n");
}
