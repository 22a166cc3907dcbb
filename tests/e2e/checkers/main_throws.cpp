// A jury's mistake: an exception leaves main(). The input file names which one.
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvrin/kalvrin.h"

namespace {

// The what() of the "text" case, made at run time: Cyrillic, an escape byte, a character that
// code page 866 lacks, and a byte that is no UTF-8.
std::string MadeAtRunTime() {
  return std::string("Ответ жюри: ") + '\x1b' + "[2J ✓ \xff " + std::to_string(42);
}

}  // namespace

int main() {
  const TString kind = inf.ReadWord(Blanks, Blanks);
  if (kind == "text") throw std::runtime_error(MadeAtRunTime());
  if (kind == "at") return std::vector<int>(3).at(5);
  if (kind == "stoi") return std::stoi("x");
  if (kind == "long") throw std::length_error(std::string(300, 'x'));
  throw 42;
}
