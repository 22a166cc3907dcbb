// What the readers share: the refusals that every token reader can end the run with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/text.h"

namespace kalvrin::readers {

// The native report's texts.
inline constexpr Phrase kUnexpectedEnd = {" Неожиданный конец файла", " Unexpected end of file"};
inline constexpr Phrase kTooLong = {" Слишком длинная строка во входном файле",
                                    " Too long a token in the file"};

// What the readers expected, in the others' "expected ..., found ..."; the Russian text carries
// its own verb, which agrees with the noun.
inline constexpr Phrase kAWord = {"ожидалось слово", "a word"};
inline constexpr Phrase kAnInteger = {"ожидалось целое", "an integer"};
inline constexpr Phrase kALine = {"ожидалась строка", "a line"};

// What a reader expected, for its refusals: in the native report as `native` says, in the
// others as `what` of the value called `name`, within low..high where `range` says so. A reader
// with no `native` text, one that the native protocol never had, says where in every protocol.
// `index`, where it is not negative, follows the name: the item of a sequence, `d[3]`.
struct Wanted {
  enum class Range : std::uint8_t { kNone, kIntegers, kReals };
  const Phrase* native;
  const Phrase* what;
  const char* name = nullptr;
  Range range = Range::kNone;
  std::int64_t low = 0;
  std::int64_t high = 0;
  const REAL* real_low = nullptr;
  const REAL* real_high = nullptr;
  std::int64_t index = -1;
};

// The refusals, each ending the run through the stream: no token where one was wanted (the end
// of the data), a token longer than the reader takes, and a token that is not what was wanted.
// Outside the native protocol each names the stream, the line and the column where it stands.
[[noreturn, gnu::cold]] void RefuseEnd(InStream& stream, const Wanted& wanted);
[[noreturn, gnu::cold]] void RefuseTooLong(InStream& stream, const Wanted& wanted,
                                           std::string_view token);
// Outside the native protocol, a word longer than `limit` bytes, whose byte `beyond` is the
// first that does not fit.
[[noreturn, gnu::cold]] void RefuseLongerThan(InStream& stream, const Wanted& wanted,
                                              std::size_t limit, const char* beyond);
// A line longer than `limit` bytes, whose first byte that does not fit stands `at`.
[[noreturn, gnu::cold]] void RefuseLineLongerThan(InStream& stream, const Wanted& wanted,
                                                  std::size_t limit, SequentialFile::Location at);
// A value outside the range that `wanted` states.
[[noreturn, gnu::cold]] void RefuseOutOfRange(InStream& stream, const Wanted& wanted,
                                              std::string_view token);
[[noreturn, gnu::cold]] void RefuseToken(InStream& stream, const Wanted& wanted,
                                         std::string_view token);

// The token of ReadWord(before, after) where it lies in the file's buffer: a token that is read
// well is never copied. The view lasts until the stream reads again. Always inline, so that the
// scans are compiled for the blanks, which every reader passes; `want` says what the reader
// wanted only when the token is refused.
template <typename Want>
[[gnu::always_inline]] inline std::string_view TakeWord(InStream& stream, const CharSet& before,
                                                        const CharSet& after, const Want& want) {
  // A missing input or answer holds no token, like any exhausted stream.
  if (stream.cur == EofChar) RefuseEnd(stream, want());
  stream.skip(before);
  if (stream.cur == EofChar) RefuseEnd(stream, want());
  if (after.contains(stream.cur)) return {};  // only where the two sets differ
  const std::string_view token = stream.f.TakeRun(after, TString::kMaxLength + 1);
  if (token.size() > TString::kMaxLength) RefuseTooLong(stream, want(), token);
  stream.NextChar();
  return token;
}

template <typename Want>
[[gnu::always_inline]] inline std::string_view TakeToken(InStream& stream, const Want& want) {
  return TakeWord(stream, Blanks, Blanks, want);
}

}  // namespace kalvrin::readers
