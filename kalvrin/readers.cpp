// Tokens and the numbers they hold. A token is a run of characters that are neither blanks nor
// the end of the data; a reader either returns a well-formed value or ends the run.
#include "kalvrin/readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/number_syntax.h"
#include "kalvrin/text.h"

namespace kalvrin::readers {
namespace {

// Each reader's value: in the native report's refusal " Вместо "T" ожидалось ..." (Instead of
// "T" expected ...), and in the others' "expected ..., found "T"".
constexpr Phrase kNativeLongint = {"дл. целое", "a long integer"};
constexpr Phrase kNativeReal = {"вещественное", "a real number"};
constexpr Phrase kNativeInt64 = {"64-битное целое", "a 64-bit integer"};
constexpr Phrase kNativeDecimal = {"десятичное целое", "a decimal integer"};
constexpr Phrase kNativeInteger = {"целое", "an integer"};
constexpr Phrase kALongint = {"ожидалось 32-битное целое", "a 32-bit integer"};
constexpr Phrase kARealNumber = {"ожидалось вещественное число", "a real number"};
constexpr Phrase kACharacter = {"ожидался символ", "a character"};

constexpr Phrase kTooBigForInteger = {" Слишком большое число (ожидалось целое)",
                                      " Too large a number (an integer expected)"};

// Appends " от 1 до 6" (from 1 to 6) where the reader has a range.
void AppendRange(TString& text, const Wanted& wanted) {
  if (wanted.range == Wanted::Range::kNone) return;
  text.Append(Say({" от ", " from "}));
  if (wanted.range == Wanted::Range::kIntegers) {
    text.AppendInteger(wanted.low);
  } else {
    text += ShortestRealText(*wanted.real_low);
  }
  text.Append(Say({" до ", " to "}));
  if (wanted.range == Wanted::Range::kIntegers) {
    text.AppendInteger(wanted.high);
  } else {
    text += ShortestRealText(*wanted.real_high);
  }
}

// Where the stream is, as a refusal ends: the stream, with the file's name for the input and the
// answer, the line and the column.
void AppendWhere(TString& text, const InStream& stream, SequentialFile::Location at) {
  switch (stream.mode) {
    case _Input:
      text.Append(Say({"входной файл ", "input file "})) += stream.name;
      break;
    case _Answer:
      text.Append(Say({"файл ответа ", "answer file "})) += stream.name;
      break;
    default:
      text.Append(Say({"вывод", "output"}));
      break;
  }
  text.Append(Say({", строка ", ", line "})).AppendInteger(static_cast<std::int64_t>(at.line));
  text.Append(Say({", столбец ", ", column "})).AppendInteger(static_cast<std::int64_t>(at.column));
}

enum class Found : std::uint8_t { kToken, kEnd, kTooLong, kLineTooLong };

// In the native report a message holds 255 characters: a refused token is quoted up to here, so
// that the location after it is kept.
constexpr std::size_t kNativeQuotedBytes = 40;

// Whether the refusal is in the native report's own form, which the native protocol has always
// had: the readers that it never had say where in it too.
bool InNativeForm(const Wanted& wanted) {
  return !text_form.utf8 && wanted.native != nullptr;
}

// "k: expected an integer from 1 to 6, found "0" (output, line 2, column 3)": the reason first,
// so that a judge that shows only the start of a message shows it.
[[gnu::noinline]] TString Located(const InStream& stream, const Wanted& wanted, Found found,
                                  std::string_view token, SequentialFile::Location at,
                                  std::size_t limit) {
  TString text;
  // The native report joins a reader's message to others, so it begins with a space there.
  if (!text_form.utf8) text += ' ';
  if (wanted.name != nullptr) text.Append(wanted.name);
  if (wanted.index >= 0) text.Append("[").AppendInteger(wanted.index).Append("]");
  if (wanted.name != nullptr || wanted.index >= 0) text.Append(": ");
  text.Append(Say({"", "expected "})).Append(Say(*wanted.what));
  AppendRange(text, wanted);
  switch (found) {
    case Found::kToken:
      text.Append(Say({", найдено \"", ", found \""}));
      if (!text_form.utf8 && token.size() > kNativeQuotedBytes) {
        text.AppendBytes(token.substr(0, kNativeQuotedBytes)).Append("...");
      } else {
        text.AppendBytes(token);
      }
      text.Append("\"");
      break;
    case Found::kEnd:
      text.Append(Say({", найден конец файла", ", found the end of the file"}));
      break;
    case Found::kTooLong:
      text.Append(Say({", найдено слово длиннее ", ", found a word longer than "}))
          .AppendInteger(static_cast<std::int64_t>(limit));
      text.Append(Say({" байт", " bytes"}));
      break;
    case Found::kLineTooLong:
      text.Append(Say({", найдена строка длиннее ", ", found a line longer than "}))
          .AppendInteger(static_cast<std::int64_t>(limit));
      text.Append(Say({" байт", " bytes"}));
      break;
  }
  text.Append(" (");
  AppendWhere(text, stream, at);
  text.Append(")");
  return text;
}

[[noreturn]] void RefuseLocated(InStream& stream, const Wanted& wanted, Found found,
                                std::string_view token, SequentialFile::Location at,
                                std::size_t limit = TString::kMaxLength) {
  // The stream's own QUIT would add the file's name, which the location already holds.
  ::QUIT(stream.mode == _Output ? _PE : _Fail, Located(stream, wanted, found, token, at, limit));
}

// The native report's refusal: the token quoted, then what was expected. Joined in a function
// of its own, so that the pieces are off the stack before the report runs.
[[gnu::noinline]] TString NativeRefusal(std::string_view token, const Phrase& expected,
                                        const Wanted* range = nullptr) {
  TString text;
  text.Append(Say({" Вместо \"", " Instead of \""})).AppendBytes(token);
  text.Append(Say({"\" ожидалось ", "\" expected "})).Append(Say(expected));
  if (range != nullptr) AppendRange(text, *range);
  return text;
}

std::int64_t DecimalOf(InStream& stream, std::string_view token, const Wanted& wanted) {
  std::int64_t value;
  std::int16_t code;
  ParseDecimal(token, value, code);
  if (code != 0) RefuseToken(stream, wanted, token);
  return value;
}

REAL RealOf(InStream& stream, std::string_view token, const Wanted& wanted) {
  REAL value;
  std::int16_t code;
  ParseReal(token, value, code);
  if (code != 0) RefuseToken(stream, wanted, token);
  return value;
}

}  // namespace

void RefuseEnd(InStream& stream, const Wanted& wanted) {
  if (InNativeForm(wanted)) stream.QUIT(_PE, Say(kUnexpectedEnd));
  RefuseLocated(stream, wanted, Found::kEnd, {}, stream.f.LocationOfNext());
}

void RefuseTooLong(InStream& stream, const Wanted& wanted, std::string_view token) {
  if (InNativeForm(wanted)) stream.QUIT(_PE, Say(kTooLong));
  RefuseLocated(stream, wanted, Found::kTooLong, {}, stream.f.LocationOf(token.data()));
}

void RefuseToken(InStream& stream, const Wanted& wanted, std::string_view token) {
  if (InNativeForm(wanted)) stream.QUIT(_PE, NativeRefusal(token, *wanted.native));
  RefuseLocated(stream, wanted, Found::kToken, token, stream.f.LocationOf(token.data()));
}

void RefuseLongerThan(InStream& stream, const Wanted& wanted, std::size_t limit,
                      const char* beyond) {
  RefuseLocated(stream, wanted, Found::kTooLong, {}, stream.f.LocationOf(beyond), limit);
}

void RefuseLineLongerThan(InStream& stream, const Wanted& wanted, std::size_t limit,
                          SequentialFile::Location at) {
  RefuseLocated(stream, wanted, Found::kLineTooLong, {}, at, limit);
}

// A value outside the reader's range: in the native report "целое от 1 до 6" (an integer from 1
// to 6) or "вещественное от ..." (a real number from ...).
void RefuseOutOfRange(InStream& stream, const Wanted& wanted, std::string_view token) {
  if (InNativeForm(wanted)) {
    const Phrase& kind = wanted.range == Wanted::Range::kReals ? kNativeReal : kNativeInteger;
    stream.QUIT(_PE, NativeRefusal(token, kind, &wanted));
  }
  RefuseLocated(stream, wanted, Found::kToken, token, stream.f.LocationOf(token.data()));
}

}  // namespace kalvrin::readers

