// Tokens and the numbers they hold. A token is a run of characters that are neither blanks nor
// the end of the data; a reader either returns a well-formed value or ends the run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kalvrin/kalvrin.h"

namespace {

constexpr TString kUnexpectedEnd = " Неожиданный конец файла";
constexpr TString kTooLong = " Слишком длинная строка во входном файле";

// The refusal of a token that is not what the reader expects, in the form that every reader
// uses: the token quoted, then what was expected.
[[noreturn]] void RefuseToken(InStream& stream, const TString& token, const TString& expected) {
  stream.QUIT(_PE, " Вместо \"" + token + "\" ожидалось " + expected);
}

std::int64_t DecimalOf(InStream& stream, const TString& token) {
  std::int64_t value;
  std::int16_t code;
  ParseDecimal(token, value, code);
  if (code != 0) RefuseToken(stream, token, "десятичное целое");
  return value;
}

REAL RealOf(InStream& stream, const TString& token) {
  REAL value;
  std::int16_t code;
  ParseReal(token, value, code);
  if (code != 0) RefuseToken(stream, token, "вещественное");
  return value;
}

TString RangeText(std::int64_t low, std::int64_t high) {
  return "от " + IntegerText(low) + " до " + IntegerText(high);
}

// The shortest text with digits after the point that reads back as `value` itself, so that a
// range's end is shown as the caller wrote it: 0.5, 1000, 0.00001. A value whose text does not fit
// 255 bytes is shown cut.
TString ShortestRealText(REAL value) {
  for (std::uint32_t digits = 0;; ++digits) {
    const TString text = RealText(value, digits);
    REAL read;
    std::int16_t code;
    ParseReal(text, read, code);
    const bool same = code == 0 && read.negative() == value.negative() &&
                      read.biased_exponent() == value.biased_exponent() &&
                      read.significand() == value.significand();
    if (same || text.size() == TString::kMaxLength) return text;
  }
}

TString RangeText(REAL low, REAL high) {
  return "от " + ShortestRealText(low) + " до " + ShortestRealText(high);
}

}  // namespace

TString InStream::ReadWord(const CharSet& Before, const CharSet& After) {
  skip(Before);
  if (cur == EofChar) QUIT(_PE, kUnexpectedEnd);
  TString token;
  std::size_t count = 0;
  while (!After.contains(cur) && cur != EofChar) {
    if (++count > TString::kMaxLength) QUIT(_PE, kTooLong);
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
  if (code != 0) RefuseToken(*this, token, "дл. целое");
  return value;
}

std::int16_t InStream::ReadInteger() {
  const std::int32_t value = ReadLongint();
  if (value < -32768 || value > 32767) QUIT(_PE, " Слишком большое число (ожидалось целое)");
  return static_cast<std::int16_t>(value);
}

REAL InStream::ReadReal() {
  return RealOf(*this, ReadWord(Blanks, Blanks));
}

bool InStream::OnlyBlanksLeft() {
  skip(Blanks);
  return eof();
}

TString InStream::ReadRestOfLine() {
  if (cur == EofChar) QUIT(_PE, kUnexpectedEnd);
  TString line;
  std::size_t count = 0;
  const auto append = [&](char c) {
    if (++count > TString::kMaxLength) QUIT(_PE, kTooLong);
    line += c;
  };
  while (cur != '\n' && cur != EofChar) {
    const char c = cur;
    NextChar();
    // A carriage return is known to end the line only once the character after it is seen.
    if (c == '\r' && (cur == '\n' || cur == EofChar)) break;
    append(c);
  }
  if (cur == '\n') NextChar();
  return line;
}

char InStream::ReadCharacter() {
  if (cur == EofChar) QUIT(_PE, kUnexpectedEnd);
  const char c = cur;
  NextChar();
  return c;
}

std::int64_t InStream::ReadInt64() {
  const TString token = ReadWord(Blanks, Blanks);
  std::int64_t value;
  std::int16_t code;
  ParseInt64(token, value, code);
  if (code != 0) RefuseToken(*this, token, "64-битное целое");
  return value;
}

std::int64_t InStream::ReadDecimal() {
  return DecimalOf(*this, ReadWord(Blanks, Blanks));
}

std::int64_t InStream::ReadDecimal(std::int64_t low, std::int64_t high) {
  const TString token = ReadWord(Blanks, Blanks);
  const std::int64_t value = DecimalOf(*this, token);
  if (value < low || value > high) RefuseToken(*this, token, "целое " + RangeText(low, high));
  return value;
}

std::string InStream::ReadLongWord(std::size_t max_length) {
  skip(Blanks);
  if (cur == EofChar) QUIT(_PE, kUnexpectedEnd);
  std::string token;
  while (!Blanks.contains(cur) && cur != EofChar) {
    if (token.size() == max_length) QUIT(_PE, kTooLong);
    token += cur;
    NextChar();
  }
  return token;
}

REAL InStream::ReadReal(REAL low, REAL high) {
  const TString token = ReadWord(Blanks, Blanks);
  const REAL value = RealOf(*this, token);
  if (value < low || value > high) {
    RefuseToken(*this, token, "вещественное " + RangeText(low, high));
  }
  return value;
}
