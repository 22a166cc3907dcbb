// The blank scan of the generic platform: eight bytes at a time in a 64-bit word, with nothing
// but integer arithmetic, so that it works on any processor.
#pragma once

#include <cstdint>
#include <cstring>

#include "kalvrin/platform/arch.h"

namespace kalvrin::platform::words {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;

// The high bit of each byte of `word` that equals `byte`, and no other bit. Exact for every byte
// by itself: no carry passes from one byte to the next, as it would in a subtraction.
constexpr std::uint64_t Equal(std::uint64_t word, unsigned char byte) {
  const std::uint64_t differences = word ^ (kEachByte * byte);
  // A byte's high bit comes out set exactly when one of its bits is: (low 7 bits + 0x7F)
  // carries into it, or it was set already.
  const std::uint64_t nonzero = ((differences & kLowBits) + kLowBits) | differences;
  return ~nonzero & kHighBits;
}

constexpr bool AllMembers(const SmallSet& set, std::uint64_t word) {
  return (Equal(word, set.members[0]) | Equal(word, set.members[1]) | Equal(word, set.members[2]) |
          Equal(word, set.members[3])) == kHighBits;
}

// SkipVectors, with a word of eight bytes for a vector.
inline const unsigned char* SkipWords(const SmallSet& set, const unsigned char* from,
                                      const unsigned char* to) {
  for (std::uint64_t word; to - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (!AllMembers(set, word)) break;
  }
  return from;
}

}  // namespace kalvrin::platform::words