using kalvrin::readers::Wanted;

TString InStream::ReadWord(const CharSet& Before, const CharSet& After) {
  static constexpr kalvrin::Phrase kNone = {"", ""};
  return TString::FromBytes(kalvrin::readers::TakeWord(*this, Before, After, [] {
    return Wanted{&kNone, &kalvrin::readers::kAWord};
  }));
}

// The reader of long lists of numbers: its token is taken inline, without a call.
std::int32_t InStream::ReadLongint() {
  return ReadLongint(nullptr);
}

std::int32_t InStream::ReadLongint(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeLongint, &kALongint, name}; };
  const std::string_view token = TakeToken(*this, want);
  std::int32_t value;
  if (kalvrin::ParseShortLongint(token, value)) return value;
  std::int16_t code;
  kalvrin::ParseLongint(token, value, code);
  if (code != 0) RefuseToken(*this, want(), token);
  return value;
}

std::int16_t InStream::ReadInteger() {
  return ReadInteger(nullptr);
}

// The token is a long integer first, as in ReadLongint, and then one within 16 bits.
std::int16_t InStream::ReadInteger(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] {
    return Wanted{&kNativeLongint, &kAnInteger, name, Wanted::Range::kIntegers, -32768, 32767};
  };
  const std::string_view token = TakeToken(*this, want);
  std::int32_t value;
  if (!kalvrin::ParseShortLongint(token, value)) {
    std::int16_t code;
    kalvrin::ParseLongint(token, value, code);
    if (code != 0) RefuseToken(*this, want(), token);
  }
  if (value < -32768 || value > 32767) {
    if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kTooBigForInteger));
    RefuseToken(*this, want(), token);
  }
  return static_cast<std::int16_t>(value);
}

