// The software REAL on every processor: the hard cases of each operation with the exact bits the
// x87 unit gives, the exceptions that the arithmetic raises without ending the run, and what
// the type offers at compile time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "kalvrin/real/extended.h"
#include "kalvrin/real/soft.h"
#include "tests/support/real.h"

namespace {

using kalvrin::SoftReal;
using kalvrin::extended::Exception;
using kalvrin::extended::Fields;
using kalvrin::extended::Result;
using kalvrin::soft::FieldsOfConstant;
using kalvrin::soft::FieldsOfInteger;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

constexpr Fields Bits(std::uint16_t exponent, std::uint64_t significand) {
  return {significand, exponent, false};
}
constexpr Fields Minus(Fields f) {
  f.negative = !f.negative;
  return f;
}

constexpr Fields kZero = Bits(0, 0);
constexpr Fields kOne = Bits(0x3FFF, kTop);
constexpr Fields kLargest = Bits(0x7FFE, kAllOnes);
constexpr Fields kSmallestNormal = Bits(1, kTop);
constexpr Fields kLargestSubnormal = Bits(0, kAllOnes >> 1);
constexpr Fields kSmallestSubnormal = Bits(0, 1);
constexpr Fields kInfinity = Bits(0x7FFF, kTop);
constexpr Fields kIndefinite = Minus(Bits(0x7FFF, std::uint64_t{3} << 62));

enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kSquareRoot };

struct Case {
  const char* name;
  Operation operation;
  Fields a, b;  // b is unused by the square root
  Fields expected;
  Exception exception = Exception::kNone;
};

