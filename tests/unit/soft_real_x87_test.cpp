// The software REAL's arithmetic against the x87 unit itself, on operands drawn to reach the
// cases where rounding is hard: significands with long runs of ones or zeros and few set bits,
// exponents at both ends of the range, gaps around 64 and 128 between the operands' exponents,
// and products and quotients aimed at the subnormal range and at the largest finite value.
// The bits of every result and the exception it raises must agree, as must every comparison.
//
// The number of operations is the first argument (the default is ten million); the seed is
// fixed, so that a failure is met again by the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "kalvrin/real/extended.h"
#include "kalvrin/real/soft.h"
#include "tests/support/real.h"
#include "tests/support/x87.h"

namespace {

using kalvrin::SoftReal;
using kalvrin::extended::Exception;
using kalvrin::extended::Fields;
using kalvrin::extended::kIntegerBit;
using kalvrin::extended::Result;
using test_support::FieldsOf;
using test_support::LongDoubleOf;

std::uint64_t operation_count = 10'000'000;

// x87 status word flags: invalid operation, zero divide, overflow.
constexpr std::uint16_t kInvalidFlag = 0x0001;
constexpr std::uint16_t kZeroDivideFlag = 0x0004;
constexpr std::uint16_t kOverflowFlag = 0x0008;

Exception ExceptionOf(std::uint16_t status) {
  if ((status & kInvalidFlag) != 0) return Exception::kInvalid;
  if ((status & kZeroDivideFlag) != 0) return Exception::kDivisionByZero;
  if ((status & kOverflowFlag) != 0) return Exception::kOverflow;
  return Exception::kNone;
}

// The unit as the library sets it (64-bit precision, round to nearest) but with every exception
// masked, so that an operation's exception shows in the flags instead of trapping.
class MaskedX87 {
 public:
  MaskedX87() : saved_(test_support::ReadFloatingPoint()) {
    test_support::SetFloatingPoint(0x037F, saved_.mxcsr);
  }
  ~MaskedX87() { test_support::SetFloatingPoint(saved_.control, saved_.mxcsr); }
  MaskedX87(const MaskedX87&) = delete;
  MaskedX87& operator=(const MaskedX87&) = delete;

 private:
  test_support::FloatingPointState saved_;
};

// Each operation is one instruction between clearing the flags and reading them, out of reach
// of the compiler's folding and reordering. With %st as destination, AT&T operand order means
// st(0) := st(0) op st(1).
#define KALVRIN_X87_BINARY(name, instruction)                           \
  Result name(Fields a, Fields b) {                                     \
    long double value;                                                  \
    std::uint16_t status;                                               \
    asm volatile("fnclex\n\t" instruction " %%st(1), %%st\n\tfnstsw %1" \
                 : "=t"(value), "=m"(status)                            \
                 : "0"(LongDoubleOf(a)), "u"(LongDoubleOf(b)));         \
    return {FieldsOf(value), ExceptionOf(status)};                      \
  }
KALVRIN_X87_BINARY(X87Add, "fadd")
KALVRIN_X87_BINARY(X87Subtract, "fsub")
KALVRIN_X87_BINARY(X87Multiply, "fmul")
KALVRIN_X87_BINARY(X87Divide, "fdiv")
#undef KALVRIN_X87_BINARY

Result X87SquareRoot(Fields a) {
  long double value = LongDoubleOf(a);
  std::uint16_t status;
  asm volatile("fnclex\n\tfsqrt\n\tfnstsw %1" : "+t"(value), "=m"(status));
  return {FieldsOf(value), ExceptionOf(status)};
}

// The operands of a case and what it is meant to reach.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }

  // Ones from bit `low` to bit `high`, both included.
  static std::uint64_t Run(int low, int high) {
    const std::uint64_t up_to_high =
        high == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << high) - 1;
    return up_to_high & ~((std::uint64_t{1} << low) - 1);
  }

  std::uint64_t Significand() {
    const int i = Below(64), j = Below(64);
    switch (Below(6)) {
      case 0:
        return Bits();
      case 1:
        return Run(std::min(i, j), std::max(i, j));
      case 2:
        return ~Run(std::min(i, j), std::max(i, j));
      case 3:  // few set bits: products and quotients with exact halves below the last place
        return (std::uint64_t{1} << i) | (std::uint64_t{1} << j) |
               (OneIn(2) ? std::uint64_t{1} << Below(64) : 0);
      case 4:  // next to the ends of a binade
        return (OneIn(2) ? ~std::uint64_t{0} : std::uint64_t{1} << 63) + Bits() % 5 - 2;
      default:  // random above, a run of ones or zeros below
        return OneIn(2) ? Bits() | Run(0, i) : Bits() & ~Run(0, i);
    }
  }

  int Exponent() {
    switch (Below(4)) {
      case 0:
        return Below(4);  // subnormal and the smallest normal binades
      case 1:
        return 0x7FFE - Below(4);
      case 2:
        return 16383 + Below(141) - 70;
      default:
        return Below(0x7FFF);
    }
  }

  // A finite value with the biased exponent `exponent` (clamped into range), now and then zero.
  Fields Value(int exponent) {
    Fields f;
    f.negative = OneIn(2);
    if (OneIn(64)) return f;
    f.biased_exponent = static_cast<std::uint16_t>(std::clamp(exponent, 0, 0x7FFE));
    f.significand = Significand();
    if (f.biased_exponent == 0) {
      f.significand &= ~kIntegerBit;
    } else {
      f.significand |= kIntegerBit;
    }
    return f;
  }

  // How far apart the exponents of a sum's operands lie.
  int Gap() {
    const int sign = OneIn(2) ? 1 : -1;
    switch (Below(5)) {
      case 0:
        return Below(7) - 3;  // cancellation
      case 1:
        return Below(141) - 70;
      case 2:
        return sign * (64 + Below(3) - 1);
      case 3:
        return sign * (128 + Below(3) - 1);
      default:
        return Exponent() - 16383;
    }
  }

  // The biased exponent at which a product or a quotient should land.
  int Target() {
    switch (Below(3)) {
      case 0:
        return 3 - Below(74);  // from the smallest normal binade down past the subnormals
      case 1:
        return 0x7FFE + Below(5) - 2;  // around the largest finite value
      default:
        return Exponent();
    }
  }

 private:
  std::mt19937_64 random_;
};

