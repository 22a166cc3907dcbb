// An ordinary checker of another task: the contestant's tokens must be the jury's, one by one,
// for as long as the jury's answer holds any. It asks the answer whether data are left before it
// reads anything, so a missing answer must fail it rather than leave nothing to compare.
#include "kalvrin/kalvrin.h"

int main() {
  while (!ans.OnlyBlanksLeft()) {
    if (ouf.ReadWord(Blanks, Blanks) != ans.ReadWord(Blanks, Blanks)) QUIT(_WA, "Не тот ответ");
  }
  QUIT(_OK, "ok");
}
