// The jury's messages as every judge reads them: the input file names the case.
#include "kalvrin/kalvrin.h"

int main() {
  const TString kind = inf.ReadWord(Blanks, Blanks);
  // Text in French, Greek and Chinese, with a value.
  if (kind == "scripts") QUIT(_WA, Format("résultat « {} » — ελληνικά ≤ 数字", 18));
  // The contestant's token quoted.
  if (kind == "token") QUIT(_WA, Format("found \"{}\"", ouf.ReadWord(Blanks, Blanks)));
  // A named value out of its range.
  if (kind == "named") QUIT(_OK, Format("k = {}", ouf.ReadDecimal(1, 6, "k")));
  // A text for the team beside the judges' message.
  if (kind == "team") {
    TeamMessage("Équipe: réponse fausse");
    QUIT(_WA, "judges: 19 instead of 18");
  }
  // An accepted run without words of the jury's own.
  QUIT(_OK, "");
}