Result Apply(const Case& c) {
  switch (c.operation) {
    case Operation::kAdd:
      return kalvrin::soft::Add(c.a, c.b);
    case Operation::kSubtract:
      return kalvrin::soft::Subtract(c.a, c.b);
    case Operation::kMultiply:
      return kalvrin::soft::Multiply(c.a, c.b);
    case Operation::kDivide:
      return kalvrin::soft::Divide(c.a, c.b);
    default:
      return kalvrin::soft::SquareRoot(c.a);
  }
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class SoftRealCase : public testing::TestWithParam<Case> {};

TEST_P(SoftRealCase, GivesTheX87Bits) {
  const Case& c = GetParam();
  const Result result = Apply(c);
  EXPECT_EQ(result.value, c.expected);
  EXPECT_EQ(result.exception, c.exception);
}

constexpr Operation kAdd = Operation::kAdd;
constexpr Operation kSubtract = Operation::kSubtract;
constexpr Operation kMultiply = Operation::kMultiply;
constexpr Operation kDivide = Operation::kDivide;
constexpr Operation kSquareRoot = Operation::kSquareRoot;

// clang-format off
const Case kSums[] = {
  // 1 + 2^-64 lies halfway between 1 and its successor: the even one wins, either way.
  {"TieRoundsDownToEven", kAdd, kOne, Bits(0x3FBF, kTop), kOne},
  {"TieRoundsUpToEven", kAdd, Bits(0x3FFF, kTop | 1), Bits(0x3FBF, kTop), Bits(0x3FFF, kTop | 2)},
  {"JustAboveATieRoundsUp", kAdd, kOne, Bits(0x3FBF, kTop | 1), Bits(0x3FFF, kTop | 1)},
  {"JustBelowATieRoundsDown", kAdd, kOne, Bits(0x3FBE, kAllOnes), kOne},
  // 1 - 2^-65 is a tie below 1; 2^-128 further down, which only the sticky bit keeps after a
  // gap of 65, turns it into a rounding down.
  {"GapOf65IsATie", kSubtract, kOne, Bits(0x3FBE, kTop), kOne},
  {"GapOf65DecidedByTheStickyBit", kSubtract, kOne, Bits(0x3FBE, kTop | 1),
   Bits(0x3FFE, kAllOnes)},
  {"GapOf200LeavesTheLargerOperand", kSubtract, Bits(0x3FFF, kTop | 1), Bits(0x3FFF - 200, kTop),
   Bits(0x3FFF, kTop | 1)},
  {"CarryIntoTheNextBinade", kAdd, Bits(0x3FFF, kAllOnes), Bits(0x3FC0, kTop), Bits(0x4000, kTop)},
  {"CancellationIsExact", kSubtract, Bits(0x3FFF, kTop | 1), kOne, Bits(0x3FC0, kTop)},
  {"CancellationDownToTheSmallestSubnormal", kSubtract, kSmallestNormal, kLargestSubnormal,
   kSmallestSubnormal},
  {"SubnormalsAddUpToTheSmallestNormal", kAdd, kLargestSubnormal, kSmallestSubnormal,
   kSmallestNormal},
  {"ANumberMinusItselfIsPlusZero", kSubtract, Minus(kOne), Minus(kOne), kZero},
  {"PlusAndMinusZeroGivePlusZero", kAdd, Minus(kZero), kZero, kZero},
  {"MinusZeroPlusMinusZeroIsMinusZero", kAdd, Minus(kZero), Minus(kZero), Minus(kZero)},
  {"MinusZeroMinusPlusZeroIsMinusZero", kSubtract, Minus(kZero), kZero, Minus(kZero)},
  {"ZeroPlusASubnormalIsTheSubnormal", kAdd, Minus(kZero), kLargestSubnormal, kLargestSubnormal},
  // Half a unit in the last place of the largest value is a tie with an odd significand.
  {"OverflowByHalfAUnit", kAdd, kLargest, Bits(0x7FBE, kTop), kInfinity, Exception::kOverflow},
  {"JustBelowOverflowStaysLargest", kAdd, kLargest, Bits(0x7FBD, kAllOnes), kLargest},
  {"NegativeOverflow", kSubtract, Minus(kLargest), kLargest, Minus(kInfinity),
   Exception::kOverflow},
};

const Case kProducts[] = {
  // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64: a tie, to the even neighbour below.
  {"TieRoundsDownToEven", kMultiply, Bits(0x3FFF, kTop | 1ull << 31), Bits(0x3FFF, kTop | 1ull << 31),
   Bits(0x3FFF, kTop | 1ull << 32)},
  // (1 + 2^-32)(1 + 2^-31 + 2^-32) = 1 + 2^-30 + 2^-63 + 2^-64: a tie, to the even one above.
  {"TieRoundsUpToEven", kMultiply, Bits(0x3FFF, kTop | 1ull << 31),
   Bits(0x3FFF, kTop | 3ull << 31), Bits(0x3FFF, kTop | 1ull << 33 | 2)},
  {"AllOnesSquared", kMultiply, Bits(0x3FFF, kAllOnes), Bits(0x3FFF, kAllOnes),
   Bits(0x4000, kAllOnes - 1)},
  {"ExactSubnormal", kMultiply, kSmallestNormal, Bits(0x3FFE, kTop), Bits(0, kTop >> 1)},
  // 1.5 and 0.5 units of the smallest subnormal: ties to 2 and to 0 units.
  {"SubnormalTieRoundsUpToEven", kMultiply, Bits(0, 3), Bits(0x3FFE, kTop), Bits(0, 2)},
  {"SubnormalTieRoundsDownToZero", kMultiply, kSmallestSubnormal, Bits(0x3FFE, kTop), kZero},
  {"UnderflowKeepsTheSign", kMultiply, kSmallestSubnormal, Minus(Bits(0x3FFE, kTop)),
   Minus(kZero)},
  // (2 - 2^-63) x 2^-16383 lies halfway between the largest subnormal and the smallest normal.
  {"RoundsUpToTheSmallestNormal", kMultiply, Bits(0x3FFF, kAllOnes), Bits(0, kTop >> 1),
   kSmallestNormal},
  {"FarBelowTheSubnormalsIsZero", kMultiply, kSmallestSubnormal, kSmallestSubnormal, kZero},
  {"LargestTimesOneStays", kMultiply, kLargest, kOne, kLargest},
  {"OverflowByOneUnit", kMultiply, kLargest, Bits(0x3FFF, kTop | 1), kInfinity,
   Exception::kOverflow},
  {"SignsOfZero", kMultiply, Minus(kZero), kLargest, Minus(kZero)},
  {"MinusZeroTimesMinusOne", kMultiply, Minus(kZero), Minus(kOne), kZero},
};

const Case kQuotients[] = {
  {"OneThird", kDivide, kOne, FieldsOfInteger(3), Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
  {"TwoThirds", kDivide, FieldsOfInteger(2), FieldsOfInteger(3), Bits(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
  {"AllOnesOverTheirSuccessor", kDivide, Bits(0x3FFF, kAllOnes), Bits(0x3FFF, kTop | 1),
   Bits(0x3FFF, kAllOnes - 2)},
  {"ExactSubnormal", kDivide, kSmallestNormal, Bits(0x403E, kTop), kSmallestSubnormal},
  {"SubnormalTieRoundsDownToZero", kDivide, kSmallestNormal, Bits(0x403F, kTop), kZero},
  {"SubnormalTieRoundsUpToEven", kDivide, Bits(0, 3), FieldsOfInteger(2), Bits(0, 2)},
  // 1 / (2^64 - 1) x 2^-16320 is 2^-16384 and a little more: 2^61 units of the subnormal grid.
  {"OneOverTheLargest", kDivide, kOne, kLargest, Bits(0, kTop >> 2)},
  {"OverflowByDoubling", kDivide, kLargest, Bits(0x3FFE, kTop), kInfinity, Exception::kOverflow},
  {"DivisionByZero", kDivide, kOne, kZero, kInfinity, Exception::kDivisionByZero},
  {"DivisionByMinusZero", kDivide, kSmallestSubnormal, Minus(kZero), Minus(kInfinity),
   Exception::kDivisionByZero},
  {"ZeroByZeroIsInvalid", kDivide, kZero, Minus(kZero), kIndefinite, Exception::kInvalid},
  {"ZeroByANumber", kDivide, kZero, Minus(kLargest), Minus(kZero)},
};

const Case kRoots[] = {
  {"Two", kSquareRoot, FieldsOfInteger(2), {}, Bits(0x3FFF, 0xB504F333F9DE6484)},
  {"ExactSquare", kSquareRoot, FieldsOfInteger(0xFFFFFFFE00000001), {}, FieldsOfInteger(0xFFFFFFFF)},
  // sqrt(1 - 2^-64) x 2^8192 lies a little more than half a unit below 2^8192.
  {"Largest", kSquareRoot, kLargest, {}, Bits(0x5FFE, kAllOnes)},
  {"SmallestSubnormal", kSquareRoot, kSmallestSubnormal, {}, Bits(0x1FE0, 0xB504F333F9DE6484)},
  {"LargestSubnormal", kSquareRoot, kLargestSubnormal, {}, Bits(0x1FFF, kAllOnes)},
  {"MinusZeroIsMinusZero", kSquareRoot, Minus(kZero), {}, Minus(kZero)},
  {"NegativeIsInvalid", kSquareRoot, Minus(kSmallestSubnormal), {}, kIndefinite,
   Exception::kInvalid},
};
// clang-format on

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sum, SoftRealCase, testing::ValuesIn(kSums), NameOf);
INSTANTIATE_TEST_SUITE_P(Product, SoftRealCase, testing::ValuesIn(kProducts), NameOf);
INSTANTIATE_TEST_SUITE_P(Quotient, SoftRealCase, testing::ValuesIn(kQuotients), NameOf);
INSTANTIATE_TEST_SUITE_P(Root, SoftRealCase, testing::ValuesIn(kRoots), NameOf);

// Comparisons are exact and see through the sign of zero.
TEST(SoftRealComparison, OrdersValuesExactly) {
  const Fields ascending[] = {
      Minus(kLargest),           Minus(kOne), Minus(kSmallestNormal), Minus(kLargestSubnormal),
      Minus(kSmallestSubnormal), kZero,       kSmallestSubnormal,     kLargestSubnormal,
      kSmallestNormal,           kOne,        Bits(0x3FFF, kTop | 1), kLargest};
  for (const Fields& i : ascending) {
    for (const Fields& j : ascending) {
      const SoftReal x = SoftReal::FromBits(i.negative, i.biased_exponent, i.significand);
      const SoftReal y = SoftReal::FromBits(j.negative, j.biased_exponent, j.significand);
      const auto order = &i <=> &j;
      EXPECT_EQ(x < y, order < 0);
      EXPECT_EQ(x <= y, order <= 0);
      EXPECT_EQ(x == y, order == 0);
      EXPECT_EQ(x != y, order != 0);
      EXPECT_EQ(x >= y, order >= 0);
      EXPECT_EQ(x > y, order > 0);
    }
  }
  const SoftReal minus_zero = SoftReal::FromBits(true, 0, 0);
  EXPECT_TRUE(minus_zero == SoftReal(0));
  EXPECT_FALSE(minus_zero < SoftReal(0));
  EXPECT_TRUE(minus_zero <= SoftReal(0) && minus_zero >= SoftReal(0));
}

Fields FieldsOf(SoftReal x) {
  return {x.significand(), x.biased_exponent(), x.negative()};
}

// The operators deliver the arithmetic's results, and sqrt and fabs are found unqualified.
TEST(SoftRealOperators, ComputeThroughTheArithmetic) {
  SoftReal x = 1;
  x /= 3;
  EXPECT_EQ(FieldsOf(x), Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB));
  x *= -3;
  EXPECT_EQ(FieldsOf(x), Minus(kOne));
  x -= SoftReal(0.5);
  x += 4;
  EXPECT_EQ(FieldsOf(x), FieldsOfConstant(2.5L));
  EXPECT_EQ(FieldsOf(sqrt(SoftReal(2))), Bits(0x3FFF, 0xB504F333F9DE6484));
  EXPECT_EQ(FieldsOf(fabs(-x) - x / 2 * SoftReal(3)), FieldsOfConstant(-1.25L));
}

// Constants and integers convert at compile time; comparisons, negation and fabs work there.
TEST(SoftRealConstants, ConvertAtCompileTime) {
  static_assert(SoftReal(1e-5L) == SoftReal(0xA7C5AC471B478423p-80L));
  static_assert(FieldsOfConstant(1e-5L) == Bits(0x3FEE, 0xA7C5AC471B478423));
  // A double converts exactly, a subnormal double included.
  static_assert(FieldsOfConstant(0.1) == Bits(0x3FFB, 0xCCCCCCCCCCCCD000));
  static_assert(FieldsOfConstant(std::numeric_limits<double>::denorm_min()) == Bits(0x3BCD, kTop));
  static_assert(FieldsOfConstant(-0.0) == Minus(kZero));
  static_assert(FieldsOfConstant(0x1p-16445L) == kSmallestSubnormal);
  static_assert(FieldsOfConstant(0xFFFFFFFFFFFFFFFFp16320L) == kLargest);
  // Constants with bits beyond the 64th, where long double has them, are rounded to nearest:
  // 1 + 2^-64 + 2^-65 up, 1 + 2^-65 down.
  static_assert(FieldsOfConstant(0x1.00000000000000018p0L) == Bits(0x3FFF, kTop | 1));
  static_assert(FieldsOfConstant(0x1.00000000000000008p0L) == kOne);
  static_assert(FieldsOfInteger(std::numeric_limits<std::int64_t>::min()) ==
                Minus(Bits(0x403E, kTop)));
  static_assert(FieldsOfInteger(kAllOnes) == Bits(0x403E, kAllOnes));
  static_assert(FieldsOfInteger(-1) == Minus(kOne));
  static_assert(FieldsOfInteger(0) == kZero);

  constexpr SoftReal half = 0.5;
  static_assert(-half < 0 && fabs(-half) == half && half > -half && half != 0);
  static_assert(SoftReal(-0.0) == 0 && SoftReal(3) >= 3u && SoftReal(3) <= 3);
}

}  // namespace
