// ejudge, for a problem that sets use_corr, so that the jury's answer is passed:
//   checker input output answer [info_file] [tgz_dir work_dir]
// Exit 0 accepts, 4 is a presentation error, 5 a wrong answer, 6 a failure of the check. The
// checker's standard output and error together are the comment shown, so the message goes to
// standard output, and whatever the checker writes to either itself is discarded.
//
// A problem that sets scoring_checker makes standard output the score file, of one integer from
// 0 to the test's maximum, and standard error the comment; it says so in the environment, with
// EJUDGE_SCORING_CHECKER and the maximum in EJUDGE_MAX_SCORE. ejudge reads the score on exit 0
// and 5 alike, takes the maximum on exit 0 when the file holds no valid score and fails the check
// on exit 5, and counts a part only with exit 5: a test that exits 0 is whole, and a run whose
// every test is whole earns the problem's full score whatever the files say.
#include <cstdint>
#include <string>
#include <string_view>

#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace kalvrin::protocol {
namespace {

constexpr ExitStatuses kExitStatus{
    .accepted = 0, .partly_correct = 5, .wrong_answer = 5, .presentation_error = 4, .failure = 6};

// Set when ejudge runs the checker as a scoring checker; the test's maximum then.
bool scoring = false;
std::uint32_t max_score = 0;

// ejudge sets the variable to 1; an empty one, or 0, says no.
bool IsSet(const char* value) {
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// ejudge's own maximum: a decimal integer from 0 to 2^31 - 1, as it writes it.
bool ReadMaxScore(const char* value) {
  if (value == nullptr || *value == '\0') return false;
  std::uint64_t max = 0;
  for (const char* c = value; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    max = max * 10 + static_cast<unsigned>(*c - '0');
    if (max > 0x7FFFFFFF) return false;
  }
  max_score = static_cast<std::uint32_t>(max);
  return true;
}

[[gnu::noinline]] TString NoMaxScore(const char* value) {
  static constexpr Phrase kWrongMaxScore = {"Неверное значение EJUDGE_MAX_SCORE: ",
                                            "A wrong value of EJUDGE_MAX_SCORE: "};
  static constexpr Phrase kNoVariable = {"нет такой переменной", "no such variable"};
  return TString(Say(kWrongMaxScore)) +
         (value == nullptr ? TString(Say(kNoVariable)) : "\"" + TString::FromBytes(value) + "\"");
}

// A scoring checker's report: the score on standard output, and the message on standard error.
// A presentation error has its score too, 0: a problem that sets disable_pe reads it as a wrong
// answer, whose score file must hold one. A score that cannot be written fails the check, since
// ejudge would read an empty file on exit 0 as the maximum.
[[noreturn]] void ReportScored(const Outcome& outcome, std::uint32_t points) {
  const bool scored = outcome.res == _Fail ||
                      platform::WriteStandardOutput(std::string(IntegerText(points).view()) + "\n");
  if (!scored) {
    static constexpr Phrase kNoScore = {"Невозможно записать оценку на стандартный вывод",
                                        "Cannot write the score to the standard output"};
    platform::WriteStandardError(MessageLine(Settle(_Fail, Say(kNoScore))));
  }
  platform::WriteStandardError(MessageLine(outcome));
  platform::Exit(kExitStatus.Of(scored ? outcome.res : _Fail));
}

}  // namespace

void StartUp() {
  SetTextForm(true, Language::kRussian);
  scoring = IsSet(platform::EnvironmentValue("EJUDGE_SCORING_CHECKER"));
  KeepCheckerWritesApart(platform::CheckerWrites::kDiscarded, platform::CheckerWrites::kDiscarded);
  if (scoring) {
    const char* value = platform::EnvironmentValue("EJUDGE_MAX_SCORE");
    if (!ReadMaxScore(value)) QUIT(_Fail, NoMaxScore(value));
  }
  if (platform::ParamCount() < 3) {
    WrongCommandLine(
        English() ? "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [...] (the problem needs use_corr)"
                  : "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [...] (задаче нужен use_corr)");
  }
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void Report(TResult res, const TString& msg) {
  if (!scoring) ReportOnStandardOutput(res, msg, kExitStatus);
  const Outcome outcome = Settle(res, msg);
  ReportScored(outcome, outcome.res == _OK ? max_score : 0);
}

// Without scoring_checker a part has no channel, and is partly correct: a wrong answer.
void ReportScore(const Score& score, const TString& msg) {
  if (!scoring || score.whole() || score.nothing()) Report(score.verdict(), msg);
  ReportScored(Settle(_PC, msg), FlooredPoints(score, max_score));
}

}  // namespace kalvrin::protocol
