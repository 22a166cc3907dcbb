// The ICPC problem package format, as Kattis, problemtools, DOMjudge and BAPCtools run an output
// validator:
//   validator input answer feedback_dir [arguments...] < contestant's output
// Exit 42 accepts, 43 rejects (the format has no presentation error), any other status is a
// failure of the validator. The message is appended to judgemessage.txt in the feedback
// directory: a judge may keep the directory between passes, and DOMjudge appends the validator's
// standard output and error to the same message, so nothing goes there as well.
#include <string>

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

// The feedback file `name`; empty when the directory's name is empty: that names no directory,
// neither the working one nor the root, so nothing may be written.
std::string FeedbackPath(const char* name) {
  std::string path = feedback_directory;
  if (path.empty()) return path;
  if (!path.ends_with('/')) path += '/';
  return path + name;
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

}  // namespace

void StartUp() {
  SetTextForm(true, Language::kEnglish);
  if (platform::ParamCount() < 3) {
    WrongCommandLine("<INPUT-FILE> <ANSWER-FILE> <FEEDBACK-DIR> [...] < <OUTPUT-FILE>");
  }
  feedback_directory = platform::Argument(3);
  OpenStreamsOutputOnStandardInput(platform::Argument(1), "stdin", platform::Argument(2));
}

void Report(TResult res, const TString& msg) {
  const Outcome outcome = Settle(res, msg);
  if (feedback_directory == nullptr) {
    // A wrong command line names no feedback directory; its failure is the whole message.
    platform::WriteStandardError(MessageLine(outcome));
  } else if (const std::string path = FeedbackPath("judgemessage.txt");
             !AppendToFeedback(path, MessageLine(outcome))) {
    ReportOnStandardError(path, outcome);
  } else {
    WriteTeamMessage(outcome);
  }
  platform::Exit(kExitStatus.Of(outcome.res));
}

}  // namespace kalvrin::protocol
