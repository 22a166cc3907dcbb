// Operations per second of the software REAL beside the hardware one, for + * / and sqrt, over
// operands of ordinary size (no subnormal, no overflow), each operation independent of the
// last so that both variants run at their throughput.
//
//   real_ops [OPERATIONS]    (each figure computes OPERATIONS results; 20 million by default)
//
// Built with the library (Release); run by hand or by bench/run. Where there is no x87 unit
// the software figures are given alone.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "kalvrin/real/soft.h"
#if defined(__x86_64__)
#include "kalvrin/real/hardware.h"
#endif

namespace {

constexpr std::size_t kOperands = 1024;  // a few kilobytes: the figures measure arithmetic alone

// Counts results, so that no compiler drops the work that computes them.
volatile std::size_t results_above_one = 0;

// The same operands for each variant: positive, with random significands and exponents within
// 2^-32 .. 2^32.
template <typename Real>
std::vector<Real> Operands(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<Real> operands;
  for (std::size_t k = 0; k < kOperands; ++k) {
    const auto exponent = static_cast<std::uint16_t>(16383 - 32 + random() % 65);
    operands.push_back(Real::FromBits(false, exponent, random() | std::uint64_t{1} << 63));
  }
  return operands;
}

template <typename Real, typename Operation>
double OperationsPerSecond(std::size_t operations, Operation operation) {
  const std::vector<Real> a = Operands<Real>(1), b = Operands<Real>(2);
  std::vector<Real> results(kOperands);
  const auto start = std::chrono::steady_clock::now();
  std::size_t done = 0;
  for (; done < operations; done += kOperands) {
    for (std::size_t k = 0; k < kOperands; ++k) results[k] = operation(a[k], b[k]);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  for (const Real& r : results) results_above_one = results_above_one + (r > 1);
  return static_cast<double>(done) / elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t operations = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20'000'000;
  const auto sum = [](auto a, auto b) { return a + b; };
  const auto product = [](auto a, auto b) { return a * b; };
  const auto quotient = [](auto a, auto b) { return a / b; };
  const auto root = [](auto a, auto) { return sqrt(a); };
  std::printf("%-10s %18s %18s %14s\n", "operation", "hardware Mops/s", "soft Mops/s",
              "soft/hardware");
  auto show = [&](const char* name, auto operation) {
    const double soft = OperationsPerSecond<kalvrin::SoftReal>(operations, operation) / 1e6;
#if defined(__x86_64__)
    const double hardware = OperationsPerSecond<kalvrin::HardwareReal>(operations, operation) / 1e6;
    std::printf("%-10s %18.1f %18.1f %13.2fx\n", name, hardware, soft, hardware / soft);
#else
    std::printf("%-10s %18s %18.1f %14s\n", name, "-", soft, "-");
#endif
  };
  show("a + b", sum);
  show("a * b", product);
  show("a / b", quotient);
  show("sqrt(a)", root);
}
