// What the protocols share: the verdict as a judging system is told it, the one line of UTF-8
// that carries it, and the exit status that encodes it.
#pragma once

#include <cstdint>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/text.h"

namespace kalvrin::protocol {

// The comment of an accepted answer that extra data follow, whatever comment came with it.
const TString& ExtraData();

// A wrong number of arguments: a checker failure whose comment shows the right command line,
// `arguments`.
[[noreturn]] void WrongCommandLine(const char* arguments);

// Sends the checker's own writes to its standard output and error where `out` and `err` say,
// away from the channels that carry the verdict. Where that cannot be done, the run ends at once
// as a checker failure, reported on the judge's channels as they were given.
void KeepCheckerWritesApart(platform::CheckerWrites out, platform::CheckerWrites err);

// Opens inf, ouf and ans, in that order, on the files that the judging system named.
void OpenStreams(const char* input, const char* output, const char* answer);
// The same with ouf on the process's standard input, called `output_name` in messages.
void OpenStreamsOutputOnStandardInput(const char* input, const TString& output_name,
                                      const char* answer);

// The verdict as it is reported: extra data after an accepted answer is a presentation error
// with its own comment. The texts are not copied: a report may run on the little stack that a
// limit leaves.
struct Outcome {
  TResult res;  // never _Dirt
  const TString& name;
  const TString& comment;
};
// The outcome refers to `msg`, or to texts of the library's own.
Outcome Settle(TResult res, const TString& msg);

// A protocol's exit status for each verdict that an outcome can carry, each given by its name:
// an exit status has no default, so a table that leaves a verdict out does not compile, and Of
// maps every verdict of TResult (a switch that lacks one is refused with -Wswitch).
class ExitStatus {
 public:
  consteval ExitStatus(int status) : status_(InRange(status)) {}  // NOLINT
  constexpr std::uint8_t status() const { return status_; }

 private:
  static consteval std::uint8_t InRange(int status) {
    if (status < 0 || status > 255) throw "an exit status is a number from 0 to 255";
    return static_cast<std::uint8_t>(status);
  }
  std::uint8_t status_;
};
struct ExitStatuses {
  ExitStatus accepted, partly_correct, wrong_answer, presentation_error, failure;

  constexpr std::uint8_t Of(TResult res) const {
    switch (res) {
      case _OK:
        return accepted.status();
      case _PC:
        return partly_correct.status();
      case _WA:
        return wrong_answer.status();
      case _PE:
      case _Dirt:
        return presentation_error.status();
      case _Fail:
        break;
    }
    return failure.status();
  }
};

// Whether a judging system takes the character `c` in a message.
using CharacterFilter = kalvrin::CharacterFilter;
bool AnyCharacter(char32_t c);

// The comment without the spaces that begin it.
std::string_view CommentOf(const Outcome& outcome);

// The verdict's name and its comment, joined by one space, as one line of UTF-8 ended by "\n".
// A control character, a byte that is not UTF-8 and a character that `accepted` refuses appear
// as the escapes \xNN of their bytes, so that the line is always one line of valid UTF-8 that
// the judge takes. The text lives until the next call, of this or of ShownText.
std::string_view MessageLine(const Outcome& outcome, CharacterFilter accepted = AnyCharacter);
// UTF-8 text shown the same way, with a line end after it when `line_end` is set.
std::string_view ShownText(std::string_view utf8, CharacterFilter accepted, bool line_end);

// The report of a judging system that reads the verdict from the exit status alone and shows the
// message line that the checker writes to its standard output.
[[noreturn]] void ReportOnStandardOutput(TResult res, const TString& msg,
                                         const ExitStatuses& statuses);

}  // namespace kalvrin::protocol
