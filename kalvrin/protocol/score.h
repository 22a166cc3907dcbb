// A score: the part of a test's maximum that a run earns, as every judging system is told it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kalvrin/kalvrin.h"

namespace kalvrin::protocol {

// The fraction of the test's maximum in billionths, 0 to kWhole: the nine decimals that every
// channel writes, so that each system reads the same fraction. A fraction strictly between 0
// and 1 stays so, at least one billionth and at most kWhole - 1: a part is never reported as
// nothing or as the whole.
class Score {
 public:
  static constexpr std::uint32_t kWhole = 1'000'000'000;

  // The score of `fraction`, rounded to the nearest billionth, ties to even; nullopt when the
  // fraction is no number from 0 to 1 (-0 counts as 0).
  static std::optional<Score> Of(REAL fraction);
  static constexpr Score Whole() { return Score(kWhole); }
  static constexpr Score Nothing() { return Score(0); }

  constexpr std::uint32_t billionths() const { return billionths_; }
  constexpr bool whole() const { return billionths_ == kWhole; }
  constexpr bool nothing() const { return billionths_ == 0; }
  // The verdict of the protocols that have no channel for a part: accepted, wrong answer, or
  // partly correct.
  constexpr TResult verdict() const { return whole() ? _OK : nothing() ? _WA : _PC; }

  // The fraction as a decimal: "0", "1", or "0." and its digits without trailing zeros.
  std::string FractionText() const;

 private:
  constexpr explicit Score(std::uint32_t billionths) : billionths_(billionths) {}
  std::uint32_t billionths_;
};

// A positive decimal, such as a test's maximum score: `units` times 10 to the -`decimals`.
struct Decimal {
  std::uint64_t units = 0;
  std::uint32_t decimals = 0;
};
// The decimal of `text`: digits, with a point and digits after it, at most 9 before the point
// and 9 after it; nullopt for any other text or for zero.
std::optional<Decimal> PositiveDecimalOf(std::string_view text);
// The score's part of `maximum`, exactly, without trailing zeros: "12.5"; the maximum itself for
// a whole score.
std::string PointsText(const Score& score, const Decimal& maximum);
// The score's part of an integer maximum, rounded down, so that only a whole score reaches it.
std::uint32_t FlooredPoints(const Score& score, std::uint32_t maximum);

// The comment of a fraction that is no score: it quotes the value.
TString NoScore(REAL fraction);

}  // namespace kalvrin::protocol
