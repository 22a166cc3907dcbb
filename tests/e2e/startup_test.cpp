// Start-up as the judging system meets it: the command line, the files it names, and a run
// broken off from the keyboard.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/reports.h"

namespace {

using e2e::RunOptions;
using e2e::RunResult;
using e2e::ToCp866;

const std::string kUsage =
    "Программа должна запускаться с параметрами: "
    "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [<Result_File>]";

std::string ResultLines(int number, std::string_view display, std::string_view comment) {
  return test_support::ResultFileText(number, ToCp866(display), ToCp866(comment));
}

// Start-up is the library's and runs before any main block: the task's checker and the
// test checker must behave alike.
struct Program {
  const char* name;
  const char* path;
};
void PrintTo(const Program& program, std::ostream* os) {
  *os << program.name;
}

class StartUp : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    box.Write("in", "OK ok!\n");
    box.Write("out", "");
    box.Write("ans", "");
  }

  e2e::Sandbox box{GetParam().path};
};

INSTANTIATE_TEST_SUITE_P(Programs, StartUp,
                         testing::Values(Program{"Checker2", e2e::kChecker2},
                                         Program{"QuitWith", e2e::kQuitWith}),
                         [](const auto& info) { return std::string(info.param.name); });

// Even with a result file among the arguments, the count is checked before any name is taken.
TEST_P(StartUp, AWrongArgumentCountFailsTheCheckerOnTheConsole) {
  ASSERT_EQ(ToCp866(kUsage).size(), 100u);
  const std::vector<std::vector<std::string>> command_lines = {
      {}, {"in"}, {"in", "out"}, {"in", "out", "ans", "res", "extra"}};
  for (const auto& arguments : command_lines) {
    SCOPED_TRACE(arguments.size());
    const RunResult run = box.Run(arguments);
    EXPECT_EQ(run.exit_status, 4) << run;
    EXPECT_EQ(run.err, "Облом " + kUsage + " \n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(box.Exists("res"));
  }
}

// Linux hands the arguments over already split: a name with a blank is one name.
TEST(CommandLine, ANameWithABlankIsOneArgument) {
  const e2e::Sandbox box(e2e::kQuitWith);
  box.Write("in put", "WA x\n");
  box.Write("out", "");
  box.Write("ans", "");
  const RunResult run = box.Run({"in put", "out", "ans", "res ult"});
  EXPECT_EQ(run.exit_status, 0) << run;
  EXPECT_EQ(box.Read("res ult"), ResultLines(2, "WA Неверный ответ", "x"));
}

// The run ends as the output file is found missing, before the answer file is looked at.
TEST_P(StartUp, AMissingOutputFileIsAPresentationError) {
  struct Case {
    std::vector<std::string> arguments;
    const char* missing;
  };
  const std::vector<Case> cases = {{{"in", "gone", "ans"}, "gone"},
                                   {{"no-in", "no-out", "no-ans"}, "no-out"},
                                   {{"in", "sub", "ans"}, "sub"}};
  box.MakeDirectory("sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    const std::string comment = std::string(" Отсутствует файл ") + c.missing;
    const RunResult alone = box.Run(c.arguments);
    EXPECT_EQ(alone.exit_status, 3) << alone;
    EXPECT_EQ(alone.err, "PE Неверный формат вывода " + comment + " \n");

    std::vector<std::string> with_result = c.arguments;
    with_result.push_back("res");
    const RunResult filed = box.Run(with_result);
    EXPECT_EQ(filed.exit_status, 0) << filed;
    EXPECT_EQ(filed.err, "\n");
    EXPECT_EQ(box.Read("res"), ResultLines(3, "PE Неверный формат вывода", comment));
  }
}

// A missing input file is only an empty stream: the checker fails at its first read, and
// the message names the file.
TEST_P(StartUp, AMissingInputFileShowsAtTheFirstRead) {
  const RunResult run = box.Run({"no-in", "out", "ans"});
  EXPECT_EQ(run.exit_status, 4) << run;
  EXPECT_EQ(run.err, "Облом  Неожиданный конец файла (no-in) \n");
}

// The contestant's output is a FIFO that nobody writes, so the run waits in start-up until
// the break arrives.
TEST_P(StartUp, AKeyboardBreakEndsTheRunWith255) {
  box.MakeFifo("fifo");
  const RunResult run = box.Run({"in", "fifo", "ans", "res"},
                                RunOptions().Signal(SIGINT, std::chrono::milliseconds(300)));
  EXPECT_EQ(run.exit_status, 255) << run;
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(box.Exists("res"));
}

}  // namespace

namespace {

// The suite's own guard: a run that never ends fails its test instead of hanging the suite.
TEST(Harness, AHungRunIsKilledAtItsTimeLimit) {
  const e2e::Sandbox box(e2e::kQuitWith);
  box.Write("in", "OK ok!\n");
  box.MakeFifo("fifo");
  e2e::RunOptions options;
  options.timeout = std::chrono::milliseconds(300);
  const e2e::RunResult run = box.Run({"in", "fifo", "in"}, options);
  EXPECT_TRUE(run.timed_out);
  EXPECT_EQ(run.signal, SIGKILL) << run;
}

}  // namespace
