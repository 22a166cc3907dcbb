// The two REAL variants offer the same operations and nothing more, so that a checker which
// builds with one builds with the other. Everything is decided at compile time: building this
// file is the test.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "kalvrin/real/hardware.h"
#include "kalvrin/real/soft.h"

namespace {

using kalvrin::HardwareReal;
using kalvrin::SoftReal;

template <typename R>
concept HasTheOperations = requires(R a, R b, R& r, int i) {
  { a + b } -> std::same_as<R>;
  { a - b } -> std::same_as<R>;
  { a* b } -> std::same_as<R>;
  { a / b } -> std::same_as<R>;
  { -a } -> std::same_as<R>;
  { r += b } -> std::same_as<R&>;
  { r -= b } -> std::same_as<R&>;
  { r *= b } -> std::same_as<R&>;
  { r /= b } -> std::same_as<R&>;
  { fabs(a) } -> std::same_as<R>;
  { sqrt(a) } -> std::same_as<R>;
  { a == b } -> std::same_as<bool>;
  { a != b } -> std::same_as<bool>;
  { a < b } -> std::same_as<bool>;
  { a <= b } -> std::same_as<bool>;
  { a > b } -> std::same_as<bool>;
  { a >= b } -> std::same_as<bool>;
  { i* a < i } -> std::same_as<bool>;  // integers convert on either side
  { R::FromBits(true, std::uint16_t{1}, std::uint64_t{1}) } -> std::same_as<R>;
  { a.negative() } -> std::same_as<bool>;
  { a.biased_exponent() } -> std::same_as<std::uint16_t>;
  { a.significand() } -> std::same_as<std::uint64_t>;
};

template <typename R>
concept HasAnotherOperation = requires(R a, R b) {
  a % b;
}
|| requires(R a, R b) {
  a <=> b;
}
|| requires(R a, R b) {
  a&& b;
}
|| requires(R a) {
  ++a;
}
|| requires(R a) {
  a--;
}
|| requires(R a) {
  +a;
}
|| requires(R a) {
  !a;
}
|| requires(R a) {
  ~a;
}
|| requires(R a) {
  a << 1;
}
|| requires(R a) {
  a[0];
}
|| requires(R a) {
  a();
}
|| requires(R a) {
  fabsl(a);
}
|| requires(R a) {
  sqrtl(a);
}
|| requires(R a) {
  abs(a);
};

// Whether R is constructible from and convertible to T: the same answers for both variants.
template <typename R, typename T>
constexpr int kConversions = std::is_constructible_v<R, T> + 2 * std::is_convertible_v<T, R> +
                             4 * std::is_constructible_v<T, R> + 8 * std::is_convertible_v<R, T>;

template <typename... T>
constexpr bool kSameConversions = ((kConversions<HardwareReal, T> ==
                                    kConversions<SoftReal, T>)&&...);

static_assert(HasTheOperations<HardwareReal> && HasTheOperations<SoftReal>);
static_assert(!HasAnotherOperation<HardwareReal> && !HasAnotherOperation<SoftReal>);
static_assert(kSameConversions<bool, char, int, unsigned, long long, unsigned long long, float,
                               double, long double, const char*, void*, std::nullptr_t>);
static_assert(kConversions<SoftReal, int> == 3 && kConversions<SoftReal, double> == 3);
static_assert(std::is_trivially_copyable_v<HardwareReal> && std::is_trivially_copyable_v<SoftReal>);

// What works at compile time works in both.
template <typename R>
constexpr bool EvaluatesAtCompileTime() {
  constexpr R half = 0.5, eps = 1e-5L, three = 3;
  return -half < 0 && fabs(-half) == half && eps != 0 && three >= half && half <= three &&
         !(three > 3);
}
static_assert(EvaluatesAtCompileTime<HardwareReal>() && EvaluatesAtCompileTime<SoftReal>());

}  // namespace
