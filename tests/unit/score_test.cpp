// A score from its fraction: rounded to the nearest billionth from the REAL's exact value, a part
// kept a part, and what is no fraction refused; the points that the channels write from it.
//
// Every value is made by REAL itself (constants, its arithmetic, its fields), so the cases are the
// same bit for bit in both variants and on every processor.
#include "kalvrin/protocol/score.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "kalvrin/kalvrin.h"
#include "kalvrin/real/extended.h"

namespace {

using kalvrin::protocol::Decimal;
using kalvrin::protocol::FlooredPoints;
using kalvrin::protocol::PointsText;
using kalvrin::protocol::PositiveDecimalOf;
using kalvrin::protocol::Score;

constexpr std::uint64_t kIntegerBit = kalvrin::extended::kIntegerBit;

struct FractionCase {
  const char* name;
  REAL fraction;
  std::optional<std::uint32_t> billionths;  // nullopt: no score
};

// 2^-n, exactly.
REAL PowerOfHalf(int n) {
  return REAL::FromBits(false, static_cast<std::uint16_t>(16383 - n), kIntegerBit);
}

TEST(Score, IsTheFractionToTheNearestBillionth) {
  const REAL below_one = REAL::FromBits(false, 16382, ~std::uint64_t{0});  // 1 - 2^-64
  const REAL above_one = REAL::FromBits(false, 16383, kIntegerBit | 1);    // 1 + 2^-63
  const FractionCase cases[] = {
      {"whole", 1, Score::kWhole},
      {"nothing", 0, 0},
      {"negative zero", -REAL(0), 0},
      {"seven tenths, just below 0.7 in binary", REAL(7) / REAL(10), 700'000'000},
      {"one third", REAL(1) / REAL(3), 333'333'333},
      {"two thirds, rounded up", REAL(2) / REAL(3), 666'666'667},
      // 2^-31 = 0.465661287307739... billionths: 0 to the nearest, kept a part.
      {"a part below half a billionth", PowerOfHalf(31), 1},
      // 2^-30 = 0.93132... billionths: 1 to the nearest.
      {"a part near one billionth", PowerOfHalf(30), 1},
      {"the smallest subnormal", REAL::FromBits(false, 0, 1), 1},
      {"the largest below 1, kept a part", below_one, Score::kWhole - 1},
      {"0.9999999995 is a part, not the whole", REAL(9'999'999'995) / REAL(10'000'000'000),
       Score::kWhole - 1},
      {"half", REAL(1) / REAL(2), 500'000'000},
      {"just above 1", above_one, std::nullopt},
      {"two", 2, std::nullopt},
      {"negative", -REAL(1) / REAL(4), std::nullopt},
      {"the smallest negative", REAL::FromBits(true, 0, 1), std::nullopt},
      {"infinity", REAL::FromBits(false, 0x7FFF, kIntegerBit), std::nullopt},
      {"NaN", REAL::FromBits(false, 0x7FFF, kIntegerBit | (kIntegerBit >> 1)), std::nullopt},
  };
  for (const FractionCase& c : cases) {
    const std::optional<Score> score = Score::Of(c.fraction);
    ASSERT_EQ(score.has_value(), c.billionths.has_value()) << c.name;
    if (score) {
      EXPECT_EQ(score->billionths(), *c.billionths) << c.name;
    }
  }
}

TEST(Score, TiesGoToEven) {
  // k / 2^10 is a tie of billionths whenever k * 10^9 / 2^10 ends in one half: 10^9 / 2^10 =
  // 976562.5, so 1/1024 ties between 976562 (even) and 976563, and 3/1024 = 2929687.5 between
  // 2929687 and 2929688 (even).
  EXPECT_EQ(Score::Of(REAL(1) / REAL(1024))->billionths(), 976'562u);
  EXPECT_EQ(Score::Of(REAL(3) / REAL(1024))->billionths(), 2'929'688u);
}

TEST(Score, WritesItsFractionAndPoints) {
  const Score part = *Score::Of(REAL(7) / REAL(10));
  const Score third = *Score::Of(REAL(1) / REAL(3));
  EXPECT_EQ(part.FractionText(), "0.7");
  EXPECT_EQ(third.FractionText(), "0.333333333");
  EXPECT_EQ(Score::Whole().FractionText(), "1");
  EXPECT_EQ(Score::Nothing().FractionText(), "0");

  const Decimal twenty_five = *PositiveDecimalOf("25");
  const Decimal twelve_and_a_half = *PositiveDecimalOf("12.5");
  EXPECT_EQ(PointsText(part, twenty_five), "17.5");
  EXPECT_EQ(PointsText(third, twenty_five), "8.333333325");
  EXPECT_EQ(PointsText(part, twelve_and_a_half), "8.75");
  EXPECT_EQ(PointsText(Score::Whole(), twelve_and_a_half), "12.5");
  EXPECT_EQ(PointsText(Score::Nothing(), twenty_five), "0");

  // Rounded down from the written fraction: 0.7 of 10 is 7, though the REAL lies below 0.7.
  EXPECT_EQ(FlooredPoints(part, 10), 7u);
  EXPECT_EQ(FlooredPoints(third, 100), 33u);
  EXPECT_EQ(FlooredPoints(*Score::Of(REAL::FromBits(false, 16382, ~std::uint64_t{0})), 2147483647),
            2147483644u);
  EXPECT_EQ(FlooredPoints(Score::Whole(), 2147483647), 2147483647u);
}

TEST(Score, TakesAMaximumThatIsAPositiveDecimal) {
  for (const char* text : {"1", "50", "12.5", "0.001", "999999999.999999999"}) {
    EXPECT_TRUE(PositiveDecimalOf(text).has_value()) << text;
  }
  for (const char* text : {"", "0", "0.0", "-1", "+1", "1e3", ".5", "5.", "1,5", "1000000000",
                           "1.0000000001", " 1", "1 "}) {
    EXPECT_FALSE(PositiveDecimalOf(text).has_value()) << text;
  }
}

}  // namespace
