#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "kalvrin/kalvrin.h"
#include "kalvrin/text.h"

namespace {

// Text is UTF-8 from end to end: a literal keeps every character, whatever the script, and a
// constant with any character compiles.
constexpr TString kConstant = "résultat — ≤ 数 Вершина №1 √";
static_assert(kConstant.view() == "résultat — ≤ 数 Вершина №1 √");

TEST(TString, JoinsAreCutAtTheCapacityOnACharacterBoundary) {
  const TString half = TString::FromUtf8(std::string(600, 'a'));
  EXPECT_EQ((half + half).size(), TString::kCapacity);
  // A character of three bytes that would not fit whole is left out whole.
  const TString almost = TString::FromUtf8(std::string(TString::kCapacity - 2, 'a'));
  EXPECT_EQ((almost + "—").view(), almost.view());
  EXPECT_EQ((almost + "é").size(), TString::kCapacity);
}

// What a checker hands to QUIT: the forms must all convert, each by the right constructor.
TString Comment(const TString& t) {
  return t;
}

TEST(TString, TextKnownOnlyAtRunTime) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "ответ %d", 42);
  EXPECT_EQ(Comment(buffer).view(), "ответ 42");  // up to its NUL
  for (const bool less : {true, false}) {
    // Both literals are arrays of the same size, so the choice is an array too.
    EXPECT_EQ(Comment(less ? "меньше" : "больше"), less ? TString("меньше") : TString("больше"));
    // Of different sizes, it is a pointer.
    EXPECT_EQ(Comment(less ? "мало" : "много"), less ? TString("мало") : TString("много"));
  }
  const char* pointer = buffer;
  EXPECT_EQ(Comment(pointer), Comment(buffer));
  const std::string text = "Ёлка 数";
  EXPECT_EQ(TString::FromUtf8(text).view(), text);
}

// A file's bytes as text, in each form: code page 866 shows each byte as its character (control
// bytes stay themselves, so that the native report gives them back unchanged); UTF-8 keeps
// every character and shows each byte that is none, and each control character, as \xNN.
TEST(TString, BytesFromAFile) {
  const struct {
    std::string bytes;
    std::string cp866;
    std::string utf8;
  } cases[] = {
      {"abc", "abc", "abc"},
      {"\x8e\xa1\xab\xae\xac", "Облом", "\\x8E\\xA1\\xAB\\xAE\\xAC"},
      {"Облом", "╨Ю╨▒╨╗╨╛╨╝", "Облом"},
      {"¯\\_(ツ)_/¯", "┬п\\_(уГД)_/┬п", "¯\\_(ツ)_/¯"},
      {"\x01\x1b[2J\x7f", "\x01\x1b[2J\x7f", "\\x01\\x1B[2J\\x7F"},
      {"\xC2\x85", "┬Е", "\\xC2\\x85"},                  // U+0085, a control character
      {"\xD0", "╨", "\\xD0"},                            // cut at the end
      {"\xE2\x88\x9A\xE2\x88", "тИЪтИ", "√\\xE2\\x88"},  // √, then a sequence cut short
      {"\xC0\xAF", "└п", "\\xC0\\xAF"},                  // overlong
      {"\xED\xA0\x80", "эаА", "\\xED\\xA0\\x80"},        // a surrogate
      {std::string("a\0b", 3), std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    kalvrin::text_form.utf8 = false;
    EXPECT_EQ(TString::FromBytes(c.bytes).view(), c.cp866);
    kalvrin::text_form.utf8 = true;
    EXPECT_EQ(TString::FromBytes(c.bytes).view(), c.utf8);
  }
  kalvrin::text_form.utf8 = false;
}

// The native report's bytes: a file's code page 866 comes back exactly, a character that the
// code page lacks and a malformed sequence become "?", and the text is cut at 255 characters.
TEST(TString, CodePage866OfTheNativeReport) {
  char bytes[TString::kMaxLength];
  std::string every_byte;
  for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
  EXPECT_EQ(kalvrin::CodePage866Of(TString::FromBytes(every_byte), bytes), every_byte);
  const struct {
    std::string utf8;
    std::string cp866;
  } cases[] = {
      {"Облом Ёё ok", "\x8e\xa1\xab\xae\xac \xf0\xf1 ok"},
      {"a\u2014b", "a?b"},
      {"\U0001F600", "?"},
      {"\xD0x", "?x"},
      {"\x80\xBF", "??"},
      {"\xF4\x90\x80\x80", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kalvrin::CodePage866Of(TString::FromUtf8(c.utf8), bytes), c.cp866);
  }
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  EXPECT_EQ(kalvrin::CodePage866Of(TString::FromUtf8(cyrillic), bytes), std::string(255, '\xa6'));
}

TEST(Format, ValuesInOneCall) {
  const REAL third = REAL(1) / REAL(3);
  const TString name = "k";
  const struct {
    TString made;
    std::string text;
  } cases[] = {
      {Format("expected {}, found {}", 18, -19), "expected 18, found -19"},
      {Format("{} of {}", std::uint64_t{18446744073709551615u}, INT64_MIN),
       "18446744073709551615 of -9223372036854775808"},
      {Format("{:.3} {} {}", third, REAL(0.5L), REAL(1e-5L)), "0.333 0.5 0.00001"},
      {Format("{}: {} '{}' {}", name, "≤ 数", 'x', true), "k: ≤ 数 'x' true"},
      {Format("{{}} {}", std::string("s")), "{} s"},
      {Format("{} and {}", 1), "1 and {}"},  // a placeholder without a value stays
      {Format("{:x} {", 1), "{:x} {"},       // and so does one that is no placeholder
      {Format("none", 1, 2), "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.made.view(), c.text);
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
