// The exact reading mode of input validators: layouts and inputs, each valid or refused at its
// line, column and value's name; the values, the buffer's seams, and the declared arguments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "kalvrin/validator.h"

// The validator that the library's modes call; these tests drive the stream themselves.
void Validate(kalvrin::ExactStream& /*in*/) {}

namespace {

using kalvrin::ArgumentList;
using kalvrin::CallFault;
using kalvrin::DecimalForm;
using kalvrin::ExactStream;
using kalvrin::Refusal;

using Layout = std::function<void(ExactStream&)>;

// Used together as bounds, these two leave no integer for the range check to refuse, so a refusal
// under them comes from the limits of 64 bits or from the text's form.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// One value on a line of its own.
Layout Alone(std::function<void(ExactStream&)> read) {
  // `read` is copied into the layout, which outlives this call. The value comes first, so a fault
  // in it is reported under its name; a stray byte after it is left for ReadEndOfLine, which names
  // nothing. ReadEnd then refuses whatever follows the line feed.
  return [read](ExactStream& in) {
    read(in);
    in.ReadEndOfLine();
    in.ReadEnd();
  };
}

Layout Integer(std::int64_t low, std::int64_t high) {
  return Alone([=](ExactStream& in) { in.ReadInteger("a", low, high); });
}

Layout Decimal(DecimalForm form) {
  return Alone([=](ExactStream& in) { in.ReadDecimal("x", form); });
}

// Only the two integers have names, so a bad separator is refused with an empty name. In "1  2"
// the first space is accepted and the second is refused at column 3 as a bad "b", not as a bad
// separator.
const Layout kPair = [](ExactStream& in) {
  in.ReadInteger("a", 0, 9);
  in.ReadSpace();
  in.ReadInteger("b", 0, 9);
  in.ReadEndOfLine();
  in.ReadEnd();
};

// "m n" with m <= n: a check of the validator's own.
const Layout kOrdered = [](ExactStream& in) {
  const std::int64_t m = in.ReadInteger("m", 1, 10);
  in.ReadSpace();
  const std::int64_t n = in.ReadInteger("n", 1, 10);
  // The check comes right after `n` is read because its refusal takes the position of the last
  // value read: "5 3" is refused at column 3. After a further read the position would no longer be
  // that of `n`.
  in.Check(m <= n, "n", "must not be below m");
  in.ReadEndOfLine();
};

// Integers, one to a line, up to the end of the file; a line may hold a second, after a space.
const Layout kList = [](ExactStream& in) {
  // AtEnd is asked before each line, so an empty file is a valid list of no lines, while a line
  // once begun must be complete.
  while (!in.AtEnd()) {
    in.ReadInteger("a", 0, 9);
    // Next only looks, so the space must still be read by ReadSpace. For "1 \n" the space at
    // column 2 is taken and "b" is refused at column 3; for "2\t3" Next is false and ReadEndOfLine
    // refuses the tab without a name.
    if (in.Next(' ')) {
      in.ReadSpace();
      in.ReadInteger("b", 0, 9);
    }
    in.ReadEndOfLine();
  }
};

const CharSet kLowercase = CharSet::Range('a', 'z');
// Control bytes lie outside this set, so a carriage return within a line is refused at its own
// column instead of becoming part of the text.
const CharSet kPrintable = CharSet::Range(' ', '~');

// One row of the layout table. The shorter constructor leaves `line` at 0, which marks the input
// as valid; the longer one gives the position and name that the refusal must carry. Lines and
// columns count from 1, so 0 cannot be a real position.
struct Case {
  // A valid input.
  Case(const char* w, Layout l, std::string i)
      : what(w), layout(std::move(l)), input(std::move(i)) {}
  // An input refused at `l`ine and `c`olumn, naming the value `n`.
  Case(const char* w, Layout l, std::string i, std::uint64_t at_line, std::uint64_t at_column,
       std::string n)
      : what(w),
        layout(std::move(l)),
        input(std::move(i)),
        line(at_line),
        column(at_column),
        name(std::move(n)) {}

