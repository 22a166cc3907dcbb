// QUIT, the one way in which a run that has reached a verdict ends. What every protocol shares
// happens here: an accepted answer is refused when the output holds more than blanks, and an
// unknown verdict is the checker's failure. The protocol then tells the judging system.
#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"
#include "kalvrin/text.h"

void QUIT(TResult res, const TString& msg) {
  if (res == _OK) {
    ouf.skip(Blanks);
    if (!ouf.eof()) QUIT(_Dirt, kalvrin::protocol::ExtraData());
  }
  if (res > _Dirt) {
    // Constants, so that this frame, which every report passes, holds no text of its own.
    static constexpr TString kUnknownRussian = "Неизвестный код ???";
    static constexpr TString kUnknownEnglish = "Unknown verdict ???";
    QUIT(_Fail, kalvrin::English() ? kUnknownEnglish : kUnknownRussian);
  }
  // What the checker printed itself comes before the verdict, wherever it goes.
  kalvrin::platform::FlushCheckerWrites();
  kalvrin::protocol::Report(res, msg);
}
