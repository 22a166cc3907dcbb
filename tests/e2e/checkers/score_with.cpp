// A checker whose score is dictated by its input file, so that every protocol's channel for
// scores can be watched end to end without any task's logic.
//
// Input file: the fraction, as a real or as one of the words NAN, INF and -INF, or one of the
// words QUIT_OK, QUIT_WA and QUIT_PE for a verdict without a score, then on the same line the
// comment up to the line end. The contestant's output is only tested for data after the
// answer, which holds no tokens.
#include "kalvrin/kalvrin.h"

namespace {

REAL FractionOf(const TString& word) {
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  if (word == "NAN") return REAL::FromBits(false, 0x7FFF, kIntegerBit | (kIntegerBit >> 1));
  if (word == "INF") return REAL::FromBits(false, 0x7FFF, kIntegerBit);
  if (word == "-INF") return REAL::FromBits(true, 0x7FFF, kIntegerBit);
  REAL value;
  std::int16_t code;
  ParseReal(word.view(), value, code);
  if (code != 0) QUIT(_Fail, "score_with: no fraction");
  return value;
}

}  // namespace

int main() {
  const TString word = inf.ReadWord(Blanks, Blanks);
  const TString comment = inf.ReadWord(CharSet{' ', '\t'}, CharSet{'\r', '\n'});
  if (word == "QUIT_OK") QUIT(_OK, comment);
  if (word == "QUIT_WA") QUIT(_WA, comment);
  if (word == "QUIT_PE") QUIT(_PE, comment);
  QuitScore(FractionOf(word), comment);
}
