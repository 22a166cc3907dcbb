// The blank scan of the generic platform, eight bytes at a time, which a build for x86-64 or
// AArch64 never runs: each byte of a word must be judged by itself, whatever its neighbours are.
#include "kalvrin/platform/arch/words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kalvrin::platform::SmallSet;
using kalvrin::platform::words::SkipWords;

constexpr SmallSet kBlanks{{' ', '\t', '\r', '\n'}};

std::size_t Skipped(const SmallSet& set, const std::string& bytes) {
  const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
  return static_cast<std::size_t>(SkipWords(set, from, from + bytes.size()) - from);
}

// Every byte value, at every place of a word, after runs of blanks: a word that holds it is
// where the scan stops, unless it is a blank.
TEST(Words, StopAtTheWordThatHoldsAnyOtherByte) {
  const std::string run = " \t\r\n \t\r\n \t\r\n \t\r\n";
  for (unsigned byte = 0; byte < 256; ++byte) {
    const bool blank = byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
    for (std::size_t place = 0; place < 8; ++place) {
      std::string bytes = run + std::string(16, ' ');
      bytes[16 + place] = static_cast<char>(byte);
      SCOPED_TRACE(testing::Message() << byte << " at " << place);
      EXPECT_EQ(Skipped(kBlanks, bytes), blank ? 32u : 16u);
    }
  }
}

// Neighbours a subtraction would confuse: a byte one above a member, right after that member.
TEST(Words, JudgeEachByteApartFromItsNeighbours) {
  EXPECT_EQ(Skipped(kBlanks, std::string("        \x20\x21      ", 16)), 8u);
  EXPECT_EQ(Skipped(kBlanks, std::string("        \x0a\x0b      ", 16)), 8u);
  EXPECT_EQ(Skipped(SmallSet{{0, 0, 0, 0}}, std::string("\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0", 16)),
            8u);
  EXPECT_EQ(Skipped(SmallSet{{0xFF, 0xFF, 0xFF, 0xFF}}, std::string(8, '\xff') + "\xff\xfe"), 8u);
}

// Bytes too few for a word are left to the caller.
TEST(Words, LeaveTheLastBytesThatFillNoWord) {
  EXPECT_EQ(Skipped(kBlanks, std::string(7, ' ')), 0u);
  EXPECT_EQ(Skipped(kBlanks, std::string(23, ' ')), 16u);
}

}  // namespace
