// Input validators in both modes, each built by kalvrin_add_validator and, as a judge builds it,
// by one command of the compiler alone: the ICPC format's call (the test on standard input, the
// validator's arguments, then the test's args after "--"; exit 42, 43, or 1 for a fault of the
// call or of the validator) and the plain run on files.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace {

using e2e::RunOptions;
using e2e::RunResult;
using e2e::Sandbox;

const std::string kBuilds = KALVRIN_E2E_VALIDATORS;

// The same validator as each build makes it.
const char* const kIcpcBuilds[] = {"/counted-icpc", "/source_form/counted-icpc",
                                   "/single_file/counted-icpc"};

struct IcpcCase {
  const char* what;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string message;  // the standard error, whole
};

void PrintTo(const IcpcCase& c, std::ostream* os) {
  *os << c.what;
}

class IcpcCalls : public testing::TestWithParam<IcpcCase> {};

TEST_P(IcpcCalls, EndWithTheFormatsStatus) {
  const IcpcCase& c = GetParam();
  for (const char* build : kIcpcBuilds) {
    Sandbox sandbox(kBuilds + build);
    const RunResult result = sandbox.Run(c.arguments, RunOptions().InputFromPipe(c.input));
    EXPECT_EQ(result.exit_status, c.status) << build << "\n" << result;
    EXPECT_EQ(result.err, c.message) << build;
    EXPECT_EQ(result.out, "") << build;
  }
}

const std::string kTakes = " (this validator takes: n_max=1..1000000 sorted fault=0..3)";

INSTANTIATE_TEST_SUITE_P(
    Table, IcpcCalls,
    testing::Values(
        IcpcCase{"valid", {}, "3\n1 2 3\n", 42, ""},
        IcpcCase{"missing line feed",
                 {},
                 "3\n1 2 3",
                 43,
                 "expected a line feed, found the end of the file (line 2, column 6)\n"},
        IcpcCase{"the validator's own check",
                 {"sorted"},
                 "3\n1 3 2\n",
                 43,
                 "digit: is below the one before it (line 2, column 5)\n"},
        IcpcCase{"argument used",
                 {"n_max=2"},
                 "3\n1 2 3\n",
                 43,
                 "n: expected an integer from 1 to 2, found \"3\" (line 1, column 1)\n"},
        // The format appends the test's args to input_validator_args: after "--" they are not
        // the validator's, whatever they look like.
        IcpcCase{"test's args after --", {"n_max=2", "--", "sorted", "x=1"}, "2\n2 1\n", 42, ""},
        IcpcCase{"test's args without --",
                 {"n_max=2", "submission-arg"},
                 "1\n1\n",
                 1,
                 "validator fault: unknown argument \"submission-arg\"; the test's own args must "
                 "follow an argument \"--\"" +
                     kTakes + "\n"},
        IcpcCase{"malformed value",
                 {"n_max=1e3"},
                 "1\n1\n",
                 1,
                 "validator fault: the argument \"n_max=1e3\" must give an integer from 1 to "
                 "1000000" +
                     kTakes + "\n"}));

// The validator's own faults, whatever its message's words: an exception that leaves Validate,
// exit() called in it, a checker's QUIT.
TEST(IcpcFaults, AreTheValidatorsNeverAVerdictOnTheInput) {
  for (const char* build : kIcpcBuilds) {
    Sandbox sandbox(kBuilds + build);
    for (const std::string fault : {"fault=1", "fault=2", "fault=3"}) {
      const RunResult result = sandbox.Run({fault}, RunOptions().InputFromPipe("1\n1\n"));
      EXPECT_EQ(result.exit_status, 1) << build << " " << fault << "\n" << result;
      EXPECT_TRUE(result.err.starts_with("validator fault: ")) << build << "\n" << result;
    }
    const RunResult thrown = sandbox.Run({"fault=1"}, RunOptions().InputFromPipe("1\n1\n"));
    EXPECT_NE(thrown.err.find("a fault of the validator"), std::string::npos) << thrown;
  }
}

// A pipe that gives the input in pieces: a number or a separator cut between reads is read whole,
// and a refusal is still placed by the input's bytes, not by the reads.
TEST(IcpcInput, FromAPipeInPiecesIsReadWhole) {
  using std::chrono::milliseconds;
  Sandbox sandbox(kBuilds + "/counted-icpc");
  RunResult result =
      sandbox.Run({}, RunOptions().InputFromPipeInPieces(
                          {"1", "0\n1 ", "2 3 4 5", " 6 7 8 9 9", "\n"}, milliseconds(20)));
  EXPECT_EQ(result.exit_status, 42) << result;
  result = sandbox.Run({"sorted"},
                       RunOptions().InputFromPipeInPieces({"3\n1 2", " 1\n"}, milliseconds(20)));
  EXPECT_EQ(result.exit_status, 43) << result;
  EXPECT_EQ(result.err, "digit: is below the one before it (line 2, column 5)\n");
}

TEST(PlainRun, PrintsEachFilesFirstRefusal) {
  Sandbox sandbox(kBuilds + "/counted");
  sandbox.Write("good.in", "2\n1 2\n");
  sandbox.Write("tab.in", "2\n1\t2\n");
  sandbox.Write("unsorted.in", "2\n2 1\n");
  RunResult result = sandbox.Run({"good.in", "tab.in", "unsorted.in"});
  EXPECT_EQ(result.exit_status, 43) << result;
  EXPECT_EQ(result.out,
            "good.in: valid\n"
            "tab.in: expected a space, found \"\\t\" (line 2, column 2)\n"
            "unsorted.in: valid\n");
  result = sandbox.Run({"sorted", "good.in", "unsorted.in"});
  EXPECT_EQ(result.exit_status, 43) << result;
  EXPECT_EQ(result.out,
            "good.in: valid\n"
            "unsorted.in: digit: is below the one before it (line 2, column 3)\n");
  result = sandbox.Run({"n_max=2", "--", "good.in"});
  EXPECT_EQ(result.exit_status, 0) << result;
  EXPECT_EQ(result.out, "good.in: valid\n");
}

TEST(PlainRun, IsTheCallsFaultWhenAFileCannotBeReadOrNoneIsNamed) {
  Sandbox sandbox(kBuilds + "/counted");
  sandbox.Write("good.in", "1\n1\n");
  RunResult result = sandbox.Run({"missing.in", "good.in"});
  EXPECT_EQ(result.exit_status, 1) << result;
  EXPECT_EQ(result.out,
            "missing.in: cannot be opened: No such file or directory\n"
            "good.in: valid\n");
  result = sandbox.Run({"n_max=5"});
  EXPECT_EQ(result.exit_status, 1) << result;
  EXPECT_EQ(result.err,
            "validator fault: no file to check; call it as: validator [arguments] [--] FILE... "
            "(arguments: n_max=1..1000000 sorted fault=0..3)\n");
  result = sandbox.Run({"n_mx=5", "good.in"});
  EXPECT_EQ(result.exit_status, 1) << result;
}

}  // namespace
