// A checker's arrays sized at run time: an index outside the bounds given ends the run with
// run-time error 201, as CheckedArray's does, each access at a location of its own; the items
// live on the heap, so a large array declared locally fits under a small stack.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/reports.h"

namespace {

struct HeapArrayCase {
  const char* name;
  const char* input;  // low high written read
  int exit_status;
};

class CheckedHeapArrayRun : public testing::TestWithParam<HeapArrayCase> {};

TEST_P(CheckedHeapArrayRun, ChecksEveryIndex) {
  const HeapArrayCase& c = GetParam();
  const e2e::Sandbox box(KALVRIN_E2E_HEAP_ARRAY);
  box.Write("in", c.input);
  box.Write("out", "");
  box.Write("ans", "");
  const e2e::RunResult result = box.Run({"in", "out", "ans"});
  EXPECT_EQ(result.exit_status, c.exit_status) << result;
  if (c.exit_status == 201) {
    EXPECT_TRUE(test_support::IsRunTimeErrorLine(result.out, 201)) << result;
    EXPECT_EQ(result.err, "") << result;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(HeapArray, CheckedHeapArrayRun, testing::Values(
  HeapArrayCase{"Within", "1 5 1 5", 0},
  HeapArrayCase{"OneItem", "-3 -3 -3 -3", 0},
  HeapArrayCase{"WideBounds", "-1000000000000 -999999999999 -1000000000000 -999999999999", 0},
  HeapArrayCase{"WrittenBelow", "1 5 0 1", 201},
  HeapArrayCase{"WrittenAbove", "1 5 6 1", 201},
  HeapArrayCase{"ReadAbove", "1 5 1 6", 201},
  HeapArrayCase{"EmptyArray", "1 0 1 1", 201},
  HeapArrayCase{"BoundsReversed", "5 3 4 4", 201},
  HeapArrayCase{"IndexFarBeyond", "0 9 9223372036854775807 0", 201}),
  [](const testing::TestParamInfo<HeapArrayCase>& info) { return info.param.name; });
// clang-format on

// The write and the read fail at locations of their own, the same from run to run.
TEST(CheckedHeapArrayLocation, IdentifiesTheFailingAccess) {
  const e2e::Sandbox box(KALVRIN_E2E_HEAP_ARRAY);
  box.Write("write", "1 5 6 1");
  box.Write("read", "1 5 1 6");
  box.Write("bounds", "5 3 4 4");
  box.Write("empty", "");
  const std::string write = box.Run({"write", "empty", "empty"}).out;
  EXPECT_EQ(box.Run({"write", "empty", "empty"}).out, write);
  EXPECT_NE(box.Run({"read", "empty", "empty"}).out, write);
  EXPECT_NE(box.Run({"bounds", "empty", "empty"}).out, write);
}

// Two million 64-bit items (16 MB) declared in main() under a stack limit of 1 MiB.
TEST(CheckedHeapArrayStorage, LivesOnTheHeap) {
  const e2e::Sandbox box(KALVRIN_E2E_HEAP_ARRAY);
  box.Write("in", "1 5 1 1");
  box.Write("empty", "");
  const e2e::RunResult result =
      box.Run({"in", "empty", "empty"}, e2e::RunOptions().StackLimit(1 << 20));
  EXPECT_EQ(result.exit_status, 0) << result;
}

}  // namespace
