/*
 * Arithmetic in place on an unsigned integer kept as 64-bit limbs, least significant first, with
 * size_ of them in use. Zero has size_ 0, and otherwise the top limb in use must be nonzero: the
 * comparisons and BitLength rely on this, and Trim restores it. Carries and shifts grow the number
 * through Append, which guards the capacity. Limbs at or above size_ may hold stale data, so they
 * count as zero and are not read as digits.
 */
#include "kalvrin/decimal/big_integer.h"

#include <cstdlib>

#include "kalvrin/decimal/internal.h"

namespace kalvrin::decimal {

void BigInteger::Append(std::uint64_t limb) {
  // Every caller's sizes are bounded well below the capacity (see the header); running past it
  // would be a fault of this code, and ends the process rather than overwrite memory.
  if (size_ == kLimbs) std::abort();
  limbs_[size_++] = limb;
}

void BigInteger::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void BigInteger::Assign(U128 value) {
  size_ = 0;
  Append(static_cast<std::uint64_t>(value));
  Append(static_cast<std::uint64_t>(value >> 64));
  Trim();
}

// An empty number becomes the addend, through the final carry. Nothing is trimmed here, so a zero
// factor would leave zero limbs on top.
void BigInteger::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
  U128 carry = addend;
  for (std::size_t i = 0; i < size_; ++i) {
    // Cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is below 2^128, so the carry again fits one limb.
    const U128 t = U128{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint64_t>(t);
    carry = t >> 64;
  }
  if (carry != 0) Append(static_cast<std::uint64_t>(carry));
}

void BigInteger::MultiplyByPowerOfFive(std::int32_t n) {
  constexpr auto kLargest = static_cast<std::int32_t>(kSmallPowersOfFive.size() - 1);
  // With L the last index of the table, n = 2L + 3 takes two products by entry L, then one by
  // entry 3.
  for (; n >= kLargest; n -= kLargest) MultiplyAdd(kSmallPowersOfFive[kLargest], 0);
  if (n > 0) MultiplyAdd(kSmallPowersOfFive[static_cast<std::size_t>(n)], 0);
}

void BigInteger::ShiftLeft(std::int32_t bits) {
  if (size_ == 0 || bits == 0) return;
  const auto limbs = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  const std::size_t old_size = size_;
  // Room first, so that Append's bound holds the new size; the limbs are then moved down.
  for (std::size_t i = 0; i < limbs + (rest != 0 ? 1 : 0); ++i) Append(0);
  // From the top down, so that no limb is overwritten before it is read. The |= below lands on a
  // fresh zero or on the low bits stored one step earlier.
  for (std::size_t i = old_size; i-- > 0;) {
    const std::uint64_t limb = limbs_[i];
    if (rest == 0) {
      limbs_[i + limbs] = limb;
    } else {
      limbs_[i + limbs + 1] |= limb >> (64 - rest);
      limbs_[i + limbs] = limb << rest;
    }
  }
  for (std::size_t i = 0; i < limbs; ++i) limbs_[i] = 0;
  Trim();
}

std::uint64_t BigInteger::DivideBy(std::uint64_t divisor) {
  U128 remainder = 0;
  for (std::size_t i = size_; i-- > 0;) {
    // The remainder is below the divisor, so each quotient digit fits in 64 bits.
    const U128 t = (remainder << 64) | limbs_[i];
    limbs_[i] = static_cast<std::uint64_t>(t / divisor);
    remainder = t % divisor;
  }
  Trim();
  return static_cast<std::uint64_t>(remainder);
}

std::uint64_t BigInteger::BitsAt(std::int32_t offset) const {
  const auto limb = static_cast<std::size_t>(offset / 64);
  const int rest = offset % 64;
  const std::uint64_t low = limb < size_ ? limbs_[limb] : 0;
  const std::uint64_t high = limb + 1 < size_ ? limbs_[limb + 1] : 0;
  // Offset 70 joins limb 1 shifted right by 6 with limb 2 shifted left by 58. A zero rest stands
  // apart because shifting by 64 is undefined.
  return rest == 0 ? low : (low >> rest) | (high << (64 - rest));
}

void BigInteger::KeepLowBits(std::int32_t bits) {
  const auto limbs = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  if (limbs >= size_) return;
  size_ = limbs + 1;
  limbs_[limbs] &= (std::uint64_t{1} << rest) - 1;
  Trim();
}

void BigInteger::Add(const BigInteger& other) {
  while (size_ < other.size_) Append(0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < size_ && (i < other.size_ || carry != 0); ++i) {
    const U128 sum = U128{limbs_[i]} + (i < other.size_ ? other.limbs_[i] : 0) + carry;
    limbs_[i] = extended::Low(sum);
    carry = extended::High(sum);
  }
  if (carry != 0) Append(carry);
}

// Leaves the absolute difference: the comparison picks which operand is the minuend, so the last
// borrow is zero.
void BigInteger::SubtractEitherWay(const BigInteger& other) {
  const bool below = Compare(*this, other) < 0;
  const std::size_t own_size = size_;
  const std::size_t size = below ? other.size_ : own_size;
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint64_t own = i < own_size ? limbs_[i] : 0;
    const std::uint64_t others = i < other.size_ ? other.limbs_[i] : 0;
    const U128 difference = below ? U128{others} - own - borrow : U128{own} - others - borrow;
    limbs_[i] = extended::Low(difference);
    borrow = extended::High(difference) & 1;  // all ones after a borrow
  }
  size_ = size;
  Trim();
}

std::int32_t BigInteger::BitLength() const {
  if (size_ == 0) return 0;
  return static_cast<std::int32_t>(64 * size_) - __builtin_clzll(limbs_[size_ - 1]);
}

int BigInteger::CompareWithPowerOfTwo(std::int32_t exponent) const {
  const std::int32_t length = BitLength();
  // 2^exponent has exponent + 1 bits. At equal length the top bits agree, so any other set bit
  // makes this number larger. The exponent must not be negative, or zero would reach the limb
  // reads below.
  if (length != exponent + 1) return length < exponent + 1 ? -1 : 1;
  for (std::size_t i = 0; i + 1 < size_; ++i) {
    if (limbs_[i] != 0) return 1;
  }
  return (limbs_[size_ - 1] & (limbs_[size_ - 1] - 1)) != 0 ? 1 : 0;
}

int Compare(const BigInteger& a, const BigInteger& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (std::size_t i = a.size_; i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace kalvrin::decimal
