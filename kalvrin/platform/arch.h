// What differs between processors: the set-up of the unit that computes REAL, the registers of a
// program that a signal interrupted, the scan over a run of blanks, and the wide division of the
// integer arithmetic. Each processor has one file of its own under arch/, and the generic file
// serves every other processor. Which one is compiled is decided here alone, so that a build
// from a plain list of every source of the library works on any processor: the files of the
// others compile to nothing.
#pragma once

#include <ucontext.h>

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#define KALVRIN_ARCH_X86_64 1
#elif defined(__aarch64__)
#define KALVRIN_ARCH_AARCH64 1
#else
#define KALVRIN_ARCH_GENERIC 1
#endif

namespace kalvrin::platform {

// Sets the unit that computes REAL as every run needs it, whatever the process inherited.
void PrepareFloatingPoint();

// The instruction that a signal interrupted, and the stack pointer at that moment; nullptr where
// the processor's registers are unknown.
const void* ProgramCounter(const ucontext_t& context);
const void* StackPointer(const ucontext_t& context);

// A set of at most four bytes, the form of the blanks, compared with many bytes at a time. A set
// of fewer members repeats one of them.
struct SmallSet {
  std::array<unsigned char, 4> members;
};

// Passes over whole vectors of members of `set`, from `from` on: returns the start of the first
// vector that holds any other byte, or of the last bytes before `to` that fill no vector.
const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to);

// The quotient and the remainder of (high x 2^64 + low) / divisor, for high < divisor, so that
// the quotient fits 64 bits: the software REAL's quotient, the decimal conversion and the big
// integer divide so. x86-64 does it in one instruction, which the compiler's 128-bit division, a
// call to a general routine, never uses. Inline, in the arithmetic that calls it.
struct Division {
  std::uint64_t quotient, remainder;
};
inline Division DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(KALVRIN_ARCH_X86_64)
  Division d;
  asm("divq %4" : "=a"(d.quotient), "=d"(d.remainder) : "0"(low), "1"(high), "rm"(divisor));
  return d;
#else
  __extension__ typedef unsigned __int128 Dividend;
  const Dividend dividend = Dividend{high} << 64 | low;
  const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
  return {quotient, low - quotient * divisor};
#endif
}

}  // namespace kalvrin::platform
