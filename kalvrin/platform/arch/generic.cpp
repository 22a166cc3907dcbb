// Any other processor: REAL is the software type, the registers of an interrupted program are
// unknown, and the blank scan takes a word of eight bytes at a time.
#include "kalvrin/platform/arch.h"

#if defined(KALVRIN_ARCH_GENERIC)

#include "kalvrin/platform/arch/words.h"

namespace kalvrin::platform {

// Nothing to set: the software REAL does not use the unit, and rounds and tests every result
// itself.
void PrepareFloatingPoint() {}

// A run-time error raised by a signal is then reported at location 0, and no fault is known to
// be the stack's exhaustion.
const void* ProgramCounter(const ucontext_t& /*context*/) {
  return nullptr;
}

const void* StackPointer(const ucontext_t& /*context*/) {
  return nullptr;
}

const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to) {
  return words::SkipWords(set, from, to);
}

}  // namespace kalvrin::platform

#endif
