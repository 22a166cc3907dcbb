// The tests' protocol: its report hands the verdict to VerdictOf instead of a judging system.
#include "tests/support/verdict.h"

#include <string>

#include "kalvrin/cp866.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"

namespace test_support {
namespace {

// Thrown by the report, caught by VerdictOf alone.
struct Ended {
  Verdict verdict;
};

}  // namespace

std::ostream& operator<<(std::ostream& os, const Verdict& verdict) {
  std::string shown;
  for (const char c : verdict.comment.view()) {
    char utf8[kalvrin::cp866::kMaxUtf8Length];
    shown.append(utf8, kalvrin::cp866::AppendUtf8(
                           kalvrin::cp866::kGlyph[static_cast<unsigned char>(c)], utf8));
  }
  return os << "verdict " << int{verdict.res} << ", comment \"" << shown << "\"";
}

std::optional<Verdict> VerdictOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const Ended& ended) {
    return ended.verdict;
  }
  return std::nullopt;
}

}  // namespace test_support

namespace kalvrin::protocol {

// No boot calls it: an in-process test opens the streams that it reads itself.
void StartUp() {}

void Report(TResult res, const TString& msg) {
  const Outcome outcome = Settle(res, msg);
  throw test_support::Ended{{outcome.res, outcome.comment}};
}

void ReportScore(const Score& score, const TString& msg) {
  Report(score.verdict(), msg);
}

}  // namespace kalvrin::protocol
