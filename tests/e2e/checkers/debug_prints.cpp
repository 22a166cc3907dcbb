// A checker that prints for its own debugging, to both standard streams, before its verdict: the
// protocol decides where the prints go, and they must never corrupt the verdict.
#include <cstdio>

#include "kalvrin/kalvrin.h"

int main() {
  std::printf("debug to stdout\n");  // buffered: it must come out before the verdict
  std::fputs("debug to stderr\n", stderr);
  QUIT(_WA, "Не то число");
}
