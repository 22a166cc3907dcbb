// x86-64: the x87 unit computes the hardware REAL, and the blank scan uses SSE2, which every
// x86-64 processor has, so that nothing is asked of the processor at run time.
#include "kalvrin/platform/arch.h"

#if defined(KALVRIN_ARCH_X86_64)

#include <emmintrin.h>

#include <cstdint>

namespace kalvrin::platform {
namespace {

// x87 control word: exception masks in bits 0-5, precision control in 8-9, rounding in 10-11.
constexpr std::uint16_t kAllMasked64BitNearest = 0x037F;
constexpr std::uint16_t kInvalidMask = 0x0001;
constexpr std::uint16_t kZeroDivideMask = 0x0004;
constexpr std::uint16_t kOverflowMask = 0x0008;
// Trapped: every REAL stays finite, and no operation passes a failure on as a special value.
constexpr std::uint16_t kTrapped = kInvalidMask | kZeroDivideMask | kOverflowMask;

void SetControl(std::uint16_t control) {
  asm volatile("fldcw %0" : : "m"(control));
}
void ClearFlags() {
  asm volatile("fnclex");
}

constexpr std::ptrdiff_t kVector = 16;
constexpr int kAllMembers = 0xFFFF;

// Each of the 16 bytes at `at` that is a member becomes 0xFF, every other one 0.
__m128i Members(const __m128i (&members)[4], const unsigned char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  return _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, members[0]), _mm_cmpeq_epi8(bytes, members[1])),
      _mm_or_si128(_mm_cmpeq_epi8(bytes, members[2]), _mm_cmpeq_epi8(bytes, members[3])));
}

}  // namespace

// The x87 unit itself, rather than what the environment handed over: some systems start a
// process with a 53-bit precision control, and every area computed under it would be wrong.
// Round to nearest, the 64-bit significand; overflow, division by zero and invalid operations
// trapped: the first operation whose result exceeds the largest REAL ends the run with run-time
// error 205, a division by zero with 200, an invalid operation with 207.
void PrepareFloatingPoint() {
  ClearFlags();
  SetControl(kAllMasked64BitNearest & ~kTrapped);
}

const void* ProgramCounter(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.gregs[REG_RIP]);
}

const void* StackPointer(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.gregs[REG_RSP]);
}

const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to) {
  __m128i members[4];
  for (int k = 0; k < 4; ++k) members[k] = _mm_set1_epi8(static_cast<char>(set.members[k]));
  // Four vectors at a time while the run goes on; the vector that ends it is found below.
  while (to - from >= 4 * kVector) {
    const __m128i all = _mm_and_si128(
        _mm_and_si128(Members(members, from), Members(members, from + kVector)),
        _mm_and_si128(Members(members, from + 2 * kVector), Members(members, from + 3 * kVector)));
    if (_mm_movemask_epi8(all) != kAllMembers) break;
    from += 4 * kVector;
  }
  while (to - from >= kVector && _mm_movemask_epi8(Members(members, from)) == kAllMembers) {
    from += kVector;
  }
  return from;
}

}  // namespace kalvrin::platform

#endif
