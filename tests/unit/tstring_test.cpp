#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "kalvrin/kalvrin.h"

namespace {

TEST(TString, LiteralsAreStoredInCodePage866) {
  const TString text = "Облом Ёё ok";
  EXPECT_EQ(text.view(), "\x8e\xa1\xab\xae\xac \xf0\xf1 ok");
}

TEST(TString, EveryJoinIsCutAt255) {
  const TString half = TString::FromBytes(std::string(200, 'a'));
  const TString joined = half + " (" + half + ")";
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined.view(), std::string(200, 'a') + " (" + std::string(53, 'a'));
  EXPECT_EQ(TString::FromBytes(std::string(300, 'b')).size(), 255u);
}

// A constant is converted at compile time, where a character that code page 866 lacks would be
// an error rather than a "?".
constexpr TString kConstant = "Вершина №1 √";
static_assert(kConstant.view() == "\x82\xa5\xe0\xe8\xa8\xad\xa0 \xfc\x31 \xfb");

// What a checker hands to QUIT: the forms must all convert, each by the right constructor.
TString Comment(const TString& t) {
  return t;
}

TEST(TString, TextKnownOnlyAtRunTime) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "ответ %d", 42);
  EXPECT_EQ(Comment(buffer).view(), "\xae\xe2\xa2\xa5\xe2 42");  // up to its NUL
  for (const bool less : {true, false}) {
    // Both literals are arrays of the same size, so the choice is an array too.
    EXPECT_EQ(Comment(less ? "меньше" : "больше"), less ? TString("меньше") : TString("больше"));
    // Of different sizes, it is a pointer.
    EXPECT_EQ(Comment(less ? "мало" : "много"), less ? TString("мало") : TString("много"));
  }
  const char* pointer = buffer;
  EXPECT_EQ(Comment(pointer), Comment(buffer));
  const std::string text = "Ёлка";
  EXPECT_EQ(TString::FromUtf8(text), TString("Ёлка"));
}

TEST(TString, RunTimeTextThatCodePage866LacksBecomesAQuestionMark) {
  const struct {
    std::string utf8;
    std::string cp866;
  } cases[] = {
      {"a\u2014b", "a?b"},                // a character of three bytes outside the table
      {"\U0001F600", "?"},                // four bytes
      {"\xD0", "?"},                      // cut at the end
      {"\xD0x", "?x"},                    // cut before another character
      {"\x80\xBF", "??"},                 // stray continuation bytes
      {"\xC0\xAF", "?"},                  // overlong
      {"\xE0\x80\xAF", "?"},              // overlong, three bytes
      {"\xED\xA0\x80", "?"},              // a surrogate
      {"\xF4\x90\x80\x80", "?"},          // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", "?????"},  // no such lead byte
      {"\xE2\x88\x9A\xE2\x88", "\xfb?"},  // √, then a sequence cut short
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // a string_view's NUL is a character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    EXPECT_EQ(TString::FromUtf8(c.utf8).view(), c.cp866);
  }
}

TEST(TString, RunTimeTextIsCutAt255) {
  const std::string long_text(300, 'x');
  EXPECT_EQ(TString::FromUtf8(long_text).size(), 255u);
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  EXPECT_EQ(TString::FromUtf8(cyrillic).view(), std::string(255, '\xa6'));
}

TEST(IntegerText, LimitsAndSigns) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
      {INT64_MIN + 1, "-9223372036854775807"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerText(c.value).view(), c.text);
  EXPECT_EQ(("Точка " + IntegerText(-3) + " вне отрезка").view(),
            TString("Точка -3 вне отрезка").view());
}

TEST(RealText, ExactlyRoundedTiesToEven) {
  const struct {
    REAL value;
    std::uint32_t digits;
    const char* text;
  } cases[] = {
      {2.5L, 0, "2"},  // a tie, to the even digit
      {3.5L, 0, "4"},
      {0.125L, 2, "0.12"},
      {0.375L, 2, "0.38"},
      {1.5L, 3, "1.500"},
      {-1.5L, 1, "-1.5"},
      {-0.0L, 2, "-0.00"},
      {-0.001L, 2, "-0.00"},
      {1e-5L, 5, "0.00001"},
      {0.1L, 25, "0.1000000000000000000013553"},  // the REAL nearest to 0.1, not 0.1 itself
      {REAL(1) / REAL(3), 20, "0.33333333333333333334"},
      {9223372036854775807, 0, "9223372036854775807"},
      {REAL::FromBits(false, 0, 1), 3, "0.000"},  // the smallest subnormal value
  };
  for (const auto& c : cases) EXPECT_EQ(RealText(c.value, c.digits).view(), c.text);
}

TEST(RealText, IsCutAt255) {
  const TString huge = RealText(1e4932L, 2);  // 4933 digits before the point
  EXPECT_EQ(huge.size(), 255u);
  EXPECT_EQ(huge.view().substr(0, 6), "100000");
  EXPECT_EQ(RealText(1, 1000).view(), "1." + std::string(253, '0'));
  EXPECT_EQ(("x = " + RealText(0.5L, 1)).view(), "x = 0.5");
}

}  // namespace
