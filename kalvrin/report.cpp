// The final report: the verdict on the console or in the result file, and the exit status.
#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"

namespace {

using namespace kalvrin;

constexpr unsigned kCommentColor = 7;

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

// The three lines for the judging system; false when the file cannot be created or closed.
bool WriteResultFile(TResult res, const TString& ErrorName, const TString& msg) {
  platform::ResultFile RESFILE;
  RESFILE.Create(ResultName.view());
  if (RESFILE.TakeStatus() != 0) return false;
  RESFILE.Write(".Kalvrin Result Number = ");
  RESFILE.WriteDecimal(res);
  RESFILE.WriteLineEnd();
  RESFILE.Write(".Result name (optional) = ");
  RESFILE.Write(ErrorName.view());
  RESFILE.WriteLineEnd();
  RESFILE.Write(".Check Comments = ");
  RESFILE.Write(msg.view());
  RESFILE.WriteLineEnd();
  RESFILE.Close();
  return RESFILE.TakeStatus() == 0;
}

}  // namespace

void QUIT(TResult res, TString msg) {
  if (res == _OK) {
    ouf.skip(Blanks);
    if (!ouf.eof()) QUIT(_Dirt, "Лишняя информация в выходном файле");
  }

  TString ErrorName;
  switch (res) {
    case _Fail:
      platform::Tone(100, 30);
      ErrorName = "Облом";
      scr(12, ErrorName);
      break;
    case _Dirt:
      ErrorName = "PE Неверный формат вывода";
      scr(11, ErrorName);
      res = _PE;
      msg = "Лишняя информация в выходном файле";
      break;
    case _PE:
      ErrorName = "PE Неверный формат вывода";
      scr(12, ErrorName);
      break;
    case _OK:
      ErrorName = "ok";
      scr(10, ErrorName);
      break;
    case _PC:
      ErrorName = "PC Частично-верный ответ";
      scr(14, ErrorName);
      break;
    case _WA:
      ErrorName = "WA Неверный ответ";
      platform::SetColor(12);
      scr(12, ErrorName);
      break;
    default:
      QUIT(_Fail, "Неизвестный код ???");
  }

  if (!ResultName.empty() && !WriteResultFile(res, ErrorName, msg) &&
      !reporting_result_file_failure) {
    reporting_result_file_failure = true;
    QUIT(_Fail, "Невозможно создать файл результатов");
  }

  scr(kCommentColor, " " + msg + " ");
  platform::WriteLineEnd();
  if (res == _Fail) platform::Exit(4);

  inf.f.Close();
  ouf.f.Close();
  ans.f.Close();
  platform::SetColor(kCommentColor);
  platform::Exit(res == _OK || !ResultName.empty() ? 0 : res);
}
