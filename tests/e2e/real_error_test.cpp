// A failed REAL operation ends the run with its run-time error in either variant: the software
// REAL tests each result itself, the hardware one traps. The location names the operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/x87.h"

namespace {

std::vector<std::string> Variants() {
#if KALVRIN_TEST_HAS_X87
  return {"soft", "hardware"};
#else
  return {"soft"};
#endif
}

struct Case {
  const char* name;
  std::string operation;  // with its operands
  int error;
};

e2e::RunResult RunOperation(const std::string& variant, const std::string& operation) {
  e2e::Sandbox box(e2e::kRealError);
  box.Write("in", variant + " " + operation);
  box.Write("out", "");
  box.Write("ans", "");
  return box.Run({"in", "out", "ans"});
}

// " at XXXX:XXXX." and CR LF, from the run-time error line "Runtime error NNN at XXXX:XXXX.".
std::string LocationIn(const std::string& out) {
  return out.size() > 17 ? out.substr(17) : "";
}

class RealRunTimeError : public testing::TestWithParam<Case> {};

TEST_P(RealRunTimeError, EndsTheRunInEitherVariant) {
  for (const std::string& variant : Variants()) {
    const e2e::RunResult result = RunOperation(variant, GetParam().operation);
    EXPECT_EQ(result.exit_status, GetParam().error) << variant << "\n" << result;
    EXPECT_TRUE(e2e::IsRunTimeErrorLine(result.out, GetParam().error)) << variant << "\n" << result;
    EXPECT_EQ(result.err, "") << variant;
  }
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Real, RealRunTimeError, testing::Values(
  Case{"SumOverflows", "sum -1.1e4932 -1.1e4932", 205},
  Case{"ProductOverflows", "product 1e2467 -1e2467", 205},
  Case{"DivisionByZero", "quotient -1e-4940 0", 200},
  Case{"ZeroByZero", "quotient 0 -0", 207},
  Case{"RootOfANegativeNumber", "root -1e-4940 0", 207}),
  [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
// clang-format on

// The same operation is reported at the same place from run to run, whatever failed in it;
// another operation at another place.
TEST(RealRunTimeErrorLocation, NamesTheOperation) {
  for (const std::string& variant : Variants()) {
    const std::string product = LocationIn(RunOperation(variant, "product 1e4000 1e4000").out);
    const std::string quotient = LocationIn(RunOperation(variant, "quotient 1 0").out);
    const std::string sum = LocationIn(RunOperation(variant, "sum 1e4932 1e4932").out);
    ASSERT_NE(product, "") << variant;
    EXPECT_EQ(LocationIn(RunOperation(variant, "product 1e4000 1e4000").out), product) << variant;
    EXPECT_EQ(LocationIn(RunOperation(variant, "quotient 0 0").out), quotient) << variant;
    EXPECT_NE(sum, product) << variant;
    EXPECT_NE(sum, quotient) << variant;
    EXPECT_NE(product, quotient) << variant;
  }
}

}  // namespace
