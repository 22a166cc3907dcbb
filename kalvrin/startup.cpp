// The library's start-up and the globals it prepares. A checker that uses the streams links
// this file, and with it the platform's boot that runs the start-up before main().
#include "kalvrin/startup.h"

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"

InStream inf, ouf, ans;
TString ResultName;

namespace kalvrin {

void StartUp() {
  using platform::ParamStr;
  const int count = platform::ParamCount();
  if (count != 3 && count != 4) {
    QUIT(_Fail,
         "Программа должна запускаться с параметрами: "
         "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [<Result_File>]");
  }
  ResultName = count == 4 ? ParamStr(4) : TString();
  inf.opened = ouf.opened = ans.opened = false;
  inf.init(ParamStr(1), _Input);
  ouf.init(ParamStr(2), _Output);
  ans.init(ParamStr(3), _Answer);
}

}  // namespace kalvrin
