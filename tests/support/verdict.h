// The verdict of a run that ends inside a test, handed back as a value. The in-process tests are
// linked with a protocol of their own, whose report throws the verdict out of QUIT rather than
// ending the process: VerdictOf catches it, so that a test of the streams and the readers runs
// as an ordinary table of cases, and goes on after each verdict.
#pragma once

#include <functional>
#include <optional>
#include <ostream>

#include "kalvrin/kalvrin.h"

namespace test_support {

// A verdict as every protocol reports it: extra data after an accepted answer is already the
// presentation error with its own comment.
// In the native form two comments are the same when the native report gives them alike: cut to
// 255 characters of code page 866.
struct Verdict {
  TResult res;
  TString comment;
  friend bool operator==(const Verdict& a, const Verdict& b);
};
// Shown in UTF-8, with control bytes as their glyphs, as the console shows them.
std::ostream& operator<<(std::ostream& os, const Verdict& verdict);

// A text as the native report gives it: in code page 866, cut to its first 255 characters, and
// back in UTF-8. In the native form the tests' report hands the comment back so.
TString AsNativeReportGivesIt(const TString& text);

// The verdict with which `run` ended the run; nullopt when it returned without one.
std::optional<Verdict> VerdictOf(const std::function<void()>& run);

}  // namespace test_support
