// Tokens and the numbers they hold. A token is a run of characters that are neither blanks nor
// the end of the data; a reader either returns a well-formed value or ends the run.
#include "kalvrin/kalvrin.h"

TString InStream::ReadWord(const CharSet& Before, const CharSet& After) {
  skip(Before);
  if (cur == EofChar) QUIT(_PE, " Неожиданный конец файла");
  TString token;
  std::size_t count = 0;
  while (!After.contains(cur) && cur != EofChar) {
    if (++count > TString::kMaxLength) QUIT(_PE, " Слишком длинная строка во входном файле");
    token += cur;
    NextChar();
  }
  return token;
}

std::int32_t InStream::ReadLongint() {
  const TString token = ReadWord(Blanks, Blanks);
  std::int32_t value;
  std::int16_t code;
  ParseLongint(token, value, code);
  if (code != 0) QUIT(_PE, " Вместо \"" + token + "\" ожидалось дл. целое");
  return value;
}

std::int16_t InStream::ReadInteger() {
  const std::int32_t value = ReadLongint();
  if (value < -32768 || value > 32767) QUIT(_PE, " Слишком большое число (ожидалось целое)");
  return static_cast<std::int16_t>(value);
}

REAL InStream::ReadReal() {
  const TString token = ReadWord(Blanks, Blanks);
  REAL value;
  std::int16_t code;
  ParseReal(token, value, code);
  if (code != 0) QUIT(_PE, " Вместо \"" + token + "\" ожидалось вещественное");
  return value;
}