std::string Show(const Result& r) {
  std::ostringstream os;
  os << r.value << " exception " << static_cast<int>(r.exception);
  return os.str();
}

// The classes of results that the drawing must reach, counted so that a drawing which misses
// one fails instead of passing on easy cases alone.
struct Reached {
  std::uint64_t subnormal = 0, smallest_normal = 0, zero = 0, largest = 0;
  std::uint64_t overflow = 0, division_by_zero = 0, invalid = 0;

  void Count(const Result& r) {
    if (r.exception == Exception::kOverflow) ++overflow;
    if (r.exception == Exception::kDivisionByZero) ++division_by_zero;
    if (r.exception == Exception::kInvalid) ++invalid;
    if (r.exception != Exception::kNone) return;
    if (r.value.biased_exponent == 0) ++(r.value.significand == 0 ? zero : subnormal);
    if (r.value.biased_exponent == 1 && r.value.significand == kIntegerBit) ++smallest_normal;
    if (r.value.biased_exponent == 0x7FFE && r.value.significand == ~std::uint64_t{0}) ++largest;
  }
};

class SoftRealAgainstX87 : public testing::Test {
 protected:
  void Check(const char* operation, const Fields& a, const Fields& b, const Result& soft,
             const Result& x87) {
    reached_.Count(x87);
    if (soft.value == x87.value && soft.exception == x87.exception) return;
    if (++mismatches_ <= 20) {
      ADD_FAILURE() << operation << " of " << Show({a}) << " and " << Show({b}) << ": soft "
                    << Show(soft) << ", x87 " << Show(x87);
    }
  }

  void CheckComparisons(const Fields& a, const Fields& b) {
    const SoftReal x = SoftReal::FromBits(a.negative, a.biased_exponent, a.significand);
    const SoftReal y = SoftReal::FromBits(b.negative, b.biased_exponent, b.significand);
    const long double u = LongDoubleOf(a), v = LongDoubleOf(b);
    const bool agree = (x == y) == (u == v) && (x != y) == (u != v) && (x < y) == (u < v) &&
                       (x <= y) == (u <= v) && (x > y) == (u > v) && (x >= y) == (u >= v);
    if (!agree && ++mismatches_ <= 20) {
      ADD_FAILURE() << "comparison of " << Show({a}) << " and " << Show({b});
    }
  }

  std::uint64_t mismatches_ = 0;
  Reached reached_;
};

TEST_F(SoftRealAgainstX87, TheInstructionsTakeTheirOperandsInOrder) {
  const MaskedX87 masked;
  const Fields five = kalvrin::soft::FieldsOfInteger(5), two = kalvrin::soft::FieldsOfInteger(2);
  EXPECT_EQ(X87Subtract(five, two).value, kalvrin::soft::FieldsOfInteger(3));
  EXPECT_EQ(X87Divide(five, two).value, kalvrin::soft::FieldsOfConstant(2.5L));
}

TEST_F(SoftRealAgainstX87, EveryOperationAgreesBitForBit) {
  const MaskedX87 masked;
  OperandSource source(20261222);
  for (std::uint64_t k = 0; k < operation_count; ++k) {
    const Fields a = source.Value(source.Exponent());
    switch (source.Below(6)) {
      case 0: {
        const Fields b = source.Value(a.biased_exponent + source.Gap());
        Check("sum", a, b, kalvrin::soft::Add(a, b), X87Add(a, b));
        break;
      }
      case 1: {
        const Fields b = source.Value(a.biased_exponent + source.Gap());
        Check("difference", a, b, kalvrin::soft::Subtract(a, b), X87Subtract(a, b));
        break;
      }
      case 2: {
        const Fields b = source.Value(source.Target() - a.biased_exponent + 16383);
        Check("product", a, b, kalvrin::soft::Multiply(a, b), X87Multiply(a, b));
        break;
      }
      case 3: {
        const Fields b = source.Value(a.biased_exponent - source.Target() + 16383);
        Check("quotient", a, b, kalvrin::soft::Divide(a, b), X87Divide(a, b));
        break;
      }
      case 4:
        Check("square root", a, {}, kalvrin::soft::SquareRoot(a), X87SquareRoot(a));
        break;
      default:
        CheckComparisons(a, source.Value(a.biased_exponent + source.Gap()));
        break;
    }
  }
  EXPECT_EQ(mismatches_, 0u);
  if (operation_count >= 1'000'000) {
    EXPECT_GT(reached_.subnormal, 0u);
    EXPECT_GT(reached_.smallest_normal, 0u);
    EXPECT_GT(reached_.zero, 0u);
    EXPECT_GT(reached_.largest, 0u);
    EXPECT_GT(reached_.overflow, 0u);
    EXPECT_GT(reached_.division_by_zero, 0u);
    EXPECT_GT(reached_.invalid, 0u);
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) operation_count = std::strtoull(argv[1], nullptr, 10);
  return RUN_ALL_TESTS();
}
