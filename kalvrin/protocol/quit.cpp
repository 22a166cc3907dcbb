// QUIT, the one way in which a run that has reached a verdict ends, and QuitScore, which ends it
// with a score. What every protocol shares happens here: an accepted or scored answer is refused
// when the output holds more than blanks, an unknown verdict or a fraction that is no score is
// the checker's failure. The protocol then tells the judging system.
#include <optional>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"
#include "kalvrin/protocol/score.h"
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

void QuitScore(REAL fraction, const TString& msg) {
  const std::optional<kalvrin::protocol::Score> score = kalvrin::protocol::Score::Of(fraction);
  if (!score) QUIT(_Fail, kalvrin::protocol::NoScore(fraction));
  // A score is earned by an answer, and data after it refuse the answer as they refuse an
  // accepted one.
  if (!score->nothing()) {
    ouf.skip(Blanks);
    if (!ouf.eof()) QUIT(_Dirt, kalvrin::protocol::ExtraData());
  }
  kalvrin::platform::FlushCheckerWrites();
  kalvrin::protocol::ReportScore(*score, msg);
}