REAL InStream::ReadReal() {
  return ReadReal(nullptr);
}

REAL InStream::ReadReal(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeReal, &kARealNumber, name}; };
  return RealOf(*this, TakeToken(*this, want), want());
}

bool InStream::OnlyBlanksLeft() {
  skip(Blanks);
  return eof();
}

TString InStream::ReadRestOfLine() {
  using namespace kalvrin::readers;
  static constexpr kalvrin::Phrase kNone = {"", ""};
  const Wanted wanted{&kNone, &kALine};
  if (cur == EofChar) RefuseEnd(*this, wanted);
  char line[TString::kMaxLength];
  std::size_t count = 0;
  while (cur != '\n' && cur != EofChar) {
    const char c = cur;
    NextChar();
    // A carriage return is known to end the line only once the character after it is seen.
    if (c == '\r' && (cur == '\n' || cur == EofChar)) break;
    if (count == TString::kMaxLength) {
      if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kTooLong));
      // The character that does not fit stands just before the current one.
      auto at = cur == EofChar ? f.LocationOfNext() : f.LocationOfLast();
      --at.column;
      RefuseLocated(*this, wanted, Found::kTooLong, {}, at);
    }
    line[count++] = c;
  }
  if (cur == '\n') NextChar();
  return TString::FromBytes({line, count});
}

char InStream::ReadCharacter() {
  using namespace kalvrin::readers;
  static constexpr kalvrin::Phrase kNone = {"", ""};
  if (cur == EofChar) RefuseEnd(*this, Wanted{&kNone, &kACharacter});
  const char c = cur;
  NextChar();
  return c;
}

std::int64_t InStream::ReadInt64(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeInt64, &kNativeInt64, name}; };
  const std::string_view token = TakeToken(*this, want);
  std::int64_t value;
  std::int16_t code;
  kalvrin::ParseInt64(token, value, code);
  if (code != 0) RefuseToken(*this, want(), token);
  return value;
}

std::int64_t InStream::ReadDecimal(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeDecimal, &kNativeDecimal, name}; };
  return DecimalOf(*this, TakeToken(*this, want), want());
}

std::int64_t InStream::ReadDecimal(std::int64_t low, std::int64_t high, const char* name) {
  using namespace kalvrin::readers;
  const auto want = [&] {
    return Wanted{&kNativeDecimal, &kAnInteger, name, Wanted::Range::kIntegers, low, high};
  };
  const std::string_view token = TakeToken(*this, want);
  const std::int64_t value = DecimalOf(*this, token, want());
  if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
  return value;
}

REAL InStream::ReadReal(REAL low, REAL high, const char* name) {
  using namespace kalvrin::readers;
  const auto want = [&] {
    return Wanted{&kNativeReal, &kARealNumber, name, Wanted::Range::kReals, 0, 0, &low, &high};
  };
  const std::string_view token = TakeToken(*this, want);
  const REAL value = RealOf(*this, token, want());
  if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
  return value;
}

REAL InStream::ReadPlainReal(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{nullptr, &kARealNumber, name}; };
  const std::string_view token = TakeToken(*this, want);
  REAL value;
  if (!kalvrin::ParsePlainReal(token, value)) RefuseToken(*this, want(), token);
  return value;
}

REAL InStream::ReadPlainReal(REAL low, REAL high, const char* name) {
  using namespace kalvrin::readers;
  const auto want = [&] {
    return Wanted{nullptr, &kARealNumber, name, Wanted::Range::kReals, 0, 0, &low, &high};
  };
  const std::string_view token = TakeToken(*this, want);
  REAL value;
  if (!kalvrin::ParsePlainReal(token, value)) RefuseToken(*this, want(), token);
  if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
  return value;
}

bool InStream::AtLineEnd() {
  static constexpr CharSet kSpaces{' ', '\t'};
  skip(kSpaces);
  if (cur == '\r') return f.AtEnd() || f.Peek() == '\n';
  return cur == '\n' || cur == EofChar;
}
