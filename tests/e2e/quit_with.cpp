// A checker whose verdict is dictated by its input file, so that every report of the library
// can be watched end to end without any task's logic.
//
// Input file: a code word (OK, PC, WA, PE, FAIL, DIRT, or 9 for a code outside the table),
// then on the same line the comment up to the line end; "-" stands for an empty comment.
#include <array>

#include "kalvrin/kalvrin.h"

namespace {

struct Code {
  TString word;
  TResult result;
};

TResult ResultFor(const TString& code) {
  static constexpr std::array<Code, 7> kCodes = {{
      {"OK", _OK},
      {"PC", _PC},
      {"WA", _WA},
      {"PE", _PE},
      {"FAIL", _Fail},
      {"DIRT", _Dirt},
      {"9", static_cast<TResult>(9)},
  }};
  for (const auto& [word, result] : kCodes) {
    if (word == code) return result;
  }
  QUIT(_Fail, "quit_with: unknown code word");
}

}  // namespace

int main() {
  const TString code = inf.ReadWord(Blanks, Blanks);
  const TString comment = inf.ReadWord(CharSet{' ', '\t'}, CharSet{'\r', '\n'});
  QUIT(ResultFor(code), comment == "-" ? TString() : comment);
}
