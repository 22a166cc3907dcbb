// DMOJ, for a checker run with the default exit-code scheme and argument order:
//   checker {input_file} {output_file} {answer_file}
// Exit 0 accepts, 1 is a wrong answer, any other status an internal error. Standard output is
// the feedback shown with the verdict, so what the checker writes there itself goes to standard
// error instead.
//
// A part of the points goes by the contrib module `peg` (`type: peg`, with the argument order
// above given by args_format_string): it reads the first two neighbouring lines of the standard
// output whose quotient is a positive number as the fraction of the case's points, and shows
// nothing. Without two such lines, exit 0 gives all the points and 1 none, as by default.
#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace kalvrin::protocol {
namespace {

constexpr ExitStatuses kExitStatus{
    .accepted = 0, .partly_correct = 1, .wrong_answer = 1, .presentation_error = 1, .failure = 2};

}  // namespace

void StartUp() {
  SetTextForm(true, Language::kEnglish);
  KeepCheckerWritesApart(platform::CheckerWrites::kToStandardError, platform::CheckerWrites::kKept);
  if (platform::ParamCount() != 3) {
    WrongCommandLine("<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE>");
  }
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void Report(TResult res, const TString& msg) {
  ReportOnStandardOutput(res, msg, kExitStatus);
}

// A part is the fraction over 1, first, so that no line of the message can pair with a number
// before it; with exit 1, so that a problem judged by default, which ignores the lines, gives a
// wrong answer rather than all the points.
void ReportScore(const Score& score, const TString& msg) {
  if (score.whole() || score.nothing()) Report(score.verdict(), msg);
  platform::WriteStandardOutput(score.FractionText() + "\n1\n");
  ReportOnStandardOutput(_PC, msg, kExitStatus);
}

}  // namespace kalvrin::protocol
