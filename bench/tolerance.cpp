// Comparisons per second of WithinTolerance, the exact decision, beside the same test in plain
// REAL arithmetic, which rounds (and would trap on extreme values, which it is never given here).
//
//   tolerance [COMPARISONS]    (each figure makes COMPARISONS decisions; 10 million by default)
//
// Three kinds of operands: a contestant's value close to the jury's, as most comparisons are;
// values far apart; and the widest grid, a value near the largest against one near the
// smallest, which is the slowest case of the exact decision.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "kalvrin/kalvrin.h"

namespace {

constexpr std::size_t kOperands = 1024;
constexpr REAL kTolerance = 1e-6L;

volatile std::size_t accepted = 0;

struct Pair {
  REAL found, expected;
};

REAL Random(std::mt19937_64& random, int low_exponent, int high_exponent) {
  const auto span = static_cast<std::uint64_t>(high_exponent - low_exponent + 1);
  const auto exponent = static_cast<std::uint16_t>(16383 + low_exponent + random() % span);
  return REAL::FromBits(random() % 2 == 0, exponent, random() | std::uint64_t{1} << 63);
}

std::vector<Pair> Close(std::mt19937_64& random) {
  std::vector<Pair> pairs;
  for (std::size_t k = 0; k < kOperands; ++k) {
    const REAL expected = Random(random, -10, 30);
    pairs.push_back({expected + expected * Random(random, -24, -18), expected});
  }
  return pairs;
}

std::vector<Pair> Far(std::mt19937_64& random) {
  std::vector<Pair> pairs;
  for (std::size_t k = 0; k < kOperands; ++k) {
    pairs.push_back({Random(random, -30, 30), Random(random, -30, 30)});
  }
  return pairs;
}

std::vector<Pair> Widest(std::mt19937_64& random) {
  std::vector<Pair> pairs;
  for (std::size_t k = 0; k < kOperands; ++k) {
    pairs.push_back({Random(random, 16380, 16383), Random(random, -16382, -16380)});
  }
  return pairs;
}

template <typename Decide>
double DecisionsPerSecond(const std::vector<Pair>& pairs, std::size_t decisions, Decide decide) {
  const auto start = std::chrono::steady_clock::now();
  std::size_t done = 0;
  std::size_t yes = 0;
  for (; done < decisions; done += kOperands) {
    for (const Pair& p : pairs) yes += decide(p.found, p.expected);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  accepted = accepted + yes;
  return static_cast<double>(done) / elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t decisions = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
  const auto exact = [](REAL found, REAL expected) {
    return WithinTolerance(found, expected, kTolerance, kTolerance);
  };
  const auto rounded = [](REAL found, REAL expected) {
    const REAL distance = fabs(found - expected);
    return distance <= kTolerance || distance <= kTolerance * fabs(expected);
  };
  std::mt19937_64 random(1);
  const struct {
    const char* name;
    std::vector<Pair> pairs;
    bool rounded_too;  // plain arithmetic would overflow on the widest grid
  } kinds[] = {
      {"close values", Close(random), true},
      {"far values", Far(random), true},
      {"widest grid (2^16383 against 2^-16382)", Widest(random), false},
  };
  for (const auto& kind : kinds) {
    const double exact_rate = DecisionsPerSecond(kind.pairs, decisions, exact);
    std::printf("%-42s exact %8.2f M/s", kind.name, exact_rate / 1e6);
    if (kind.rounded_too) {
      const double rounded_rate = DecisionsPerSecond(kind.pairs, decisions, rounded);
      std::printf("   rounded %8.2f M/s   %5.1fx", rounded_rate / 1e6, rounded_rate / exact_rate);
    }
    std::printf("\n");
  }
}
