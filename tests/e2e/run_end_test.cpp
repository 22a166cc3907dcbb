// How a run ends in every protocol when the jury errs: main() returning or exit() called before
// QUIT, an exception that leaves main(), a stack exhausted; a checker that uses nothing but
// checked arrays; and the checker's own prints, which must never corrupt a verdict. Each checker
// under test is built once for every protocol.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/reports.h"

namespace {

const std::string kMainEndedRussian =
    "Программа проверки закончилась без QUIT: main() вернула управление или вызвала exit()";
const std::string kMainEndedEnglish =
    "The checker ended without QUIT: main() returned or called exit()";
const std::string kUncaughtRussian = "Необработанное исключение";
const std::string kUncaughtEnglish = "Uncaught exception";

// Where a protocol's message goes.
enum class Channel { kConsole, kStandardOutput, kStandardError, kFeedback };

struct Protocol {
  const char* name;
  const char* suffix;  // of the checker's file
  std::vector<std::string> arguments;
  bool output_on_standard_input;
  Channel message;
  int failure_status;
  bool english;  // the language of the library's texts

  const std::string& MainEnded() const { return english ? kMainEndedEnglish : kMainEndedRussian; }
  const std::string& Uncaught() const { return english ? kUncaughtEnglish : kUncaughtRussian; }
};

void PrintTo(const Protocol& protocol, std::ostream* os) {
  *os << protocol.name;
}

const Protocol kProtocols[] = {
    {"native", "", {"in", "out", "ans"}, false, Channel::kConsole, 4, false},
    {"icpc", "-icpc", {"in", "ans", "feedback/"}, true, Channel::kFeedback, 1, true},
    {"cms", "-cms", {"in", "ans", "out"}, false, Channel::kStandardError, 1, true},
    {"ejudge", "-ejudge", {"in", "out", "ans"}, false, Channel::kStandardOutput, 6, false},
    {"dmoj", "-dmoj", {"in", "out", "ans"}, false, Channel::kStandardOutput, 2, true},
};

// All that a run leaves for the judging system.
struct Ending {
  std::optional<int> exit_status;
  std::string out;
  std::string err;
  std::optional<std::string> feedback;  // judgemessage.txt, in the ICPC format's directory
  std::optional<int> signal;
  friend bool operator==(const Ending&, const Ending&) = default;
};

std::ostream& operator<<(std::ostream& os, const Ending& e) {
  if (e.exit_status) os << "exit " << *e.exit_status;
  if (e.signal) os << "signal " << *e.signal;
  os << ", stdout \"" << e2e::Escaped(e.out) << "\", stderr \"" << e2e::Escaped(e.err) << "\"";
  if (e.feedback) os << ", feedback \"" << e2e::Escaped(*e.feedback) << "\"";
  return os;
}

// Runs `checker` in `protocol` with `input` as the test's input file; the output and the answer
// are empty.
Ending RunChecker(const Protocol& protocol, const std::string& checker, const std::string& input,
                  e2e::RunOptions options = {}) {
  const e2e::Sandbox box(std::string(KALVRIN_E2E_CHECKERS) + "/" + checker + protocol.suffix);
  box.Write("in", input);
  box.Write("out", "");
  box.Write("ans", "");
  box.MakeDirectory("feedback");
  if (protocol.output_on_standard_input) options.InputFromFile("out");
  const e2e::RunResult run = box.Run(protocol.arguments, options);
  return {run.exit_status, run.out, run.err, box.Read("feedback/judgemessage.txt"), run.signal};
}

// What `protocol` reports of the verdict `name` with `comment` and exit status `status`: the
// one message line in the protocol's channel, and nothing anywhere else.
Ending Report(const Protocol& protocol, int status, const std::string& name,
              const std::string& comment) {
  const std::string line = name + " " + comment + "\n";
  switch (protocol.message) {
    case Channel::kConsole:
      return {status, "", name + " " + comment + " \n", std::nullopt, std::nullopt};
    case Channel::kStandardOutput:
      return {status, line, "", std::nullopt, std::nullopt};
    case Channel::kStandardError:
      return {status, "", line, std::nullopt, std::nullopt};
    case Channel::kFeedback:
      return {status, "", "", line, std::nullopt};
  }
  return {};
}

Ending Failure(const Protocol& protocol, const std::string& comment) {
  return Report(protocol, protocol.failure_status, protocol.english ? "FAIL Check failed" : "Облом",
                comment);
}

class EveryProtocol : public testing::TestWithParam<Protocol> {};

INSTANTIATE_TEST_SUITE_P(RunEnd, EveryProtocol, testing::ValuesIn(kProtocols),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the library's catch, such a run exits 0 with no report, which several judging
// systems read as accepted.
TEST_P(EveryProtocol, AReturnFromMainIsACheckerFailure) {
  EXPECT_EQ(RunChecker(GetParam(), "main_returns", "return"),
            Failure(GetParam(), GetParam().MainEnded()));
}

// The start-up runs, and so catches the return, although main() refers to nothing of it.
TEST_P(EveryProtocol, ACheckerOfCheckedArraysAloneStartsUp) {
  EXPECT_EQ(RunChecker(GetParam(), "checked_only", ""),
            Failure(GetParam(), GetParam().MainEnded()));
}

// The what() is text of the program's own, made at run time in UTF-8. In the native protocol:
// Cyrillic kept, an escape byte shown as its glyph, a character that code page 866 lacks and a
// malformed byte as "?"; in the others every character kept, and the escape byte and the
// malformed one as escapes.
TEST_P(EveryProtocol, AnExceptionIsACheckerFailureThatCarriesItsText) {
  const Protocol& protocol = GetParam();
  EXPECT_EQ(RunChecker(protocol, "main_throws", "text"),
            Failure(protocol, protocol.Uncaught() + (std::string_view(protocol.name) == "native"
                                                         ? ": Ответ жюри: ←[2J ? ? 42"
                                                         : ": Ответ жюри: \\x1B[2J ✓ \\xFF 42")));
}

// Under an emulator the guest stack does not follow the limit.
TEST_P(EveryProtocol, AnExhaustedStackIsRunTimeError202) {
  if (!e2e::kEmulator.empty()) GTEST_SKIP() << "the emulator's stack does not follow the limit";
  const Ending ending =
      RunChecker(GetParam(), "faults", "recursion", e2e::RunOptions().StackLimit(64 * 1024));
  EXPECT_EQ(ending.exit_status, 202) << ending;
  EXPECT_TRUE(e2e::IsRunTimeErrorLine(ending.out, 202)) << ending;
  EXPECT_EQ(ending.err, "");
  EXPECT_EQ(ending.feedback, std::nullopt);
}

// The checker prints "debug to stdout" (buffered) and "debug to stderr" (not), then gives a
// wrong answer: each protocol keeps the prints out of the channels that carry the verdict, and
// C stdio is flushed before the verdict is reported.
TEST_P(EveryProtocol, TheCheckersOwnPrintsLeaveTheVerdictAlone) {
  const std::string out = "debug to stdout\n";
  const std::string err = "debug to stderr\n";
  const std::string verdict =
      std::string(GetParam().english ? "WA Wrong answer" : "WA Неверный ответ") + " Не то число";
  const std::string name = GetParam().name;
  Ending expected;
  if (name == "native") expected = {2, out, err + verdict + " \n", std::nullopt, std::nullopt};
  if (name == "icpc") expected = {43, out, err, verdict + "\n", std::nullopt};
  if (name == "cms") expected = {0, "0.0\n", verdict + "\n", std::nullopt, std::nullopt};
  if (name == "ejudge") expected = {5, verdict + "\n", "", std::nullopt, std::nullopt};
  if (name == "dmoj") expected = {1, verdict + "\n", err + out, std::nullopt, std::nullopt};
  EXPECT_EQ(RunChecker(GetParam(), "debug_prints", ""), expected);
}

const Protocol& Native() {
  return kProtocols[0];
}

// The DMOJ protocol's message line holds the comment whole, where the console cuts it.
const Protocol& Dmoj() {
  return kProtocols[4];
}

TEST(RunEnd, ExitBeforeQuitIsACheckerFailureToo) {
  EXPECT_EQ(RunChecker(Native(), "main_returns", "exit"), Failure(Native(), Native().MainEnded()));
}

TEST(RunEnd, TheFailureOfAReturnGoesToTheResultFile) {
  const e2e::Sandbox box(std::string(KALVRIN_E2E_CHECKERS) + "/main_returns");
  box.Write("in", "return");
  box.Write("out", "");
  box.Write("ans", "");
  const e2e::RunResult run = box.Run({"in", "out", "ans", "res"});
  EXPECT_EQ(run.exit_status, 4) << run;
  EXPECT_EQ(run.err, "\n");
  EXPECT_EQ(box.Read("res"), test_support::ResultFileText(4, e2e::ToCp866("Облом"),
                                                          e2e::ToCp866(kMainEndedRussian)));
}

// The start-up of a checker of checked arrays alone checks the command line too.
TEST(RunEnd, ACheckerOfCheckedArraysAloneChecksTheCommandLine) {
  const e2e::Sandbox box(std::string(KALVRIN_E2E_CHECKERS) + "/checked_only");
  const e2e::RunResult run = box.Run({"in", "out"});
  EXPECT_EQ(run.exit_status, 4) << run;
  EXPECT_EQ(run.err,
            "Облом Программа должна запускаться с параметрами: "
            "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [<Result_File>] \n");
}

// The what() of the exception that the same failure gives in this process, which is built with
// the same C++ library.
template <typename Fail>
std::string WhatOf(Fail fail) {
  try {
    fail();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(RunEnd, AnExceptionsCommentIsItsWhat) {
  struct Case {
    const char* kind;
    std::string comment;
  };
  const Case cases[] = {
      {"at", kUncaughtEnglish + ": " + WhatOf([] { return std::vector<int>(3).at(5); })},
      {"stoi", kUncaughtEnglish + ": " + WhatOf([] { return std::stoi("x"); })},
      {"long", kUncaughtEnglish + ": " + std::string(300, 'x')},
      // An exception of no standard type has no text to give.
      {"int", kUncaughtEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(RunChecker(Dmoj(), "main_throws", c.kind), Failure(Dmoj(), c.comment));
  }
}

// From the smallest stack at which the start-up completes to the usual 8 MiB, the error is
// reported at the same place from run to run. The arguments and the environment of a run must
// take less than a quarter of its stack, so the smallest one runs with no environment.
TEST(RunEnd, AnExhaustedStackIsRunTimeError202AtAnyLimit) {
  if (!e2e::kEmulator.empty()) GTEST_SKIP() << "the emulator's stack does not follow the limit";
  for (const std::size_t kib : {16, 256, 8192}) {
    SCOPED_TRACE(kib);
    const auto options = e2e::RunOptions().StackLimit(kib * 1024).EmptyEnvironment();
    const Ending first = RunChecker(Native(), "faults", "recursion", options);
    EXPECT_EQ(first.exit_status, 202) << first;
    EXPECT_TRUE(e2e::IsRunTimeErrorLine(first.out, 202)) << first;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(RunChecker(Native(), "faults", "recursion", options).out, first.out);
  }
}

// Another fault is no run-time error: it ends the run as it would without the library.
TEST(RunEnd, AnotherFaultKeepsItsSignal) {
  const Ending ending = RunChecker(Native(), "faults", "null");
  EXPECT_EQ(ending.out, "");
  EXPECT_NE(ending.exit_status, 202);
#if !KALVRIN_E2E_SANITIZED
  EXPECT_EQ(ending.signal, SIGSEGV) << ending;
#endif
}

}  // namespace
