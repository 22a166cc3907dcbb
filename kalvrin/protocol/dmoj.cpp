// DMOJ, for a checker run with the default exit-code scheme and argument order:
//   checker {input_file} {output_file} {answer_file}
// Exit 0 accepts, 1 is a wrong answer, any other status an internal error. Standard output is
// the feedback shown with the verdict, so what the checker writes there itself goes to standard
// error instead.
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

}  // namespace kalvrin::protocol
