/*
 * Turns a floating-point fraction into a whole number of billionths and derives every written form
 * of a score from that number. Score::Of does the only rounding of the fraction, on the bits of
 * its significand, so the later texts and points come from integer arithmetic. FractionText and
 * PointsText both print through DecimalText, the latter after multiplying by a maximum read with
 * PositiveDecimalOf.
 */
#include "kalvrin/protocol/score.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/real/extended.h"
#include "kalvrin/text.h"

namespace kalvrin::protocol {
namespace {

using ScoreProduct = extended::U128;

// A significand's lowest bit is worth 2 to the biased exponent less this.
constexpr int kExponentOfOne = extended::kBias + 63;

// The digits of `value` with `decimals` of them after the point, trailing zeros of the fraction
// and a point left without digits dropped.
std::string DecimalText(ScoreProduct value, std::uint32_t decimals) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  // Pads to at least one digit before the point: 50000000 with 9 decimals becomes "0050000000"
  // less one zero too many, so "0.05" at the end.
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace

std::optional<Score> Score::Of(REAL fraction) {
  const std::uint16_t exponent = fraction.biased_exponent();
  const std::uint64_t significand = fraction.significand();
  if (exponent == extended::kNotFinite) return std::nullopt;
  // Tested before the sign, so that negative zero is not refused.
  if (significand == 0) return Nothing();
  if (fraction.negative()) return std::nullopt;
  // The value is significand / 2^shift; a subnormal one has the exponent of the smallest normal.
  const int shift = kExponentOfOne - (exponent == 0 ? 1 : exponent);
  // One has shift 63 and significand 2^63. From shift 64 on, a 64-bit significand is below
  // 2^shift, so the value is under 1 without a test.
  if (shift < 64 && (shift < 0 || significand > std::uint64_t{1} << shift)) return std::nullopt;
  if (shift < 64 && significand == std::uint64_t{1} << shift) return Whole();
  // Below 2^-64, far under half a billionth; a shift this wide would also be undefined for 128
  // bits.
  if (shift >= 128) return Score(1);
  // Under 2^94, so it cannot overflow. For 0.5 the shift is 64, and 2^63 * 10^9 >> 64 gives
  // 500000000.
  const ScoreProduct scaled = ScoreProduct{significand} * kWhole;
  std::uint64_t billionths = static_cast<std::uint64_t>(scaled >> shift);
  const ScoreProduct rest = scaled & ((ScoreProduct{1} << shift) - 1);
  // The shift is at least 1 here: with 0, a significand of 1 is whole and a larger one was
  // refused.
  const ScoreProduct half = ScoreProduct{1} << (shift - 1);
  if (rest > half || (rest == half && (billionths & 1) != 0)) ++billionths;
  if (billionths == 0) return Score(1);
  if (billionths >= kWhole) return Score(kWhole - 1);
  return Score(static_cast<std::uint32_t>(billionths));
}

std::string Score::FractionText() const {
  return DecimalText(billionths_, 9);
}

std::optional<Decimal> PositiveDecimalOf(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto digits_only = [](std::string_view s) {
    for (const char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  // A second point lands in the part after the first and fails the digit test. Nine digits on each
  // side keep the units below 10^18.
  if (whole.empty() || whole.size() > 9 || part.size() > 9 || !digits_only(whole) ||
      !digits_only(part) || (point != std::string_view::npos && part.empty())) {
    return std::nullopt;
  }
  Decimal decimal{.units = 0, .decimals = static_cast<std::uint32_t>(part.size())};
  for (const char c : whole) decimal.units = decimal.units * 10 + static_cast<unsigned>(c - '0');
  for (const char c : part) decimal.units = decimal.units * 10 + static_cast<unsigned>(c - '0');
  if (decimal.units == 0) return std::nullopt;
  return decimal;
}

std::string PointsText(const Score& score, const Decimal& maximum) {
  // Below 10^27 for a maximum from PositiveDecimalOf. A quarter of 50 is 250000000 * 50 =
  // 12500000000, with 9 decimals "12.5".
  return DecimalText(ScoreProduct{score.billionths()} * maximum.units, maximum.decimals + 9);
}

std::uint32_t FlooredPoints(const Score& score, std::uint32_t maximum) {
  // The product stays under 2^62; 999999999 billionths of 100 give 99.
  return static_cast<std::uint32_t>(std::uint64_t{score.billionths()} * maximum / Score::kWhole);
}

TString NoScore(REAL fraction) {
  if (fraction.biased_exponent() == extended::kNotFinite) {
    return Say({"Оценка не является конечным числом: ожидалась доля от 0 до 1",
                "The score is no finite number: expected a fraction from 0 to 1"});
  }
  // Enough digits to tell a value just above 1 from 1 itself.
  std::string text(RealText(fraction, 24).view());
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return Format(Say({"Оценка {} вне промежутка от 0 до 1", "The score {} is outside 0 to 1"}),
                text);
}

}  // namespace kalvrin::protocol
