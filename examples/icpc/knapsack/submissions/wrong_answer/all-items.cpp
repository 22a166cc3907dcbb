// Takes every item, whatever it weighs.
#include <cstdio>
int main() {
  int n;
  long long capacity;
  std::scanf("%d %lld", &n, &capacity);
  std::printf("%d\n", n);
  for (int i = 1; i <= n; ++i) std::printf("%d ", i);
  std::printf("\n");
}
