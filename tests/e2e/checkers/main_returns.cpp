// A jury's mistake: main() ends without QUIT, by returning or by calling exit() (input file:
// "return" or "exit"), after it has read what it needed.
#include <cstdlib>

#include "kalvrin/kalvrin.h"

int main() {
  if (inf.ReadWord(Blanks, Blanks) == "exit") std::exit(0);
  return 0;
}
