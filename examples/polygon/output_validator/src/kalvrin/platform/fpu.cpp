// The x87 unit that computes REAL. The program sets it itself at start-up rather than trusting
// what the environment handed over: some systems start a process with a 53-bit precision
// control, and every area computed under it would be wrong.
#include <cstdint>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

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

}  // namespace

// Round to nearest, the 64-bit significand; overflow, division by zero and invalid operations
// trapped: the first operation whose result exceeds the largest REAL ends the run with run-time
// error 205, a division by zero with 200, an invalid operation with 207.
void PrepareFloatingPoint() {
  ClearFlags();
  SetControl(kAllMasked64BitNearest & ~kTrapped);
}

}  // namespace kalvrin::platform
