// The tests' protocol: its report hands the verdict to VerdictOf instead of a judging system.
#include "tests/support/verdict.h"

#include <string>

#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"
#include "kalvrin/text.h"

namespace test_support {
namespace {

// Thrown by the report, caught by VerdictOf alone.
struct Ended {
  Verdict verdict;
};

}  // namespace

std::ostream& operator<<(std::ostream& os, const Verdict& verdict) {
  return os << "verdict " << int{verdict.res} << ", comment \"" << verdict.comment.view() << "\"";
}

TString AsNativeReportGivesIt(const TString& text) {
  char bytes[TString::kMaxLength];
  return TString::FromBytes(kalvrin::CodePage866Of(text, bytes));
}

bool operator==(const Verdict& a, const Verdict& b) {
  if (kalvrin::text_form.utf8) return a.res == b.res && a.comment == b.comment;
  return a.res == b.res && AsNativeReportGivesIt(a.comment) == AsNativeReportGivesIt(b.comment);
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
  throw test_support::Ended{
      {outcome.res,
       text_form.utf8 ? outcome.comment : test_support::AsNativeReportGivesIt(outcome.comment)}};
}

void ReportScore(const Score& score, const TString& msg) {
  Report(score.verdict(), msg);
}

}  // namespace kalvrin::protocol
