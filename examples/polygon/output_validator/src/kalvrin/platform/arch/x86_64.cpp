// x86-64: the x87 unit computes the hardware REAL. The blank scan uses AVX2 where the processor
// has it, and SSE2, which every x86-64 processor has, elsewhere. The C library asks the processor
// for its features once at every start, for its own string functions; its answer is read here,
// so that nothing more is asked of the processor at run time.
#include "kalvrin/platform/arch.h"

#if defined(KALVRIN_ARCH_X86_64)

#include <immintrin.h>

#include <cstdint>

#if __has_include(<sys/platform/x86.h>)
// The C library's header spells its results _Bool, which only GCC takes in C++.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#define KALVRIN_KNOWS_CPU_FEATURES 1
#endif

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

bool HasAvx2() {
#if defined(KALVRIN_KNOWS_CPU_FEATURES)
  return CPU_FEATURE_ACTIVE(AVX2);
#else
  return false;
#endif
}

// With AVX2, a set whose members all lie below 128 and differ in their low four bits (the blanks
// do) is looked up in a table of 16 by each byte's low bits, 32 bytes at a time: one shuffle and
// one comparison a vector.
class NibbleTable {
 public:
  // False when the set has not that form.
  bool Of(const SmallSet& set) {
    for (unsigned char& entry : table_) entry = kNoMember;
    for (const unsigned char member : set.members) {
      unsigned char& entry = table_[member % 16];
      if (member >= 128 || (entry != kNoMember && entry != member)) return false;
      entry = member;
    }
    return true;
  }

  [[gnu::target("avx2")]] const unsigned char* Skip(const unsigned char* from,
                                                    const unsigned char* to) const {
    const __m256i table =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table_)));
    while (to - from >= 4 * kWide) {
      const __m256i all = _mm256_and_si256(
          _mm256_and_si256(Matches(table, from), Matches(table, from + kWide)),
          _mm256_and_si256(Matches(table, from + 2 * kWide), Matches(table, from + 3 * kWide)));
      if (_mm256_movemask_epi8(all) != -1) break;
      from += 4 * kWide;
    }
    while (to - from >= kWide && _mm256_movemask_epi8(Matches(table, from)) == -1) from += kWide;
    return from;
  }

 private:
  // No byte below 128 equals it, whatever its low bits; the shuffle gives 0 for a byte from 128.
  static constexpr unsigned char kNoMember = 0x80;
  static constexpr std::ptrdiff_t kWide = 32;

  // Each of the 32 bytes at `at` that is a member becomes 0xFF, every other one 0.
  [[gnu::target("avx2")]] static __m256i Matches(__m256i table, const unsigned char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes);
  }

  alignas(16) unsigned char table_[16];
};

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
  NibbleTable nibbles;
  if (HasAvx2() && nibbles.Of(set)) return nibbles.Skip(from, to);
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