  const char* what;
  Layout layout;
  std::string input;
  std::uint64_t line = 0;  // 0 for a valid input
  std::uint64_t column = 0;
  // Empty when the refusal is at a separator or at the end of the input, which belong to no named
  // value.
  std::string name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing row would be shown as the raw bytes of the object.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// Runs a layout over a text held in memory. nullopt means that the layout returned, not that the
// whole input was read: kOrdered, for one, does not ask for the end. Only Refusal is caught, so a
// CallFault from a badly declared form escapes and fails the test.
std::optional<Refusal> RefusalOf(const Layout& layout, const std::string& input) {
  ExactStream in;
  in.OpenText(input);
  try {
    layout(in);
  } catch (const Refusal& refusal) {
    return refusal;
  }
  return std::nullopt;
}

class ExactLayouts : public testing::TestWithParam<Case> {};

TEST_P(ExactLayouts, AreValidOrRefusedWhereTheyBreak) {
  const Case& c = GetParam();
  const std::optional<Refusal> refusal = RefusalOf(c.layout, c.input);
  if (c.line == 0) {
    // The message is evaluated only when the expectation fails, that is, when there is a refusal
    // to dereference.
    EXPECT_FALSE(refusal) << refusal->message;
    return;
  }
  // An assertion that stops the test, since the expectations below dereference the refusal.
  ASSERT_TRUE(refusal) << "accepted";
  EXPECT_EQ(refusal->line, c.line) << refusal->message;
  EXPECT_EQ(refusal->column, c.column) << refusal->message;
  EXPECT_EQ(refusal->name, c.name) << refusal->message;
}

// No minimum of fraction digits is given, so "1" is as good as "0.5". Both bounds belong to the
// range: "-1.000" is valid.
const DecimalForm kUpToThree{.low = "-1", .high = "1", .max_fraction_digits = 3};
// Equal minimum and maximum demand exactly two digits, so that "3" and "3.1" are refused although
// both are in the range.
const DecimalForm kExactlyTwo{
    .low = "0", .high = "100", .min_fraction_digits = 2, .max_fraction_digits = 2};
// The bounds are texts and may have exponents themselves. "1.000001e6" has the six fraction digits
// allowed, so it is the range that refuses it: its value is 1000001.
const DecimalForm kScientific{
    .low = "-1e6", .high = "1E6", .max_fraction_digits = 6, .exponent = true};
const DecimalForm kTenth{.low = "0", .high = "0.1", .max_fraction_digits = 40};

// A malformed or out-of-range number is refused at its first byte, while a byte outside a token's
// or line's set is refused where it stands: "1x" at column 1, "abX" at column 3. The input with
// byte 0 needs its explicit length, or the string would end there. The literal with byte 26 is
// split in two because a hexadecimal escape would take the following "2" as a digit of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactLayouts,
    testing::Values(
        // Integers: "0" or no leading zero, never "+" or "-0", 64 bits, the range.
        Case{"zero", Integer(-5, 5), "0\n"}, Case{"lowest of the range", Integer(-5, 5), "-5\n"},
        Case{"above the range", Integer(-5, 5), "6\n", 1, 1, "a"},
        Case{"below the range", Integer(-5, 5), "-6\n", 1, 1, "a"},
        Case{"negative zero", Integer(-5, 5), "-0\n", 1, 1, "a"},
        Case{"plus sign", Integer(-5, 5), "+1\n", 1, 1, "a"},
        Case{"leading zero", Integer(-5, 5), "01\n", 1, 1, "a"},
        Case{"two zeros", Integer(-5, 5), "00\n", 1, 1, "a"},
        Case{"sign alone", Integer(-5, 5), "-\n", 1, 1, "a"},
        Case{"missing", Integer(-5, 5), "\n", 1, 1, "a"},
        Case{"letter after the digits", Integer(-5, 5), "1x\n", 1, 1, "a"},
        Case{"byte 0 after the digits", Integer(-5, 5), std::string("1\0\n", 3), 1, 2, ""},
        Case{"largest 64-bit", Integer(kLowest, kHighest), "9223372036854775807\n"},
        Case{"lowest 64-bit", Integer(kLowest, kHighest), "-9223372036854775808\n"},
        Case{"beyond 64 bits", Integer(kLowest, kHighest), "9223372036854775808\n", 1, 1, "a"},
        Case{"below 64 bits", Integer(kLowest, kHighest), "-9223372036854775809\n", 1, 1, "a"},
        Case{"twenty digits", Integer(kLowest, kHighest), "12345678901234567890\n", 1, 1, "a"},
        // Separators: one space, one line feed, the end, where the layout puts them.
        Case{"pair", kPair, "1 2\n"}, Case{"two spaces", kPair, "1  2\n", 1, 3, "b"},
        Case{"tab", kPair, "1\t2\n", 1, 2, ""}, Case{"leading space", kPair, " 1 2\n", 1, 1, "a"},
        Case{"space at the line's end", kPair, "1 2 \n", 1, 4, ""},
        Case{"carriage return", kPair, "1 2\r\n", 1, 4, ""},
        Case{"no last line feed", kPair, "1 2", 1, 4, ""},
        Case{"empty line after the last", kPair, "1 2\n\n", 2, 1, ""},
        Case{"line after the last", kPair, "1 2\n3 4\n", 2, 1, ""},
        Case{"byte 26 after the last", kPair, "1 2\n\x1a", 2, 1, ""},
        Case{"byte 26 for a space", kPair,
             "1\x1a"
             "2\n",
             1, 2, ""},
        Case{"empty input", kPair, "", 1, 1, "a"},
        // Decimals: the form's digits after the point, no lone point, an exponent or none.
        Case{"decimal", Decimal(kUpToThree), "0.5\n"},
        Case{"decimal without a point", Decimal(kUpToThree), "1\n"},
        Case{"decimal at the range's end", Decimal(kUpToThree), "-1.000\n"},
        Case{"decimal above the range", Decimal(kUpToThree), "1.001\n", 1, 1, "x"},
        Case{"fourth digit", Decimal(kUpToThree), "0.0001\n", 1, 1, "x"},
        Case{"point first", Decimal(kUpToThree), ".5\n", 1, 1, "x"},
        Case{"point last", Decimal(kUpToThree), "5.\n", 1, 1, "x"},
        Case{"negative zero decimal", Decimal(kUpToThree), "-0.0\n", 1, 1, "x"},
        Case{"leading zero decimal", Decimal(kUpToThree), "00.5\n", 1, 1, "x"},
        Case{"plus sign decimal", Decimal(kUpToThree), "+0.5\n", 1, 1, "x"},
        Case{"exponent not in the form", Decimal(kUpToThree), "1e0\n", 1, 1, "x"},
        Case{"exactly two digits", Decimal(kExactlyTwo), "3.14\n"},
        Case{"one digit of two", Decimal(kExactlyTwo), "3.1\n", 1, 1, "x"},
        Case{"no point of two digits", Decimal(kExactlyTwo), "3\n", 1, 1, "x"},
        Case{"exponent", Decimal(kScientific), "1e6\n"},
        Case{"negative exponent", Decimal(kScientific), "-1.5E-3\n"},
        Case{"exponent beyond the range", Decimal(kScientific), "1.000001e6\n", 1, 1, "x"},
        Case{"plus in the exponent", Decimal(kScientific), "1e+3\n", 1, 1, "x"},
        Case{"leading zero in the exponent", Decimal(kScientific), "1e03\n", 1, 1, "x"},
        Case{"exact bound", Decimal(kTenth), "0.1000000000000000000000000000000\n"},
        // Rounds to the REAL of 0.1, but lies above it: the range is decided exactly.
        Case{"just above a bound", Decimal(kTenth), "0.1000000000000000000000000000001\n", 1, 1,
             "x"},
        // Tokens and lines.
        Case{"token", Alone([](ExactStream& in) { in.ReadToken("s", kLowercase, 1, 5); }),
             "abcde\n"},
        Case{"token too long", Alone([](ExactStream& in) { in.ReadToken("s", kLowercase, 1, 5); }),
             "abcdef\n", 1, 1, "s"},
        Case{"token empty", Alone([](ExactStream& in) { in.ReadToken("s", kLowercase, 1, 5); }),
             "\n", 1, 1, "s"},
        Case{"byte outside the token's set",
             Alone([](ExactStream& in) { in.ReadToken("s", kLowercase, 1, 5); }), "abX\n", 1, 3,
             "s"},
        Case{"line", [](ExactStream& in) { in.ReadLine("l", kPrintable, 0, 10); }, "two words\n"},
        Case{"empty line", [](ExactStream& in) { in.ReadLine("l", kPrintable, 0, 10); }, "\n"},
        Case{"line too long", [](ExactStream& in) { in.ReadLine("l", kPrintable, 0, 10); },
             "eleven byte\n", 1, 1, "l"},
        Case{"carriage return in a line",
             [](ExactStream& in) { in.ReadLine("l", kPrintable, 0, 10); }, "a\rb\n", 1, 2, "l"},
        Case{"line without its line feed",
             [](ExactStream& in) { in.ReadLine("l", kPrintable, 0, 10); }, "abc", 1, 4, "l"},
        // What comes next, asked without reading it.
        Case{"list", kList, "1\n2 3\n4\n"}, Case{"empty list", kList, ""},
        Case{"list with a tab", kList, "1\n2\t3\n", 2, 2, ""},
        Case{"list with a lone space", kList, "1 \n", 1, 3, "b"},
        // The validator's own check, at the last value read.
        Case{"ordered", kOrdered, "3 5\n"}, Case{"not ordered", kOrdered, "5 3\n", 1, 3, "n"}));

// The whole message is compared, so any change of wording must be made here too. Each input must
// be one that its layout refuses, because the result is dereferenced at once.
TEST(ExactRefusals, SayWhatWasExpectedAndFoundWhere) {
  EXPECT_EQ(RefusalOf(Decimal(kUpToThree), "1.0001\n")->message,
            "x: expected a decimal from -1 to 1 with at most 3 digits after the point, found "
            "\"1.0001\" (line 1, column 1)");
  // A refusal without a name has no "name: " in front, and the byte found is shown as an escape.
  EXPECT_EQ(RefusalOf(kPair, "1\t2\n")->message,
            "expected a space, found \"\\t\" (line 1, column 2)");
  // The end of the file has a position as well: one past the last byte, here column 4 after three
  // bytes.
  EXPECT_EQ(RefusalOf(kPair, "1 2")->message,
            "expected a line feed, found the end of the file (line 1, column 4)");
  EXPECT_EQ(RefusalOf(Integer(1, 10), "0\n")->message,
            "a: expected an integer from 1 to 10, found \"0\" (line 1, column 1)");
  // For the validator's own check its text stands in place of the "expected ..., found ..."
  // wording.
  EXPECT_EQ(RefusalOf(kOrdered, "5 3\n")->message, "n: must not be below m (line 1, column 3)");
}

// Each value is the library's own conversion of its text: the nearest REAL, ties to even.
TEST(ExactValues, AreTheLibrarysConversions) {
  for (const char* text : {"0.1", "-999999.999999", "1e-300", "123456.5", "-0.000001"}) {
    ExactStream in;
    in.OpenText(text);
    // The texts have no line feed: a number may end where the input does. The range and the six
    // fraction digits admit all five texts, including "1e-300", which has no fraction digits at
    // all.
    const REAL read = in.ReadDecimal(
        "x", {.low = "-1e6", .high = "1e6", .max_fraction_digits = 6, .exponent = true});
    REAL expected;
    std::int16_t code;
    ParseReal(text, expected, code);
    ASSERT_EQ(code, 0);
    // The three parts are compared separately, so a difference in the last bit of the significand
    // is enough to fail, and the failure shows which part differs.
    EXPECT_EQ(read.biased_exponent(), expected.biased_exponent()) << text;
    EXPECT_EQ(read.significand(), expected.significand()) << text;
    EXPECT_EQ(read.negative(), expected.negative()) << text;
  }
  ExactStream in;
  in.OpenText("-9223372036854775808 42");
  // The lowest value has no positive counterpart in 64 bits: 9223372036854775808 is one above
  // kHighest. A reader that built the magnitude as a signed number and then negated it would
  // overflow here.
  EXPECT_EQ(in.ReadInteger("a", kLowest, kHighest), kLowest);
  in.ReadSpace();
  EXPECT_EQ(in.ReadInteger("b", 0, 100), 42);
}

TEST(ExactForms, WithABoundThatIsNoNumberAreTheValidatorsFault) {
  ExactStream in;
  in.OpenText("1\n");
  // The bound "1e" lacks the digits of its exponent. The input "1" is a sound decimal, so the
  // fault must be reported as a CallFault and not as a Refusal, which would blame the input.
  EXPECT_THROW(in.ReadDecimal("x", {.low = "0", .high = "1e", .max_fraction_digits = 1}),
               CallFault);
}

std::string TemporaryPath(const char* name) {
  const char* directory = std::getenv("TEST_TMPDIR");
  // The variable may be unset, and a std::string must not be built from a null pointer, hence the
  // test before the conversion.
  return std::string(directory != nullptr ? directory : "/tmp") + "/exact_test_" + name;
}

// A file much longer than the buffer: numbers and lines across every seam of its loads, and a
// refusal far in it still at its line and column.
TEST(ExactFiles, ReadAcrossTheBuffersSeams) {
  const std::string path = TemporaryPath("seams");
  std::string text;
  constexpr int kLines = 100000;
  // The remainders run from one to seven digits, so the lines differ in length and the seams fall
  // at varying places in them. The product stays within int: 99999 x 7919 = 791892081.
  for (int i = 0; i < kLines; ++i) text += std::to_string(i * 7919 % 1000003) + " -7\n";
  text += std::string(300000, 'a') + "\n";
  // This is line kLines + 2, after the numbers and the one long line, and its "x" at column 3 is
  // the only fault in the file.
  text += "5 x\n";
  // Binary mode keeps each line feed a single byte on every platform, as the exact reader demands.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  // Closing flushes the text to the file, so it must come before the stream opens the same path.
  std::fclose(file);

  ExactStream in;
  int error = 0;
  ASSERT_TRUE(in.Open(path.c_str(), error));
  // Declared outside the try block, since it is compared after the refusal has been caught. It
  // needs 64 bits: a hundred thousand values of about 500000 on average make some 5e10.
  std::int64_t sum = 0;
  try {
    for (int i = 0; i < kLines; ++i) {
      sum += in.ReadInteger("v", 0, 1000002);
      in.ReadSpace();
      sum += in.ReadInteger("w", -7, -7);
      in.ReadEndOfLine();
    }
    // Equal limits demand the exact length. ReadLine also takes the line feed, so the next read
    // begins at the "5" of the last line.
    EXPECT_EQ(in.ReadLine("long", CharSet{'a'}, 300000, 300000).size(), 300000u);
    in.ReadInteger("five", 5, 5);
    in.ReadSpace();
    in.ReadInteger("last", 0, 9);
    FAIL() << "accepted";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.line, kLines + 2u) << refusal.message;
    EXPECT_EQ(refusal.column, 3u) << refusal.message;
    EXPECT_EQ(refusal.name, "last");
  }
  std::int64_t expected = 0;
  // The same formula as in the text, evaluated as ((i x 7919) mod 1000003) - 7, so each step adds
  // both numbers of a line. A digit lost or doubled at a seam would change the total.
  for (int i = 0; i < kLines; ++i) expected += i * 7919 % 1000003 - 7;
  EXPECT_EQ(sum, expected);
  std::remove(path.c_str());
}

