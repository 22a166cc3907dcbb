/*
 * Each number is a row of 64-bit limbs, least significant first, of which only the first size_
 * count. Carries, borrows and remainders pass from limb to limb in 128-bit steps. Comparisons and
 * bit lengths trust that the top limb is not zero, so operations that may leave zeros there end
 * with Trim. Growing exposes limbs with stale contents, which must be written before they are
 * read.
 */
#include "kalvrin/decimal/big_integer.h"

#include <algorithm>
#include <cstdlib>

#include "kalvrin/decimal/internal.h"
#include "kalvrin/platform/arch.h"

namespace kalvrin::decimal {

void BigInteger::Append(std::uint64_t limb) {
  Grow(size_ + 1);
  limbs_[size_ - 1] = limb;
}

// The factor must not be 0, since nothing is trimmed here. The 128-bit step cannot overflow: (2^64
// - 1)^2 plus a carry below 2^64 stays below 2^128.
void BigInteger::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
  U128 carry = addend;
  for (std::size_t i = 0; i < size_; ++i) {
    const U128 t = U128{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint64_t>(t);
    carry = t >> 64;
  }
  if (carry != 0) Append(static_cast<std::uint64_t>(carry));
}

// For n = 60 this multiplies twice by 5^27 and once by 5^6.
void BigInteger::MultiplyByPowerOfFive(std::int32_t n) {
  constexpr auto kLargest = static_cast<std::int32_t>(kSmallPowersOfFive.size() - 1);
  for (; n >= kLargest; n -= kLargest) MultiplyAdd(kSmallPowersOfFive[kLargest], 0);
  if (n > 0) MultiplyAdd(kSmallPowersOfFive[static_cast<std::size_t>(n)], 0);
}

void BigInteger::ShiftLeft(std::int32_t bits) {
  if (size_ == 0 || bits == 0) return;
  const auto limbs = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  const std::size_t old_size = size_;
  Grow(old_size + limbs + 1);
  // From the top down, so that every limb is moved before it is overwritten.
  if (rest == 0) {
    limbs_[old_size + limbs] = 0;
    for (std::size_t i = old_size; i-- > 0;) limbs_[i + limbs] = limbs_[i];
  } else {
    limbs_[old_size + limbs] = limbs_[old_size - 1] >> (64 - rest);
    for (std::size_t i = old_size - 1; i > 0; --i) {
      limbs_[i + limbs] = limbs_[i] << rest | limbs_[i - 1] >> (64 - rest);
    }
    limbs_[limbs] = limbs_[0] << rest;
  }
  std::fill(limbs_, limbs_ + limbs, std::uint64_t{0});
  Trim();
}

// The remainder carried down is below the divisor, so each partial quotient fits one limb.
std::uint64_t BigInteger::DivideBy(std::uint64_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = size_; i-- > 0;) {
    const platform::Division d = platform::DivideWide(remainder, limbs_[i], divisor);
    limbs_[i] = d.quotient;
    remainder = d.remainder;
  }
  Trim();
  return remainder;
}

// Limbs past the top read as zero, so the offset may lie beyond the number.
std::uint64_t BigInteger::BitsAt(std::int32_t offset) const {
  const auto limb = static_cast<std::size_t>(offset / 64);
  const int rest = offset % 64;
  const std::uint64_t low = limb < size_ ? limbs_[limb] : 0;
  const std::uint64_t high = limb + 1 < size_ ? limbs_[limb + 1] : 0;
  return rest == 0 ? low : (low >> rest) | (high << (64 - rest));
}

void BigInteger::KeepLowBits(std::int32_t bits) {
  const auto limbs = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  if (limbs >= size_) return;
  size_ = limbs + 1;
  // When bits is a multiple of 64 the mask is 0: for 64, limb 1 is cleared and Trim leaves limb 0
  // alone.
  limbs_[limbs] &= (std::uint64_t{1} << rest) - 1;
  Trim();
}

void BigInteger::Add(const BigInteger& other) {
  const std::size_t own_size = size_;
  if (own_size < other.size_) {
    Grow(other.size_);
    std::fill(limbs_ + own_size, limbs_ + size_, std::uint64_t{0});
  }
  std::uint64_t carry = 0;
  std::size_t i = 0;
  for (; i < other.size_; ++i) {
    const U128 sum = U128{limbs_[i]} + other.limbs_[i] + carry;
    limbs_[i] = extended::Low(sum);
    carry = extended::High(sum);
  }
  // An increment gives 0 only when the limb was all ones, so the carry stops at the first other
  // limb.
  for (; carry != 0 && i < size_; ++i) carry = ++limbs_[i] == 0 ? 1 : 0;
  if (carry != 0) Append(carry);
}

void BigInteger::SubtractEitherWay(const BigInteger& other) {
  const bool below = Compare(*this, other) < 0;
  const BigInteger& larger = below ? other : *this;
  const BigInteger& smaller = below ? *this : other;
  // Each limb is read before the same limb of this is written, whichever of the two this is.
  const std::size_t smaller_size = smaller.size_, size = larger.size_;
  std::uint64_t borrow = 0;
  std::size_t i = 0;
  for (; i < smaller_size; ++i) {
    const U128 difference = U128{larger.limbs_[i]} - smaller.limbs_[i] - borrow;
    limbs_[i] = extended::Low(difference);
    borrow = extended::High(difference) & 1;  // all ones after a borrow
  }
  for (; i < size; ++i) {
    const std::uint64_t limb = larger.limbs_[i];
    limbs_[i] = limb - borrow;
    borrow = borrow != 0 && limb == 0 ? 1 : 0;
  }
  // Taking the smaller from the larger leaves no final borrow. The size needs no Grow, being that
  // of an existing number.
  size_ = size;
  Trim();
}

std::int32_t BigInteger::BitLength() const {
  if (size_ == 0) return 0;
  return static_cast<std::int32_t>(64 * size_) - __builtin_clzll(limbs_[size_ - 1]);
}

// The exponent must be at least 0, so that zero is settled by its length. With exponent 3, 12 also
// has 4 bits, but 12 & 11 is 8, so it is above; 8 & 7 is 0, so 8 is equal.
int BigInteger::CompareWithPowerOfTwo(std::int32_t exponent) const {
  const std::int32_t length = BitLength();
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
