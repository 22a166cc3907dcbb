// The library's own protocol. The report shows the verdict on the console, or writes it to the
// result file when one is named, and ends with an exit status that encodes it.
#include "kalvrin/protocol/native.h"

#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace kalvrin::protocol {
namespace {

constexpr unsigned kCommentColor = 7;

// The whole name of the result file; ResultName may hold it cut.
const char* result_path = "";

// A failure to write the result file is reported once more, as a failure of the checker; if
// that attempt fails too, the file is given up rather than tried for ever.
bool reporting_result_file_failure = false;

// Writes to the console only when the verdict goes nowhere else.
void scr(unsigned color, const TString& msg) {
  if (!ResultName.empty()) return;
  platform::SetColor(color);
  platform::Write(msg);
  platform::SetColor(kCommentColor);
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

// The three lines for the judging system; false when the file cannot be created or closed.
bool WriteResultFile(const Outcome& outcome) {
  platform::ResultFile RESFILE;
  RESFILE.Create(result_path);
  if (RESFILE.TakeStatus() != 0) return false;
  RESFILE.Write(".Kalvrin Result Number = ");
  RESFILE.WriteDecimal(outcome.res);
  RESFILE.WriteLineEnd();
  RESFILE.Write(".Result name (optional) = ");
  RESFILE.Write(outcome.name.view());
  RESFILE.WriteLineEnd();
  RESFILE.Write(".Check Comments = ");
  RESFILE.Write(outcome.comment.view());
  RESFILE.WriteLineEnd();
  RESFILE.Close();
  return RESFILE.TakeStatus() == 0;
}

}  // namespace

void SetResultFile(const char* path) {
  result_path = path;
  ResultName = TString::FromBytes(path);
}

void StartUp() {
  platform::PrepareConsole();
  const int count = platform::ParamCount();
  if (count != 3 && count != 4) {
    WrongCommandLine(
        "Программа должна запускаться с параметрами: "
        "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [<Result_File>]");
  }
  SetResultFile(count == 4 ? platform::Argument(4) : "");
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void Report(TResult res, const TString& msg) {
  const Outcome outcome = Settle(res, msg);
  if (res == _Fail) platform::Tone(100, 30);
  if (res == _WA) platform::SetColor(12);
  scr(ColorOf(res), outcome.name);

  if (!ResultName.empty() && !WriteResultFile(outcome) && !reporting_result_file_failure) {
    reporting_result_file_failure = true;
    QUIT(_Fail, "Невозможно создать файл результатов");
  }

  scr(kCommentColor, " " + outcome.comment + " ");
  platform::WriteLineEnd();
  if (res == _Fail) platform::Exit(4);

  // The input files are closed by the end of the process itself.
  platform::SetColor(kCommentColor);
  platform::FlushConsole();
  platform::Exit(outcome.res == _OK || !ResultName.empty() ? 0 : outcome.res);
}

}  // namespace kalvrin::protocol