// Arguments declared as a validator declares them, at namespace scope.
const kalvrin::IntegerArgument n_max("n_max", 1, 1000, 1000);
const kalvrin::IntegerArgument seed("seed", 0, 100);  // required
// Given by its bare name and false when absent; "small=1" is a fault.
const kalvrin::Flag small_tests("small");

using Words = std::vector<std::string_view>;

// An aggregate filled in the order of its fields. When `fault` is true the three fields after it
// are not looked at, so such rows hold mere fillers there. The words are views of string literals,
// which last as long as the program.
struct CallCase {
  const char* what;
  Words words;
  ArgumentList::Rest rest;
  bool fault;
  Words files;
  std::int64_t n_max;
  bool small;
};

void PrintTo(const CallCase& c, std::ostream* os) {
  *os << c.what;
}

class Calls : public testing::TestWithParam<CallCase> {};

TEST_P(Calls, GiveTheDeclaredArgumentsOrAreTheCallsFault) {
  const CallCase& c = GetParam();
  // The declared arguments are shared by all the rows, so what one row gave must be cleared before
  // the next is read. Otherwise an n_max of 10 could show up where the default is expected.
  ArgumentList::Reset();
  try {
    const Words files = ArgumentList::Read(c.words, c.rest);
    // Reached only when Read did not throw, so this is where a row that expected a fault fails.
    EXPECT_FALSE(c.fault) << "accepted";
    EXPECT_EQ(files, c.files);
    EXPECT_EQ(n_max(), c.n_max);
    EXPECT_EQ(small_tests(), c.small);
    // Every accepted row passes seed=3, which is why CallCase has no field for it. A new valid row
    // must do the same.
    EXPECT_EQ(seed(), 3);
  } catch (const CallFault& fault) {
    EXPECT_TRUE(c.fault) << fault.reason;
  }
}

