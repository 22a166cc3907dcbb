// Tokens and the numbers they hold. A token is a run of characters that are neither blanks nor
// the end of the data; a reader either returns a well-formed value or ends the run.
#include "kalvrin/readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/number_syntax.h"

namespace {

using kalvrin::readers::kTooLong;
using kalvrin::readers::kUnexpectedEnd;

constexpr TString kExpectedLongint = "дл. целое";
constexpr TString kExpectedReal = "вещественное";
constexpr TString kExpectedDecimal = "десятичное целое";

// The token of ReadWord(before, after) where it lies in the file's buffer: a token that is read
// well is never copied. The view lasts until the stream reads again. Always inline, so that the
// scans are compiled for the blanks, which every reader passes.
[[gnu::always_inline]] inline std::string_view TakeWord(InStream& stream, const CharSet& before,
                                                        const CharSet& after) {
  // A missing input or answer holds no token, like any exhausted stream.
  if (stream.cur == EofChar) stream.QUIT(_PE, kUnexpectedEnd);
  stream.skip(before);
  if (stream.cur == EofChar) stream.QUIT(_PE, kUnexpectedEnd);
  if (after.contains(stream.cur)) return {};  // only where the two sets differ
  const std::string_view token = stream.f.TakeRun(after, TString::kMaxLength + 1);
  if (token.size() > TString::kMaxLength) stream.QUIT(_PE, kTooLong);
  stream.NextChar();
  return token;
}

std::string_view TakeToken(InStream& stream) {
  return TakeWord(stream, Blanks, Blanks);
}

// The refusal of a token that is not what the reader expects, in the form that every reader
// uses: the token quoted, then what was expected. Joined in a function of its own, so that the
// pieces are off the stack before the report runs.
[[gnu::noinline]] TString Refusal(std::string_view token, const TString& expected) {
  return " Вместо \"" + TString::FromBytes(token) + "\" ожидалось " + expected;
}

[[noreturn]] void RefuseToken(InStream& stream, std::string_view token, const TString& expected) {
  stream.QUIT(_PE, Refusal(token, expected));
}

std::int64_t DecimalOf(InStream& stream, std::string_view token) {
  std::int64_t value;
  std::int16_t code;
  kalvrin::ParseDecimal(token, value, code);
  if (code != 0) RefuseToken(stream, token, kExpectedDecimal);
  return value;
}

REAL RealOf(InStream& stream, std::string_view token) {
  REAL value;
  std::int16_t code;
  kalvrin::ParseReal(token, value, code);
  if (code != 0) RefuseToken(stream, token, kExpectedReal);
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
  return TString::FromBytes(TakeWord(*this, Before, After));
}

// The reader of long lists of numbers: its token is taken inline, without a call.
std::int32_t InStream::ReadLongint() {
  const std::string_view token = TakeWord(*this, Blanks, Blanks);
  std::int32_t value;
  if (kalvrin::ParseShortLongint(token, value)) return value;
  std::int16_t code;
  kalvrin::ParseLongint(token, value, code);
  if (code != 0) RefuseToken(*this, token, kExpectedLongint);
  return value;
}

std::int16_t InStream::ReadInteger() {
  const std::int32_t value = ReadLongint();
  if (value < -32768 || value > 32767) QUIT(_PE, " Слишком большое число (ожидалось целое)");
  return static_cast<std::int16_t>(value);
}

REAL InStream::ReadReal() {
  return RealOf(*this, TakeToken(*this));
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
  const std::string_view token = TakeToken(*this);
  std::int64_t value;
  std::int16_t code;
  kalvrin::ParseInt64(token, value, code);
  if (code != 0) RefuseToken(*this, token, "64-битное целое");
  return value;
}

std::int64_t InStream::ReadDecimal() {
  return DecimalOf(*this, TakeToken(*this));
}

std::int64_t InStream::ReadDecimal(std::int64_t low, std::int64_t high) {
  const std::string_view token = TakeToken(*this);
  const std::int64_t value = DecimalOf(*this, token);
  if (value < low || value > high) RefuseToken(*this, token, "целое " + RangeText(low, high));
  return value;
}

REAL InStream::ReadReal(REAL low, REAL high) {
  const std::string_view token = TakeToken(*this);
  const REAL value = RealOf(*this, token);
  if (value < low || value > high) {
    RefuseToken(*this, token, "вещественное " + RangeText(low, high));
  }
  return value;
}
