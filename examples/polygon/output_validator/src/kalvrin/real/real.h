// REAL, the real type of the library and of every checker: the x87 80-bit extended format (sign,
// 15-bit exponent, 64-bit significand), each operation rounded by itself to nearest, ties to even.
//
// Two variants give the same results bit for bit: the x87 unit itself, where the processor has
// one, and a software type everywhere else (or when asked for). KALVRIN_REAL_SOFT chooses: 1 for
// the software type, 0 for the hardware; left undefined, the processor decides.
//
// The operations, the same in both variants: + - * / (and their compound assignments), unary -,
// comparisons, fabs and sqrt (found by argument-dependent lookup, unqualified), conversion from
// integers and from floating-point constants written in the source. A result beyond the largest
// finite value ends the run with run-time error 205, a division by zero with 200 and an invalid
// operation (the square root of a negative number, zero divided by zero) with 207.
#pragma once

#if !defined(KALVRIN_REAL_SOFT)
#if defined(__x86_64__)
#define KALVRIN_REAL_SOFT 0
#else
#define KALVRIN_REAL_SOFT 1
#endif
#endif

#if KALVRIN_REAL_SOFT
#include "kalvrin/real/soft.h"
#else
#include "kalvrin/real/hardware.h"
#endif

namespace kalvrin {
#if KALVRIN_REAL_SOFT
using Real = SoftReal;
#else
using Real = HardwareReal;
#endif
}  // namespace kalvrin

using REAL = kalvrin::Real;
