// What the protocols share: the verdict as a judging system is told it, and the one line of
// UTF-8 that carries it.
#pragma once

#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/open.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::protocol {

// The display name of a checker failure.
inline constexpr TString kFailureName = "Облом";

// A wrong number of arguments: a checker failure whose comment shows the right command line.
[[noreturn]] void WrongCommandLine(const TString& usage);

// Sends the checker's own writes to its standard output and error where `out` and `err` say,
// away from the channels that carry the verdict. Where that cannot be done, the run ends at once
// as a checker failure, reported on the judge's channels as they were given.
void KeepCheckerWritesApart(platform::CheckerWrites out, platform::CheckerWrites err);

// Opens inf, ouf and ans, in that order, on the files that the judging system named.
void OpenStreams(const char* input, const char* output, const char* answer);

// The verdict as it is reported: extra data after an accepted answer is a presentation error
// with its own comment. The texts are not copied: a report may run on the little stack that a
// limit leaves.
struct Outcome {
  TResult res;
  const TString& name;
  const TString& comment;
};
// The outcome refers to `msg`, or to texts of the library's own.
Outcome Settle(TResult res, const TString& msg);

// Whether a judging system takes the character `c` in a message.
using CharacterFilter = bool (*)(char32_t c);
bool AnyCharacter(char32_t c);

// The verdict's name and its comment, joined by a space, as one line of UTF-8 ended by "\n".
// Control bytes appear as their glyphs, like everywhere; a character that `accepted` refuses
// becomes "?". The text lives until the next call.
std::string_view MessageLine(const Outcome& outcome, CharacterFilter accepted = AnyCharacter);

}  // namespace kalvrin::protocol
