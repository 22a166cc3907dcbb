// A checker that uses nothing of the library but a checked array: linking the library is still
// all the set-up there is, so its start-up checks the command line, and main()'s return is a
// checker failure.
#include "kalvrin/checked.h"

int main() {
  kalvrin::CheckedArray<int, 1, 3> counts;
  for (int i = 1; i <= 3; ++i) counts[i] = i;
  return counts[3] - 3;
}
