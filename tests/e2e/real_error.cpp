// A program whose REAL operation fails as its input file says, so that the run-time errors of
// each REAL variant can be watched end to end, whichever variant the library computes with.
//
// Input file: the variant ("soft", or "hardware" on x86-64), the operation ("sum", "product",
// "quotient" or "root"), then two reals: the operands (the root takes the first alone).
#include "kalvrin/kalvrin.h"
#include "kalvrin/real/soft.h"
#include "tests/support/x87.h"
#if KALVRIN_TEST_HAS_X87
#include "kalvrin/real/hardware.h"
#endif

namespace {

template <typename Real>
Real As(REAL x) {
  return Real::FromBits(x.negative(), x.biased_exponent(), x.significand());
}

// Each operation in a function of its own, out of line: a compiler that takes a real operation
// for free of effects may join the branches of a choice, or compute them all before choosing,
// and the unit reports a trap at its next instruction, which a joined branch would share.
template <typename Real>
[[gnu::noinline]] bool SumIsZero(Real a, Real b) {
  return a + b == 0;
}
template <typename Real>
[[gnu::noinline]] bool ProductIsZero(Real a, Real b) {
  return a * b == 0;
}
template <typename Real>
[[gnu::noinline]] bool QuotientIsZero(Real a, Real b) {
  return a / b == 0;
}
template <typename Real>
[[gnu::noinline]] bool RootIsZero(Real a) {
  return sqrt(a) == 0;
}

// Every operation has a place of its own in the code, at which its run-time error is reported.
template <typename Real>
[[noreturn]] void Compute(const TString& operation) {
  const Real a = As<Real>(inf.ReadReal());
  const Real b = As<Real>(inf.ReadReal());
  if (operation == "sum" && !SumIsZero(a, b)) QUIT(_OK, "no run-time error");
  if (operation == "product" && !ProductIsZero(a, b)) QUIT(_OK, "no run-time error");
  if (operation == "quotient" && !QuotientIsZero(a, b)) QUIT(_OK, "no run-time error");
  if (operation == "root" && !RootIsZero(a)) QUIT(_OK, "no run-time error");
  QUIT(_Fail, "real_error: unknown operation, or a result of zero");
}

}  // namespace

int main() {
  const TString variant = inf.ReadWord(Blanks, Blanks);
  const TString operation = inf.ReadWord(Blanks, Blanks);
  if (variant == "soft") Compute<kalvrin::SoftReal>(operation);
#if KALVRIN_TEST_HAS_X87
  if (variant == "hardware") Compute<kalvrin::HardwareReal>(operation);
#endif
  QUIT(_Fail, "real_error: unknown variant");
}
