// CMS, for a batch task with a checker:
//   checker input correct_output contestant_output [batch|outputonly]
// The first line of standard output is the score (1.0 accepts, 0.0 rejects, a fraction between
// them earns that part of the test's points), the first line of standard error the message shown
// to the contestant; any other exit status than 0 fails the evaluation, which is what a checker
// failure must do, and a score that cannot be written. Both
// channels belong to the verdict, so whatever the checker writes to them itself is discarded.
#include <string_view>

#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace kalvrin::protocol {
namespace {

// CMS refuses a message that holds any of these characters; among them are the glyphs of some
// control bytes, and ° · ¤ and the no-break space of code page 866.
bool AcceptedByCms(char32_t c) {
  return !(c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF));
}

// Writes the score's line and the message, and ends the run.
[[noreturn]] void Tell(const Outcome& outcome, std::string_view score_line) {
  const bool scored = outcome.res != _Fail && platform::WriteStandardOutput(score_line);
  if (outcome.res != _Fail && !scored) {
    // A score that cannot be written is no score: the evaluation fails rather than read a
    // missing one, and the message says why before the verdict's own line.
    static constexpr Phrase kNoScore = {"Невозможно записать оценку на стандартный вывод",
                                        "Cannot write the score to the standard output"};
    platform::WriteStandardError(MessageLine(Settle(_Fail, Say(kNoScore)), AcceptedByCms));
  }
  // An accepted run that the checker gave no words of its own is told in the contestant's
  // language by CMS itself.
  if (outcome.res == _OK && CommentOf(outcome).empty()) {
    platform::WriteStandardError("translate:success\n");
  } else {
    platform::WriteStandardError(MessageLine(outcome, AcceptedByCms));
  }
  platform::Exit(scored ? 0 : 1);
}

}  // namespace

void StartUp() {
  SetTextForm(true, Language::kEnglish);
  KeepCheckerWritesApart(platform::CheckerWrites::kDiscarded, platform::CheckerWrites::kDiscarded);
  const int count = platform::ParamCount();
  if (count != 3 && count != 4) {
    WrongCommandLine("<INPUT-FILE> <ANSWER-FILE> <OUTPUT-FILE> [batch|outputonly]");
  }
  OpenStreams(platform::Argument(1), platform::Argument(3), platform::Argument(2));
}

void Report(TResult res, const TString& msg) {
  const Outcome outcome = Settle(res, msg);
  Tell(outcome, outcome.res == _OK ? "1.0\n" : "0.0\n");
}

void ReportScore(const Score& score, const TString& msg) {
  if (score.whole() || score.nothing()) Report(score.verdict(), msg);
  Tell(Settle(_PC, msg), score.FractionText() + "\n");
}

}  // namespace kalvrin::protocol
