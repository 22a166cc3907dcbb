// The library's own protocol. The report shows the verdict on the console, or writes it to the
// result file when one is named, and ends with an exit status that encodes it.
#include "kalvrin/protocol/native.h"

#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"
#include "kalvrin/text.h"

namespace kalvrin::protocol {
namespace {

constexpr unsigned kCommentColor = 7;

// The whole name of the result file; ResultName may hold it cut.
const char* result_path = "";

// The system's error number of the first attempt at the result file, once it has failed. The
// run is then reported once more, as a failure of the checker; if that attempt fails too, the
// file is given up rather than tried for ever.
int result_file_error = 0;
// Whether the file under the result file's name was removed once the file was given up: an
// older result that could not be rewritten, or a part of this one, must not pass for a verdict.
bool result_file_removed = false;

// A constant rather than a phrase: the comment of a second report, made where a first one already
// holds the stack.
constexpr TString kResultFileFailureRussian = "Невозможно создать файл результатов";
constexpr TString kResultFileFailureEnglish = "Cannot create the result file";
const TString& ResultFileFailure() {
  return English() ? kResultFileFailureEnglish : kResultFileFailureRussian;
}

// The report's texts in code page 866, each cut to 255 characters as the native strings are.
struct Texts866 {
  std::string_view name;
  std::string_view comment;
};
Texts866 InCodePage866(const Outcome& outcome) {
  static char name[TString::kMaxLength];
  static char comment[TString::kMaxLength];
  return {CodePage866Of(outcome.name, name), CodePage866Of(outcome.comment, comment)};
}

// Writes to the console only when the verdict goes nowhere else.
void scr(unsigned color, std::string_view msg) {
  if (!ResultName.empty()) return;
  platform::SetColor(color);
  platform::Write(msg);
  platform::SetColor(kCommentColor);
}

// scr of the comment framed by a space on each side, cut to 255 bytes as that join would be, and
// written without being built.
void ShowComment(std::string_view comment) {
  constexpr std::size_t kRoom = TString::kMaxLength - 1;  // after the first space
  scr(kCommentColor, " ");
  scr(kCommentColor, comment.substr(0, kRoom));
  if (comment.size() < kRoom) scr(kCommentColor, " ");
}

unsigned ColorOf(TResult res) {
  switch (res) {
    case _OK:
      return 10;
    case _PC:
      return 14;
    case _Dirt:
      return 11;
    default:
      return 12;
  }
}

// The comment on the third line, each control byte as "?": a line end in a file's name, or a
// contestant's escape byte, would otherwise add a line that the judging system may read.
void WriteComment(platform::ResultFile& file, std::string_view comment) {
  for (const char c : comment) {
    const auto byte = static_cast<unsigned char>(c);
    const char shown = byte < 32 || byte == 127 ? '?' : c;
    file.Write({&shown, 1});
  }
}

// The three lines for the judging system; the system's error number when the file cannot be
// created or written, else 0. Its buffer is off the stack once it returns.
[[gnu::noinline]] int WriteResultFile(const TResult res, const Texts866& outcome) {
  platform::ResultFile RESFILE;
  RESFILE.Create(result_path);
  if (const int status = RESFILE.TakeStatus(); status != 0) return status;
  RESFILE.Write(".Kalvrin Result Number = ");
  RESFILE.Write(IntegerText(res).view());
  RESFILE.WriteLineEnd();
  RESFILE.Write(".Result name (optional) = ");
  RESFILE.Write(outcome.name);
  RESFILE.WriteLineEnd();
  RESFILE.Write(".Check Comments = ");
  WriteComment(RESFILE, outcome.comment);
  RESFILE.WriteLineEnd();
  RESFILE.Close();
  return RESFILE.TakeStatus();
}

// Writes a text to the console in code page 866, whatever ResultName says.
void WriteInCodePage866(std::string_view utf8) {
  char bytes[TString::kMaxLength];
  platform::Write(CodePage866Of(utf8, bytes));
}

// After the console's line end, the reason for a result file that could not be written, for
// whoever reads the standard error: the file itself cannot say it.
[[gnu::noinline]] void ExplainResultFileFailure() {
  static constexpr Phrase kRemoved = {"; файл с этим именем удалён",
                                      "; the file of that name was removed"};
  WriteInCodePage866(ResultFileFailure().view());
  platform::Write(" ");
  WriteInCodePage866(ResultName.view());
  platform::Write(" (");
  if (const char* words = platform::ErrorWords(result_file_error, English())) {
    WriteInCodePage866(words);
  } else {
    WriteInCodePage866(ErrorText(result_file_error).view());
  }
  platform::Write(")");
  if (result_file_removed) WriteInCodePage866(Say(kRemoved));
  platform::WriteLineEnd();
}

// Writes the result file. The first failure reports the run anew as a checker failure; a
// second one gives the file up.
[[gnu::noinline]] void RecordResult(TResult res, const Texts866& outcome) {
  const int error = WriteResultFile(res, outcome);
  if (error == 0) return;
  if (result_file_error == 0) {
    result_file_error = error;
    QUIT(_Fail, ResultFileFailure());
  }
  // Given up: what stands under the name is no verdict of this run.
  result_file_removed = platform::RemoveRegularFile(result_path);
}

}  // namespace

void SetResultFile(const char* path) {
  result_path = path;
  ResultName = TString::FromBytes(path);
}

void StartUp() {
  SetTextForm(false, Language::kRussian);
  platform::PrepareConsole();
  const int count = platform::ParamCount();
  if (count != 3 && count != 4) {
    WrongCommandLine("<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [<Result_File>]");
  }
  SetResultFile(count == 4 ? platform::Argument(4) : "");
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void Report(TResult res, const TString& msg) {
  const Outcome outcome = Settle(res, msg);
  const Texts866 texts = InCodePage866(outcome);
  if (res == _Fail) platform::Tone(100, 30);
  if (res == _WA) platform::SetColor(12);
  scr(ColorOf(res), texts.name);
  if (!ResultName.empty()) RecordResult(outcome.res, texts);
  ShowComment(texts.comment);
  platform::WriteLineEnd();
  if (result_file_error != 0) ExplainResultFileFailure();
  if (res == _Fail) platform::Exit(4);

  // The input files are closed by the end of the process itself.
  platform::SetColor(kCommentColor);
  platform::FlushConsole();
  platform::Exit(outcome.res == _OK || !ResultName.empty() ? 0 : outcome.res);
}

// The native protocol has no channel for a score: a part is partly correct.
void ReportScore(const Score& score, const TString& msg) {
  Report(score.verdict(), msg);
}

}  // namespace kalvrin::protocol
