// Unsigned integers of up to 65792 bits, the library's one big integer: for the exact paths of
// both directions of the decimal conversion and for the tolerance's exact comparison. The
// conversion's largest are below 2^16500: the two sides of the reading direction's comparison,
// each about the size of a value below 10^4933; the integer part of the largest finite value,
// below 2^16384; and the fraction of a subnormal, below 2^16445, times 5^19. The tolerance places
// values and products of two values on one grid, which spans at most from the lowest bit of a
// product of two subnormal values, 2^-32890, to the top of a product of two of the largest,
// 2^32768: 65658 bits, and one more for a sum.
//
// The limbs live inside the object and nothing is allocated; the callers keep their objects in
// static storage, since a few of them would fill a small stack.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kalvrin/real/extended.h"

namespace kalvrin::decimal {

class BigInteger {
 public:
  static constexpr std::size_t kLimbs = 1028;

  constexpr BigInteger() = default;

  // this = value x 2^shift, shift >= 0.
  void Assign(extended::U128 value, std::int32_t shift = 0) {
    const auto zeros = static_cast<std::size_t>(shift) / 64;
    const auto rest = static_cast<unsigned>(shift) % 64;
    const std::uint64_t low = extended::Low(value), high = extended::High(value);
    Grow(zeros + 3);
    std::fill(limbs_, limbs_ + zeros, std::uint64_t{0});
    limbs_[zeros] = low << rest;
    limbs_[zeros + 1] = rest == 0 ? high : high << rest | low >> (64 - rest);
    limbs_[zeros + 2] = rest == 0 ? 0 : high >> (64 - rest);
    Trim();
  }
  // this = this x factor + addend.
  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend);
  void MultiplyByPowerOfFive(std::int32_t n);
  void ShiftLeft(std::int32_t bits);
  // this = this / divisor; returns the remainder. The divisor is not 0.
  std::uint64_t DivideBy(std::uint64_t divisor);
  // The 64 bits from bit `offset` upwards.
  std::uint64_t BitsAt(std::int32_t offset) const;
  // this = this mod 2^bits.
  void KeepLowBits(std::int32_t bits);
  void Add(const BigInteger& other);
  // this = |this - other|.
  void SubtractEitherWay(const BigInteger& other);

  bool IsZero() const { return size_ == 0; }
  std::int32_t BitLength() const;
  // -1, 0 or 1 as this is below, equal to or above 2^exponent.
  int CompareWithPowerOfTwo(std::int32_t exponent) const;
  friend int Compare(const BigInteger& a, const BigInteger& b);

 private:
  // Sets the size, within the capacity, to `size`; new limbs are left for the caller to write.
  void Grow(std::size_t size) {
    // Every caller's sizes are bounded below the capacity (see above); running past it would be
    // a fault of this code, and ends the process rather than overwrite memory.
    if (size > kLimbs) std::abort();
    size_ = size;
  }
  void Append(std::uint64_t limb);
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::size_t size_ = 0;  // no zero limb on top
  std::uint64_t limbs_[kLimbs] = {};
};

}  // namespace kalvrin::decimal
