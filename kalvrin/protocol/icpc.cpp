// The ICPC problem package format, as Kattis, problemtools, DOMjudge and BAPCtools run an output
// validator:
//   validator input answer feedback_dir [arguments...] < contestant's output
// Exit 42 accepts, 43 rejects (the format has no presentation error), any other status is a
// failure of the validator. The message is appended to judgemessage.txt in the feedback
// directory: a judge may keep the directory between passes, and DOMjudge appends the validator's
// standard output and error to the same message, so nothing goes there as well.
//
// A score is an accepted run with a feedback file: with the argument max_score=M, the test's
// maximum, `score.txt` holds the points (the one file that DOMjudge and problemtools read);
// without it `score_multiplier.txt` holds the fraction, as the format defines it. No score is
// written with a rejection: nothing is a wrong answer, 43.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace kalvrin::protocol {
namespace {

constexpr ExitStatuses kExitStatus{.accepted = 42,
                                   .partly_correct = 43,
                                   .wrong_answer = 43,
                                   .presentation_error = 43,
                                   .failure = 1};

// Named by the command line; none when the command line was wrong.
const char* feedback_directory = nullptr;
// The test's maximum score, when an argument gives it.
std::optional<Decimal> max_score;

constexpr std::string_view kMaxScoreArgument = "max_score=";

// Empty when the directory's name is empty: that names no directory, neither the working one nor
// the root, so nothing may be written.
std::string FeedbackPath(std::string_view file) {
  std::string path = feedback_directory;
  if (path.empty()) return path;
  if (!path.ends_with('/')) path += '/';
  return path + std::string(file);
}

std::string JudgeMessagePath() {
  return FeedbackPath("judgemessage.txt");
}

[[gnu::noinline]] TString WrongMaxScore(std::string_view argument) {
  TString text = Say({"Неверный аргумент ", "A wrong argument "});
  text.AppendBytes(argument);
  return text + Say({": ожидался наибольший балл теста, положительное десятичное число",
                     ": expected the test's maximum score, a positive decimal"});
}

// The last max_score=M among the arguments after the feedback directory; the others are the
// judge's or the test's, and are ignored.
void ReadMaxScore() {
  for (int position = 4; position <= platform::ParamCount(); ++position) {
    const std::string_view argument = platform::Argument(position);
    if (!argument.starts_with(kMaxScoreArgument)) continue;
    max_score = PositiveDecimalOf(argument.substr(kMaxScoreArgument.size()));
    if (!max_score) QUIT(_Fail, WrongMaxScore(argument));
  }
}

// Replaces the file `path` with the line `text`; false when that fails.
bool WriteFeedbackFile(const std::string& path, std::string_view text) {
  if (path.empty()) return false;
  platform::ResultFile file;
  file.Create(path.c_str());
  if (file.TakeStatus() != 0) return false;
  file.Write(text);
  file.Write("\n");
  file.Close();
  return file.TakeStatus() == 0;
}

[[gnu::noinline]] TString NotWritten(const std::string& path) {
  TString text = Say({"Невозможно записать файл ", "Cannot write the file "});
  text.AppendBytes(path);
  return text;
}

bool AppendToFeedback(const std::string& path, std::string_view line) {
  return !path.empty() && platform::AppendLineToFile(path.c_str(), line);
}

[[gnu::noinline]] TString NotAppended(const std::string& path) {
  TString text = Say({"Невозможно дописать файл ", "Cannot append to the file "});
  text.AppendBytes(path);
  return text;
}

// The message of a run whose feedback cannot be written goes to the only place left.
[[noreturn]] void ReportOnStandardError(const std::string& path, const Outcome& outcome) {
  platform::WriteStandardError(MessageLine(Settle(_Fail, NotAppended(path))));
  platform::WriteStandardError(MessageLine(outcome));
  platform::Exit(kExitStatus.Of(_Fail));
}

// The team's text, shown the same way as the judges' message, in a file of its own. One that
// cannot be written fails the run as the judges' message would.
void WriteTeamMessage(const Outcome& outcome) {
  if (team_message.empty()) return;
  const std::string path = FeedbackPath("teammessage.txt");
  if (!AppendToFeedback(path, ShownText(team_message.view(), AnyCharacter, true))) {
    ReportOnStandardError(path, outcome);
  }
}

// Appends the message, and the team's, and ends the run with `status`.
[[noreturn]] void Tell(const Outcome& outcome, std::uint8_t status) {
  if (feedback_directory == nullptr) {
    // A wrong command line names no feedback directory; its failure is the whole message.
    platform::WriteStandardError(MessageLine(outcome));
  } else if (const std::string path = JudgeMessagePath();
             !AppendToFeedback(path, MessageLine(outcome))) {
    ReportOnStandardError(path, outcome);
  } else {
    WriteTeamMessage(outcome);
  }
  platform::Exit(status);
}

}  // namespace

void StartUp() {
  SetTextForm(true, Language::kEnglish);
  if (platform::ParamCount() < 3) {
    WrongCommandLine("<INPUT-FILE> <ANSWER-FILE> <FEEDBACK-DIR> [...] < <OUTPUT-FILE>");
  }
  feedback_directory = platform::Argument(3);
  ReadMaxScore();
  OpenStreamsOutputOnStandardInput(platform::Argument(1), "stdin", platform::Argument(2));
}

void Report(TResult res, const TString& msg) {
  const Outcome outcome = Settle(res, msg);
  Tell(outcome, kExitStatus.Of(outcome.res));
}

// A whole score writes its file too: over all its runs a validator writes one of the two files
// or neither, and DOMjudge scores a group by its runs' score.txt once one of them has one.
void ReportScore(const Score& score, const TString& msg) {
  if (score.nothing()) Report(_WA, msg);
  const std::string path = FeedbackPath(max_score ? "score.txt" : "score_multiplier.txt");
  const std::string text = max_score ? PointsText(score, *max_score) : score.FractionText();
  if (!WriteFeedbackFile(path, text)) {
    // The run is no score then: the failure, and after it the verdict's own line.
    const std::string message = JudgeMessagePath();
    const Outcome outcome = Settle(score.verdict(), msg);
    if (!AppendToFeedback(message, MessageLine(Settle(_Fail, NotWritten(path)))) ||
        !AppendToFeedback(message, MessageLine(outcome))) {
      ReportOnStandardError(message, outcome);
    }
    platform::Exit(kExitStatus.Of(_Fail));
  }
  // A part is accepted, and its message names it partly correct.
  Tell(Settle(score.verdict(), msg), kExitStatus.Of(_OK));
}

}  // namespace kalvrin::protocol
