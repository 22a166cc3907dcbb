// ejudge, for a problem that sets use_corr, so that the jury's answer is passed:
//   checker input output answer [info_file] [tgz_dir work_dir]
// Exit 0 accepts, 4 is a presentation error, 5 a wrong answer, 6 a failure of the check. The
// checker's standard output and error together are the comment shown, so the message goes to
// standard output, and whatever the checker writes to either itself is discarded.
#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace kalvrin::protocol {
namespace {

constexpr ExitStatuses kExitStatus{
    .accepted = 0, .partly_correct = 5, .wrong_answer = 5, .presentation_error = 4, .failure = 6};

}  // namespace

void StartUp() {
  SetTextForm(true, Language::kRussian);
  KeepCheckerWritesApart(platform::CheckerWrites::kDiscarded, platform::CheckerWrites::kDiscarded);
  if (platform::ParamCount() < 3) {
    WrongCommandLine(
        English() ? "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [...] (the problem needs use_corr)"
                  : "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [...] (задаче нужен use_corr)");
  }
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void Report(TResult res, const TString& msg) {
  ReportOnStandardOutput(res, msg, kExitStatus);
}

}  // namespace kalvrin::protocol
