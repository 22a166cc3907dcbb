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

// What a reader expected, for its refusals: in the native report as `native` says, in the
// others as `what` of the value called `name`, within low..high where `range` says so.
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
[[noreturn, gnu::cold]] void RefuseToken(InStream& stream, const Wanted& wanted,
                                         std::string_view token);

}  // namespace kalvrin::readers
