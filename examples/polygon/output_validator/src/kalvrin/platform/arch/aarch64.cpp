// AArch64: REAL is the software type, which tests each result itself, and the blank scan uses
// ASIMD (NEON), which every AArch64 processor has.
#include "kalvrin/platform/arch.h"

#if defined(KALVRIN_ARCH_AARCH64)

#include <arm_neon.h>

#include <cstddef>

namespace kalvrin::platform {
namespace {

constexpr std::ptrdiff_t kVector = 16;

// Each of the 16 bytes at `at` that is a member becomes 0xFF, every other one 0.
uint8x16_t Members(const uint8x16_t (&members)[4], const unsigned char* at) {
  const uint8x16_t bytes = vld1q_u8(at);
  return vorrq_u8(vorrq_u8(vceqq_u8(bytes, members[0]), vceqq_u8(bytes, members[1])),
                  vorrq_u8(vceqq_u8(bytes, members[2]), vceqq_u8(bytes, members[3])));
}

bool AllMembers(uint8x16_t matches) {
  return vminvq_u8(matches) == 0xFF;
}

}  // namespace

// Nothing to set: the software REAL does not use the unit, and rounds and tests every result
// itself.
void PrepareFloatingPoint() {}

const void* ProgramCounter(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.pc);
}

const void* StackPointer(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.sp);
}

const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to) {
  uint8x16_t members[4];
  for (int k = 0; k < 4; ++k) members[k] = vdupq_n_u8(set.members[k]);
  // Four vectors at a time while the run goes on; the vector that ends it is found below.
  while (to - from >= 4 * kVector) {
    const uint8x16_t all = vandq_u8(
        vandq_u8(Members(members, from), Members(members, from + kVector)),
        vandq_u8(Members(members, from + 2 * kVector), Members(members, from + 3 * kVector)));
    if (!AllMembers(all)) break;
    from += 4 * kVector;
  }
  while (to - from >= kVector && AllMembers(Members(members, from))) from += kVector;
  return from;
}

}  // namespace kalvrin::platform

#endif