// In this mode words after "--" are dropped unread, so even "n_max=x" does no harm there; before
// it, a word that is no declared argument is a fault.
constexpr auto kIcpc = ArgumentList::Rest::kIgnoredAfterSeparator;
// Here the words left over are the files. After "--" even "small" is a file and the flag stays
// false, but an undeclared "n_mx=3" ahead of the files is still a fault and not taken for a file
// name.
constexpr auto kPlain = ArgumentList::Rest::kFiles;

INSTANTIATE_TEST_SUITE_P(
    Table, Calls,
    testing::Values(
        CallCase{"required alone", {"seed=3"}, kIcpc, false, {}, 1000, false},
        CallCase{"all given", {"seed=3", "n_max=10", "small"}, kIcpc, false, {}, 10, true},
        // The format appends the test's args: after "--" they are not the validator's.
        CallCase{"test's args after --",
                 {"n_max=7", "seed=3", "--", "small", "n_max=x"},
                 kIcpc,
                 false,
                 {},
                 7,
                 false},
        CallCase{
            "test's args without --", {"seed=3", "submission-arg"}, kIcpc, true, {}, 1000, false},
        CallCase{"required missing", {"n_max=10"}, kIcpc, true, {}, 1000, false},
        CallCase{"below the range", {"seed=3", "n_max=0"}, kIcpc, true, {}, 1000, false},
        CallCase{"leading zero", {"seed=3", "n_max=010"}, kIcpc, true, {}, 1000, false},
        CallCase{"empty value", {"seed=3", "n_max="}, kIcpc, true, {}, 1000, false},
        CallCase{"no value", {"seed=3", "n_max"}, kIcpc, true, {}, 1000, false},
        CallCase{"flag with a value", {"seed=3", "small=1"}, kIcpc, true, {}, 1000, false},
        CallCase{"given twice", {"seed=3", "seed=3"}, kIcpc, true, {}, 1000, false},
        CallCase{"undeclared", {"seed=3", "n_mx=3"}, kIcpc, true, {}, 1000, false},
        CallCase{"files", {"seed=3", "a.in", "b.in"}, kPlain, false, {"a.in", "b.in"}, 1000, false},
        CallCase{"flag then a file", {"small", "seed=3", "f"}, kPlain, false, {"f"}, 1000, true},
        CallCase{"file named as a flag",
                 {"seed=3", "--", "small"},
                 kPlain,
                 false,
                 {"small"},
                 1000,
                 false},
        CallCase{"undeclared before the files",
                 {"seed=3", "n_mx=3", "f"},
                 kPlain,
                 true,
                 {},
                 1000,
                 false}));

}  // namespace
