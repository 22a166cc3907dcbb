// The token and number readers, through real streams over small temporary files. A reader that
// refuses what it finds ends the run through QUIT; the tests' protocol hands that verdict back,
// so that each refusal is one more case of a table, checked in-process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "kalvrin/text.h"
#include "tests/support/exact_real.h"
#include "tests/support/real.h"
#include "tests/support/verdict.h"

namespace {

using test_support::BitsOf;
using test_support::Nearest;
using test_support::Verdict;
using test_support::VerdictOf;

std::string S(const TString& t) {
  return std::string(t.view());
}
TString T(const std::string& s) {
  return TString::FromBytes(s);
}

const TString kUnexpectedEnd = " Неожиданный конец файла";
const TString kTooLong = " Слишком длинная строка во входном файле";
const TString kTooBig = " Слишком большое число (ожидалось целое)";

TString RefusedLongint(const std::string& token) {
  return " Вместо \"" + T(token) + "\" ожидалось дл. целое";
}
TString RefusedReal(const std::string& token) {
  return " Вместо \"" + T(token) + "\" ожидалось вещественное";
}

using Reader = std::function<void(InStream&)>;
const Reader kReadLongint = [](InStream& s) { s.ReadLongint(); };
const Reader kReadInteger = [](InStream& s) { s.ReadInteger(); };
const Reader kReadReal = [](InStream& s) { s.ReadReal(); };

// The verdict of a refusal with `message` on a stream in `mode` over the file `path`: on ouf
// the presentation error that every reader asks for, on inf and ans a checker failure that
// names the file.
Verdict Refusal(TMode mode, const std::string& path, const TString& message) {
  if (mode == _Output) return {_PE, message};
  return {_Fail, message + " (" + T(path) + ")"};
}

class Readers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/kalvrin-readers-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    for (auto& stream : streams_) stream->f.Close();
    std::filesystem::remove_all(directory_);
  }

  // A new data file of `bytes`, each under a name of its own.
  std::string WriteFile(const std::string& bytes) {
    const std::string path = directory_ + "/data" + std::to_string(files_++);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return path;
  }
  std::string MissingFile() const { return directory_ + "/missing"; }

  // A fresh stream; streams are large and live on the heap.
  InStream& Open(const std::string& path, TMode mode = _Output) {
    streams_.push_back(std::make_unique<InStream>());
    streams_.back()->init(T(path), mode);
    return *streams_.back();
  }
  InStream& OpenData(const std::string& bytes, TMode mode = _Output) {
    return Open(WriteFile(bytes), mode);
  }

  // `read` on a fresh stream over `path` in `mode` must end the run with the refusal `message`.
  void ExpectRefusalOnFile(const std::string& path, TMode mode, const Reader& read,
                           const TString& message) {
    EXPECT_EQ(VerdictOf([&] { read(Open(path, mode)); }), Refusal(mode, path, message));
  }
  void ExpectRefusal(const std::string& bytes, TMode mode, const Reader& read,
                     const TString& message) {
    ExpectRefusalOnFile(WriteFile(bytes), mode, read, message);
  }
  // `read` on `stream`, where it stands, must end the run with the refusal `message`.
  static void ExpectRefusalOn(InStream& stream, const Reader& read, const TString& message) {
    EXPECT_EQ(VerdictOf([&] { read(stream); }), Refusal(stream.mode, S(stream.name), message));
  }

 private:
  std::string directory_;
  int files_ = 0;
  std::vector<std::unique_ptr<InStream>> streams_;
};

TEST_F(Readers, BlanksOfEveryKindBetweenTokens) {
  for (const std::string data :
       {"3 4", "3\t4", "3\t\t \t4", "3\n4", "3\r\n4", "3\r\n\r\n\r\n4", "3\n\n\n\n4\n",
        "  \t\r\n3 4", "3 4 \t\r\n\r\n", "\r\n\r\n   3\r\n\r\n\t\t4\r\n\r\n", "\r3\r4\r"}) {
    SCOPED_TRACE(::testing::PrintToString(data));
    InStream& s = OpenData(data);
    EXPECT_EQ(s.ReadLongint(), 3);
    EXPECT_EQ(s.ReadLongint(), 4);
    InStream& t = OpenData(data);
    EXPECT_EQ(t.ReadInteger(), 3);
    EXPECT_EQ(t.ReadReal(), REAL(4));
    // The blank or the end that ends the last token stays current.
    const std::size_t after = data.find('4') + 1;
    if (after == data.size()) {
      EXPECT_TRUE(t.eof());
    } else {
      EXPECT_EQ(t.cur, data[after]);
    }
  }
}

TEST_F(Readers, ReadWordLeavesTheEndingCharacterCurrent) {
  InStream& s = OpenData("  ab\tc\r\n");
  EXPECT_EQ(S(s.ReadWord(Blanks, Blanks)), "ab");
  EXPECT_EQ(s.cur, '\t');
  EXPECT_EQ(S(s.ReadWord(Blanks, Blanks)), "c");
  EXPECT_EQ(s.cur, '\r');
  ExpectRefusalOn(
      s, [](InStream& t) { t.ReadWord(Blanks, Blanks); }, kUnexpectedEnd);
}

TEST_F(Readers, NumberAtTheVeryEndOfTheFile) {
  InStream& s = OpenData("17");
  EXPECT_EQ(s.ReadLongint(), 17);
  EXPECT_TRUE(s.eof());
  EXPECT_EQ(s.cur, EofChar);
  ExpectRefusalOn(s, kReadLongint, kUnexpectedEnd);
  InStream& r = OpenData("1 2.5");
  EXPECT_EQ(r.ReadInteger(), 1);
  EXPECT_EQ(r.ReadReal(), REAL(2.5L));
  EXPECT_TRUE(r.eof());
}

TEST_F(Readers, Byte26RightAfterANumberEndsTheData) {
  InStream& s = OpenData(
      "12\x1A"
      "34 56");
  EXPECT_EQ(s.ReadLongint(), 12);
  EXPECT_TRUE(s.eof());
  ExpectRefusalOn(s, kReadLongint, kUnexpectedEnd);
  InStream& r = OpenData("2.5\x1A");
  EXPECT_EQ(r.ReadReal(), REAL(2.5L));
  EXPECT_TRUE(r.eof());
  InStream& input = OpenData(
      "12\x1A"
      "34 56",
      _Input);
  EXPECT_EQ(input.ReadLongint(), 12);
  ExpectRefusalOn(input, kReadReal, kUnexpectedEnd);
}

TEST_F(Readers, OtherCharactersDoNotSeparateTokens) {
  using namespace std::string_literals;
  const struct {
    std::string data;
    const Reader& read;
    TString message;
  } cases[] = {
      {"1,2", kReadLongint, RefusedLongint("1,2")},
      {"1;2", kReadLongint, RefusedLongint("1;2")},
      {"1\f2", kReadInteger, RefusedLongint("1\f2")},
      {"1\v2", kReadLongint, RefusedLongint("1\v2")},
      {"1\0"
       "2 3"s,
       kReadLongint,
       RefusedLongint("1\0"
                      "2"s)},
      {"1,5", kReadReal, RefusedReal("1,5")},
      {"\0"s, kReadReal, RefusedReal("\0"s)},
      {"\xA0\xE0", kReadReal, RefusedReal("\xA0\xE0")},
      // The exact text of the Part's example.
      {"1,5", kReadReal, " Вместо \"1,5\" ожидалось вещественное"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.data));
    ExpectRefusal(c.data, _Output, c.read, c.message);
  }
}

TEST_F(Readers, TokensOf255And256Characters) {
  const std::string ok = std::string(254, '0') + "1";
  const std::string too_long = std::string(255, '0') + "1";
  InStream& s = OpenData(ok + " " + ok);
  EXPECT_EQ(s.ReadLongint(), 1);
  EXPECT_EQ(s.cur, ' ');
  EXPECT_EQ(s.ReadReal(), REAL(1));
  EXPECT_TRUE(s.eof());
  ExpectRefusal(too_long, _Output, kReadLongint, kTooLong);
  ExpectRefusal(too_long + "\r\n", _Output, kReadReal, kTooLong);
  ExpectRefusal(too_long, _Answer, kReadInteger, kTooLong);
  // ReadWord alone:
  ExpectRefusal(
      std::string(256, 'x'), _Output, [](InStream& t) { t.ReadWord(Blanks, Blanks); }, kTooLong);
  EXPECT_EQ(S(OpenData(std::string(255, 'x')).ReadWord(Blanks, Blanks)), std::string(255, 'x'));
}

// A token that begins in one load of the buffer and ends in the next is read whole, wherever the
// load ends in it: right before it, inside it, right after it, and at the end of the data; after
// the first load, which is short, and after a whole one.
TEST_F(Readers, TokensAcrossTheEndOfALoad) {
  using kalvrin::SequentialFile;
  for (const std::size_t load_end :
       {SequentialFile::kFirstLoad, SequentialFile::kFirstLoad + SequentialFile::kBufferSize}) {
    for (const std::size_t length : {1, 2, 8, 9, 255}) {
      std::string token;
      for (std::size_t i = 0; i < length; ++i) token += static_cast<char>('1' + i % 9);
      for (const std::size_t in_first_load : {std::size_t{0}, std::size_t{1}, length / 2, length}) {
        SCOPED_TRACE(testing::Message() << load_end << " " << length << " " << in_first_load);
        const std::string blanks(load_end - in_first_load, ' ');
        InStream& s = OpenData(blanks + token + "\n" + token);
        EXPECT_EQ(S(s.ReadWord(Blanks, Blanks)), token);
        EXPECT_EQ(s.cur, '\n');
        EXPECT_EQ(S(s.ReadWord(Blanks, Blanks)), token);
        EXPECT_TRUE(s.eof());
        if (length == 9) {
          InStream& numbers = OpenData(blanks + token + "\x1a 1");
          EXPECT_EQ(numbers.ReadLongint(), 123456789);
          EXPECT_TRUE(numbers.eof());
        }
      }
    }
  }
  ExpectRefusal(std::string(SequentialFile::kFirstLoad - 100, '\t') + std::string(256, '0'),
                _Output, kReadLongint, kTooLong);
}

// Each token under each of the three number readers.
enum class Outcome { kValue, kRefusedLongint, kTooBig, kRefusedReal };
struct Expectation {
  Outcome outcome;
  std::string value = "";  // a plain decimal
};
struct TableRow {
  std::string token;
  Expectation longint, integer, real;
};

Expectation V(const std::string& v) {
  return {Outcome::kValue, v};
}
const Expectation kRefusedLongint{Outcome::kRefusedLongint};
const Expectation kTooBigInteger{Outcome::kTooBig};
const Expectation kRefusedRealNumber{Outcome::kRefusedReal};

TEST_F(Readers, PartTable) {
  const std::vector<TableRow> rows = {
      {"32767", V("32767"), V("32767"), V("32767")},
      {"-32768", V("-32768"), V("-32768"), V("-32768")},
      {"32768", V("32768"), kTooBigInteger, V("32768")},
      {"-32769", V("-32769"), kTooBigInteger, V("-32769")},
      {"$7FFF", V("32767"), V("32767"), kRefusedRealNumber},
      {"$FFFF", V("65535"), kTooBigInteger, kRefusedRealNumber},
      {"$FFFFFFFF", V("-1"), V("-1"), kRefusedRealNumber},
      {"-2147483648", V("-2147483648"), kTooBigInteger, V("-2147483648")},
      {"2147483648", kRefusedLongint, kRefusedLongint, V("2147483648")},
      {"1.0", kRefusedLongint, kRefusedLongint, V("1")},
      {"1.5", kRefusedLongint, kRefusedLongint, V("1.5")},
      {".5", kRefusedLongint, kRefusedLongint, V("0.5")},
      {"5.", kRefusedLongint, kRefusedLongint, V("5")},
      {"1E-3", kRefusedLongint, kRefusedLongint, V("0.001")},
      {".", kRefusedLongint, kRefusedLongint, V("0")},
  };
  for (const TableRow& row : rows) {
    SCOPED_TRACE("token " + row.token);
    const std::string data = "\r\n " + row.token + "\r\n";
    const std::pair<const Expectation*, int> cells[] = {
        {&row.longint, 0}, {&row.integer, 1}, {&row.real, 2}};
    for (const auto& [expectation, reader] : cells) {
      SCOPED_TRACE(reader == 0 ? "ReadLongint" : reader == 1 ? "ReadInteger" : "ReadReal");
      if (expectation->outcome == Outcome::kValue) {
        InStream& s = OpenData(data);
        if (reader == 0) {
          EXPECT_EQ(s.ReadLongint(), std::stoll(expectation->value));
        } else if (reader == 1) {
          EXPECT_EQ(s.ReadInteger(), std::stoll(expectation->value));
        } else {
          EXPECT_EQ(BitsOf(s.ReadReal()), Nearest(expectation->value));
        }
        EXPECT_EQ(s.cur, '\r');
        continue;
      }
      const Reader& read = reader == 0 ? kReadLongint : reader == 1 ? kReadInteger : kReadReal;
      const TString message = expectation->outcome == Outcome::kTooBig ? kTooBig
                              : expectation->outcome == Outcome::kRefusedLongint
                                  ? RefusedLongint(row.token)
                                  : RefusedReal(row.token);
      ExpectRefusal(data, _Output, read, message);
    }
  }
}

TEST_F(Readers, ReadIntegerRange) {
  InStream& s = OpenData("-32768 32767 $8000 $FFFF8000 -$8000");
  EXPECT_EQ(s.ReadInteger(), -32768);
  EXPECT_EQ(s.ReadInteger(), 32767);
  EXPECT_EQ(s.ReadLongint(), 32768);
  EXPECT_EQ(s.ReadInteger(), -32768);
  EXPECT_EQ(s.ReadInteger(), -32768);
  ExpectRefusal("$8000", _Output, kReadInteger, kTooBig);
  ExpectRefusal("-32769", _Input, kReadInteger, kTooBig);
  ExpectRefusal("2147483647", _Answer, kReadInteger, kTooBig);
}

// A refused token of 250 characters: the opening part and the token's first 246 characters
// make the 255 of the message, with no closing quote. On inf the name that QUIT appends is
// cut away entirely.
TEST_F(Readers, RefusedTokenOf250Characters) {
  const std::string token = std::string("1") + std::string(248, '0') + "x";
  ASSERT_EQ(token.size(), 250u);
  const TString message = test_support::AsNativeReportGivesIt(RefusedReal(token));
  ASSERT_EQ(message.size(), 255u + 6);  // six letters of two bytes in UTF-8
  EXPECT_EQ(S(message), S(TString(" Вместо \"")) + token.substr(0, 246));
  EXPECT_EQ(S(test_support::AsNativeReportGivesIt(RefusedLongint(token))), S(message));
  ExpectRefusal(token, _Output, kReadReal, message);
  ExpectRefusal(token, _Output, kReadLongint, message);
  ExpectRefusal(token, _Input, kReadReal, message);
  ExpectRefusal(token + "\n", _Input, kReadInteger, message);
  // A shorter one keeps part of the name: the message of a 200-character token is 230 long.
  const std::string shorter = std::string(199, '7') + ",";
  const TString short_message = RefusedLongint(shorter);
  ASSERT_EQ(test_support::AsNativeReportGivesIt(short_message), short_message);  // 230 long
  ExpectRefusal(shorter, _Input, kReadLongint, short_message);
  ExpectRefusal(shorter, _Output, kReadLongint, short_message);
}

TEST_F(Readers, ExhaustedStreams) {
  for (const std::string data : {"", " ", "\r\n\r\n\t ",
                                 "\x1A"
                                 "5",
                                 "  \x1A 5"}) {
    SCOPED_TRACE(::testing::PrintToString(data));
    ExpectRefusal(data, _Output, kReadLongint, kUnexpectedEnd);
    ExpectRefusal(data, _Output, kReadInteger, kUnexpectedEnd);
    ExpectRefusal(data, _Output, kReadReal, kUnexpectedEnd);
    ExpectRefusal(data, _Input, kReadReal, kUnexpectedEnd);
    ExpectRefusal(data, _Answer, kReadLongint, kUnexpectedEnd);
  }
  // An input or answer file that cannot be opened is an empty stream.
  ExpectRefusalOnFile(MissingFile(), _Input, kReadInteger, kUnexpectedEnd);
  ExpectRefusalOnFile(MissingFile(), _Answer, kReadReal, kUnexpectedEnd);
}

TEST_F(Readers, FailuresOnInputAndAnswerAreTheCheckersWithTheName) {
  ExpectRefusal("1,2", _Input, kReadLongint, RefusedLongint("1,2"));
  ExpectRefusal("abc", _Answer, kReadReal, RefusedReal("abc"));
  ExpectRefusal("1e4933", _Answer, kReadReal, RefusedReal("1e4933"));
  ExpectRefusal("1e4933", _Output, kReadReal, RefusedReal("1e4933"));
}

TEST_F(Readers, ValuesAreTheParsersValues) {
  InStream& s = OpenData("1e4932 -0 1e-4990 $80000000 -$FFFFFFFF 0.1\r\n");
  EXPECT_EQ(BitsOf(s.ReadReal()), Nearest("1e4932"));
  EXPECT_EQ(BitsOf(s.ReadReal()), (test_support::RealBits{true, 0, 0}));
  EXPECT_EQ(BitsOf(s.ReadReal()), (test_support::RealBits{false, 0, 0}));
  EXPECT_EQ(s.ReadLongint(), INT32_MIN);
  EXPECT_EQ(s.ReadLongint(), 1);
  EXPECT_EQ(BitsOf(s.ReadReal()), Nearest("0.1"));
  EXPECT_EQ(s.cur, '\r');
}

// --- the readers added beside those of the original library ---

TString Refused(const std::string& token, const TString& expected) {
  return " Вместо \"" + T(token) + "\" ожидалось " + expected;
}

TEST_F(Readers, OnlyBlanksLeftSkipsBlanksAndTellsTheEnd) {
  for (const std::string data : {"", " ", "\r\n\t \r\n", "  \x1A x"}) {
    SCOPED_TRACE(::testing::PrintToString(data));
    EXPECT_TRUE(OpenData(data).OnlyBlanksLeft());
  }
  InStream& s = OpenData(" \r\n x 5\n");
  EXPECT_FALSE(s.OnlyBlanksLeft());
  EXPECT_EQ(s.cur, 'x');  // the blanks before it are consumed, the token is not
  EXPECT_FALSE(s.OnlyBlanksLeft());
  s.ReadWord(Blanks, Blanks);
  EXPECT_EQ(s.ReadLongint(), 5);
  EXPECT_TRUE(s.OnlyBlanksLeft());
}

TEST_F(Readers, ReadRestOfLineAtEveryLineEnd) {
  const struct {
    std::string data;
    std::vector<std::string> lines;  // all the lines that the data hold
  } cases[] = {
      {"ab\r\ncd\nef", {"ab", "cd", "ef"}},
      {"ab\n", {"ab"}},
      {"ab\r\n", {"ab"}},
      {"ab\r", {"ab"}},  // a carriage return before the end of the data
      {"ab\x1A"
       "cd\n",
       {"ab"}},
      {"ab\r\x1A", {"ab"}},
      {"\n\r\n\n", {"", "", ""}},
      {"a\rb\n", {"a\rb"}},  // a carriage return alone belongs to the line
      {"a\r\r\n", {"a\r"}},
      {" \t x \t\n", {" \t x \t"}},  // blanks are characters of the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.data));
    InStream& s = OpenData(c.data);
    for (const std::string& line : c.lines) EXPECT_EQ(S(s.ReadRestOfLine()), line);
    EXPECT_TRUE(s.eof());
    ExpectRefusalOn(
        s, [](InStream& t) { t.ReadRestOfLine(); }, kUnexpectedEnd);
  }
  // After a number, the rest of its line.
  InStream& s = OpenData("3 x\r\nnext");
  EXPECT_EQ(s.ReadLongint(), 3);
  EXPECT_EQ(S(s.ReadRestOfLine()), " x");
  EXPECT_EQ(S(s.ReadRestOfLine()), "next");
}

TEST_F(Readers, ReadRestOfLineHoldsAtMost255Characters) {
  const std::string full(255, 'y');
  for (const std::string end : {"\r\n", "\n", "\r", "", "\x1A"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    EXPECT_EQ(S(OpenData(full + end).ReadRestOfLine()), full);
    ExpectRefusal(
        full + "y" + end, _Output, [](InStream& t) { t.ReadRestOfLine(); }, kTooLong);
  }
  // A carriage return that the line keeps counts.
  ExpectRefusal(
      full + "\rz\n", _Output, [](InStream& t) { t.ReadRestOfLine(); }, kTooLong);
  ExpectRefusal(
      full + "y\n", _Answer, [](InStream& t) { t.ReadRestOfLine(); }, kTooLong);
  ExpectRefusal(
      "", _Input, [](InStream& t) { t.ReadRestOfLine(); }, kUnexpectedEnd);
}

TEST_F(Readers, ReadCharacterTakesBlanksToo) {
  InStream& s = OpenData(
      "a \r\n\x1A"
      "b");
  std::string got;
  while (!s.eof()) got += s.ReadCharacter();
  EXPECT_EQ(got, "a \r\n");
  ExpectRefusalOn(
      s, [](InStream& t) { t.ReadCharacter(); }, kUnexpectedEnd);
  ExpectRefusal(
      "a", _Output, [](InStream& t) { t.ReadCharacter(), t.ReadCharacter(); }, kUnexpectedEnd);
  ExpectRefusal(
      "", _Answer, [](InStream& t) { t.ReadCharacter(); }, kUnexpectedEnd);
}

// Syntax and values are ParseInt64's and ParseDecimal's (number_syntax_test); here, what the
// readers do with them.
TEST_F(Readers, ReadInt64AndReadDecimalLimits) {
  InStream& s = OpenData("9223372036854775807 -9223372036854775808 $FFFFFFFFFFFFFFFF -0 007");
  EXPECT_EQ(s.ReadInt64(), INT64_MAX);
  EXPECT_EQ(s.ReadInt64(), INT64_MIN);
  EXPECT_EQ(s.ReadInt64(), -1);
  EXPECT_EQ(s.ReadDecimal(), 0);
  EXPECT_EQ(s.ReadDecimal(), 7);
  InStream& d = OpenData("9223372036854775807 -9223372036854775808");
  EXPECT_EQ(d.ReadDecimal(), INT64_MAX);
  EXPECT_EQ(d.ReadDecimal(), INT64_MIN);
  const Reader read_int64 = [](InStream& t) { t.ReadInt64(); };
  const Reader read_decimal = [](InStream& t) { t.ReadDecimal(); };
  ExpectRefusal("9223372036854775808", _Output, read_int64,
                Refused("9223372036854775808", "64-битное целое"));
  ExpectRefusal("-9223372036854775809", _Input, read_int64,
                Refused("-9223372036854775809", "64-битное целое"));
  ExpectRefusal("$10000000000000000", _Output, read_int64,
                Refused("$10000000000000000", "64-битное целое"));
  ExpectRefusal("9223372036854775808", _Output, read_decimal,
                Refused("9223372036854775808", "десятичное целое"));
  ExpectRefusal("$10", _Output, read_decimal, Refused("$10", "десятичное целое"));
  ExpectRefusal("-$10", _Answer, read_decimal, Refused("-$10", "десятичное целое"));
  ExpectRefusal(" \r\n", _Output, read_decimal, kUnexpectedEnd);
}

TEST_F(Readers, ReadDecimalInARangeAtItsEndsAndOnePast) {
  const struct {
    std::int64_t low, high;
    std::string inside, outside;
  } cases[] = {
      {1, 10, "1", "0"},
      {1, 10, "10", "11"},
      {-5, -1, "-5", "-6"},
      {-5, -1, "-1", "-0"},
      {1, 10, "0010", "0011"},  // quoted as written
      {INT64_MIN, -1, "-9223372036854775808", "0"},
      {0, INT64_MAX, "9223372036854775807", "-1"},
      {7, 7, "7", "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inside + " / " + c.outside);
    EXPECT_EQ(OpenData(c.inside).ReadDecimal(c.low, c.high), std::stoll(c.inside));
    const TString range = "целое от " + IntegerText(c.low) + " до " + IntegerText(c.high);
    const Reader read = [&](InStream& t) { t.ReadDecimal(c.low, c.high); };
    ExpectRefusal(c.outside, _Output, read, Refused(c.outside, range));
    ExpectRefusal(c.outside + "\n", _Input, read, Refused(c.outside, range));
  }
  // The exact text, and the syntax decided before the range.
  ExpectRefusal(
      "11", _Output, [](InStream& t) { t.ReadDecimal(1, 10); },
      " Вместо \"11\" ожидалось целое от 1 до 10");
  ExpectRefusal(
      "$5", _Output, [](InStream& t) { t.ReadDecimal(1, 10); }, Refused("$5", "десятичное целое"));
}

TEST_F(Readers, ReadLongWordUpToTheCallersLimit) {
  for (const std::size_t limit : {std::size_t{1}, std::size_t{255}, std::size_t{100000}}) {
    SCOPED_TRACE(limit);
    const std::string token(limit, 'w');
    InStream& s = OpenData("\r\n " + token + " " + token + "\n");
    EXPECT_EQ(s.ReadLongWord(limit), token);
    EXPECT_EQ(s.cur, ' ');
    EXPECT_EQ(s.ReadLongWord(limit), token);
    EXPECT_EQ(s.cur, '\n');
    const Reader read = [limit](InStream& t) { t.ReadLongWord(limit); };
    ExpectRefusal(token + "w", _Output, read, kTooLong);
    ExpectRefusal(token + "w\n", _Answer, read, kTooLong);
  }
  // 256 and 100,000 bytes under the limit of ReadWord, and a limit as large as there is.
  EXPECT_EQ(OpenData(std::string(256, 'v')).ReadLongWord(256), std::string(256, 'v'));
  EXPECT_EQ(OpenData("long word").ReadLongWord(SIZE_MAX), "long");
  ExpectRefusal(
      std::string(100000, 'v'), _Output, [](InStream& t) { t.ReadLongWord(255); }, kTooLong);
  ExpectRefusal(
      "\t\r\n", _Output, [](InStream& t) { t.ReadLongWord(10); }, kUnexpectedEnd);
}

// The neighbour of a nonzero REAL away from zero or towards it, by its fields.
REAL Neighbour(REAL v, bool away_from_zero) {
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  std::uint16_t exponent = v.biased_exponent();
  std::uint64_t significand = v.significand();
  if (away_from_zero) {
    if (++significand == 0) {
      ++exponent;
      significand = kIntegerBit;
    }
  } else if (significand == kIntegerBit && exponent > 1) {
    --exponent;
    significand = ~std::uint64_t{0};
  } else {
    --significand;
  }
  return REAL::FromBits(v.negative(), exponent, significand);
}

// Text with enough digits to read as `v` itself.
std::string TextOf(REAL v) {
  return S(RealText(v, 70));
}

TEST_F(Readers, ReadRealInARangeAtItsEndsAndOneStepPast) {
  const struct {
    REAL low, high;
    std::string range;  // the ends as the message shows them
  } cases[] = {
      {1, 1000, "от 1 до 1000"},
      {-0.5L, 0.5L, "от -0.5 до 0.5"},
      {1e-5L, 2.5e6L, "от 0.00001 до 2500000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    // Every high end is positive; a low end may be negative.
    const REAL above_low = Neighbour(c.low, !c.low.negative());
    const REAL below_low = Neighbour(c.low, c.low.negative());
    const REAL below_high = Neighbour(c.high, false);
    const REAL above_high = Neighbour(c.high, true);
    InStream& s = OpenData(TextOf(c.low) + " " + TextOf(above_low) + " " + TextOf(below_high) +
                           " " + TextOf(c.high));
    for (const REAL inside : {c.low, above_low, below_high, c.high}) {
      EXPECT_EQ(BitsOf(s.ReadReal(c.low, c.high)), BitsOf(inside));
    }
    const Reader read = [&](InStream& t) { t.ReadReal(c.low, c.high); };
    const TString expected = "вещественное " + TString::FromUtf8(c.range);
    for (const REAL outside : {below_low, above_high}) {
      ExpectRefusal(TextOf(outside), _Output, read, Refused(TextOf(outside), expected));
    }
  }
  ExpectRefusal(
      "1000.5", _Answer, [](InStream& t) { t.ReadReal(0, 1000); },
      " Вместо \"1000.5\" ожидалось вещественное от 0 до 1000");
  ExpectRefusal(
      "1,5", _Output, [](InStream& t) { t.ReadReal(0, 1000); }, RefusedReal("1,5"));
  // A zero of either sign lies in a range that begins or ends at zero.
  InStream& z = OpenData("-0 0");
  EXPECT_EQ(z.ReadReal(0, 1), REAL(0));
  EXPECT_EQ(z.ReadReal(-1, -0.0L), REAL(0));
  ExpectRefusal(
      "-1e-4000", _Output, [](InStream& t) { t.ReadReal(0, 1); },
      Refused("-1e-4000", "вещественное от 0 до 1"));
}

}  // namespace

namespace {

// Outside the native protocol every refusal says where: the stream (with the file's name for the
// input and the answer), the line and the column in bytes from 1, and the value's name where the
// caller gives one; in English here, the texts of an English build.
class LocatedRefusals : public Readers {
 protected:
  void SetUp() override {
    Readers::SetUp();
    kalvrin::text_form = {.utf8 = true, .language = kalvrin::Language::kEnglish};
  }
  void TearDown() override {
    kalvrin::text_form = {};
    Readers::TearDown();
  }

  // `read` on a fresh stream in `mode` over `bytes` must end the run with `comment`, in which
  // {where} stands for the stream as the refusal names it.
  void Expect(const std::string& bytes, TMode mode, const Reader& read, std::string comment) {
    const std::string path = WriteFile(bytes);
    const std::string where = mode == _Output  ? "output"
                              : mode == _Input ? "input file " + path
                                               : "answer file " + path;
    comment.replace(comment.find("{where}"), 7, where);
    const TResult verdict = mode == _Output ? _PE : _Fail;
    EXPECT_EQ(VerdictOf([&] { read(Open(path, mode)); }),
              (Verdict{verdict, TString::FromUtf8(comment)}))
        << testing::PrintToString(bytes);
  }
};

TEST_F(LocatedRefusals, EveryReaderSaysWhereAndWhat) {
  const struct {
    const char* name;
    Reader read;
    const char* what;  // what the reader expected
    const char* bad;   // a token it refuses
  } readers[] = {
      {"ReadLongint", [](InStream& s) { s.ReadLongint("n"); }, "n: expected a 32-bit integer",
       "1.5"},
      {"ReadInteger", [](InStream& s) { s.ReadInteger("m"); },
       "m: expected an integer from -32768 to 32767", "32768"},
      {"ReadReal", [](InStream& s) { s.ReadReal("x"); }, "x: expected a real number", "1,5"},
      {"ReadInt64", [](InStream& s) { s.ReadInt64("w"); }, "w: expected a 64-bit integer", "1e3"},
      {"ReadDecimal", [](InStream& s) { s.ReadDecimal("d"); }, "d: expected a decimal integer",
       "$10"},
      {"ReadDecimalInARange", [](InStream& s) { s.ReadDecimal(1, 6, "k"); },
       "k: expected an integer from 1 to 6", "0"},
      {"ReadRealInARange", [](InStream& s) { s.ReadReal(1e-5L, 2.5e6L, "area"); },
       "area: expected a real number from 0.00001 to 2500000", "-1"},
      {"WithoutAName", [](InStream& s) { s.ReadReal(); }, "expected a real number", "six"},
  };
  for (const auto& r : readers) {
    SCOPED_TRACE(r.name);
    for (const TMode mode : {_Output, _Input, _Answer}) {
      // A bad token on line 3, after blanks of every kind: its first byte's column.
      Expect(
          std::string("7 7\r\n\n\t  ").append(r.bad).append(" 8"), mode,
          [&](InStream& s) {
            if (std::string_view(r.name) != "ReadRealInARange") {
              s.ReadLongint();
              s.ReadLongint();
            } else {
              s.ReadReal(1e-5L, 2.5e6L);
              s.ReadReal(1e-5L, 2.5e6L);
            }
            r.read(s);
          },
          std::string(r.what) + ", found \"" + r.bad + "\" ({where}, line 3, column 4)");
      // No token: where the data end.
      Expect(
          "7\n  ", mode,
          [&](InStream& s) {
            s.ReadDecimal();
            r.read(s);
          },
          std::string(r.what) + ", found the end of the file ({where}, line 2, column 3)");
      // A token longer than 255 bytes: where it begins.
      Expect(
          std::string("\n ").append(256, '1'), mode, r.read,
          std::string(r.what) + ", found a word longer than 255 bytes ({where}, line 2, column 2)");
    }
  }
}

TEST_F(LocatedRefusals, OfTheReadersOfWordsLinesAndCharacters) {
  Expect(
      "", _Output, [](InStream& s) { s.ReadWord(Blanks, Blanks); },
      "expected a word, found the end of the file ({where}, line 1, column 1)");
  Expect(
      "ab\ncd", _Answer,
      [](InStream& s) {
        s.ReadRestOfLine();
        s.ReadRestOfLine();
        s.ReadRestOfLine();
      },
      "expected a line, found the end of the file ({where}, line 2, column 3)");
  Expect(
      std::string("\n").append(300, 'z'), _Input,
      [](InStream& s) {
        s.ReadRestOfLine();
        s.ReadRestOfLine();
      },
      "expected a line, found a word longer than 255 bytes ({where}, line 2, column 256)");
  Expect(
      "a", _Output,
      [](InStream& s) {
        s.ReadCharacter();
        s.ReadCharacter();
      },
      "expected a character, found the end of the file ({where}, line 1, column 2)");
  Expect(
      " abcdef", _Output, [](InStream& s) { s.ReadLongWord(4, "name"); },
      "name: expected a word, found a word longer than 4 bytes ({where}, line 1, column 6)");
}

// Lines are counted over every load of the file's buffer, and a token that a load cuts in two
// is located where it begins.
TEST_F(LocatedRefusals, LinesAcrossLoads) {
  std::string lines;
  for (int i = 0; i < 100000; ++i) lines += "1\n";
  Expect(
      lines + "  x", _Output,
      [](InStream& s) {
        for (int i = 0; i < 100000; ++i) s.ReadDecimal();
        s.ReadDecimal();
      },
      "expected a decimal integer, found \"x\" ({where}, line 100001, column 3)");
  // The first load holds 4096 bytes; the token begins two bytes before its end.
  Expect(
      std::string(4000, '\n') + std::string(94, ' ') + "abcdefghij", _Output,
      [](InStream& s) { s.ReadDecimal(); },
      "expected a decimal integer, found \"abcdefghij\" ({where}, line 4001, column 95)");
  Expect(
      std::string(200000, ' ') + "\n" + std::string(1000, ' ') + std::string(300, 'q'), _Output,
      [](InStream& s) { s.ReadReal(); },
      "expected a real number, found a word longer than 255 bytes ({where}, line 2, column "
      "1001)");
}

// A contestant's bytes are quoted as UTF-8 where they are, and as escapes where they are not.
TEST_F(LocatedRefusals, TheContestantsBytesQuoted) {
  Expect(
      "résultat\x01\xff", _Output, [](InStream& s) { s.ReadReal(); },
      "expected a real number, found \"résultat\\x01\\xFF\" ({where}, line 1, column 1)");
}

// In Russian, as ejudge's checkers speak by default.
TEST_F(LocatedRefusals, InRussian) {
  kalvrin::text_form.language = kalvrin::Language::kRussian;
  const std::string path = WriteFile("\n 0");
  EXPECT_EQ(VerdictOf([&] { Open(path, _Answer).ReadDecimal(1, 6, "k"); }),
            (Verdict{_Fail, TString::FromUtf8("k: ожидалось целое от 1 до 6, найдено \"0\" (файл "
                                              "ответа " +
                                              path + ", строка 2, столбец 2)")}));
}

}  // namespace

namespace {

// The readers that the native protocol never had: ReadDecimals, ReadPlainReal, ReadLine and
// AtLineEnd. Their refusals say where in every protocol; the tables are in English, as an English
// build outside the native protocol says them, and NativeForm shows the native report's.
class NewReaders : public LocatedRefusals {};

const std::vector<std::int64_t> kNone;

TEST_F(NewReaders, ReadDecimalsAcceptedForms) {
  InStream& s = OpenData(" 3 -1\t007\r\n\r\n+5 -0 6\n");
  EXPECT_EQ(s.ReadDecimals(5, -10, 10, "d"), (std::vector<std::int64_t>{3, -1, 7, 5, 0}));
  EXPECT_EQ(s.cur, ' ');  // the blank after the last token stays current
  EXPECT_EQ(s.ReadDecimals(0, 1, 1, "d"), kNone);
  EXPECT_EQ(s.cur, ' ');  // nothing read for no item
  EXPECT_EQ(s.ReadDecimals(1, 6, 6, "d"), (std::vector<std::int64_t>{6}));
  // The ends of 64 bits, 18 and 19 digits, and leading zeros past 18 digits.
  InStream& t = OpenData(
      "9223372036854775807 -9223372036854775808 999999999999999999 -999999999999999999 "
      "0000000000000000000000042");
  EXPECT_EQ(t.ReadDecimals(5, INT64_MIN, INT64_MAX, "w"),
            (std::vector<std::int64_t>{INT64_MAX, INT64_MIN, 999999999999999999,
                                       -999999999999999999, 42}));
  // Many more than the first share that the vector is given.
  std::string many;
  for (int i = 0; i < 1200000; ++i) many += std::to_string(i % 1000) + (i % 10 == 9 ? "\n" : " ");
  const std::vector<std::int64_t> values = OpenData(many).ReadDecimals(1200000, 0, 999, "a");
  ASSERT_EQ(values.size(), 1200000u);
  EXPECT_EQ(values[1199999], 999);
  EXPECT_EQ(values[1000], 0);
}

TEST_F(NewReaders, ReadDecimalsRefusalsNameTheItem) {
  const struct {
    std::string data;
    std::size_t n;
    std::int64_t low, high;
    const char* comment;
  } cases[] = {
      {"1 2 0", 3, 1, 6,
       "d[2]: expected an integer from 1 to 6, found \"0\" ({where}, line 1, column 5)"},
      {"1\n 7", 2, 1, 6,
       "d[1]: expected an integer from 1 to 6, found \"7\" ({where}, line 2, column 2)"},
      {"1 $2", 2, 1, 6,
       "d[1]: expected an integer from 1 to 6, found \"$2\" ({where}, line 1, column 3)"},
      {"1.0", 1, 1, 6,
       "d[0]: expected an integer from 1 to 6, found \"1.0\" ({where}, line 1, column 1)"},
      {"1 2\n", 3, 1, 6,
       "d[2]: expected an integer from 1 to 6, found the end of the file ({where}, line 2, column "
       "1)"},
      {"9223372036854775808", 1, INT64_MIN, INT64_MAX,
       "d[0]: expected an integer from -9223372036854775808 to 9223372036854775807, found "
       "\"9223372036854775808\" ({where}, line 1, column 1)"},
      {"5 " + std::string(256, '1'), 2, 1, 6,
       "d[1]: expected an integer from 1 to 6, found a word longer than 255 bytes ({where}, line "
       "1, column 3)"},
      // A count far beyond the data, as a contestant may write it, is no failure of memory.
      {"1 2", std::size_t{1} << 60, 1, 6,
       "d[2]: expected an integer from 1 to 6, found the end of the file ({where}, line 1, column "
       "4)"},
  };
  for (const auto& c : cases) {
    for (const TMode mode : {_Output, _Input, _Answer}) {
      Expect(
          c.data, mode, [&](InStream& s) { s.ReadDecimals(c.n, c.low, c.high, "d"); }, c.comment);
    }
  }
  // Without a name, the index alone.
  Expect(
      "0", _Output, [](InStream& s) { s.ReadDecimals(1, 1, 6); },
      "[0]: expected an integer from 1 to 6, found \"0\" ({where}, line 1, column 1)");
}

TEST_F(NewReaders, ReadPlainRealAcceptedForms) {
  const struct {
    const char* token;
    const char* value;  // a plain decimal, or "-0"
  } cases[] = {
      {"0", "0"},           {"-0", "-0"},        {"+1.5", "1.5"},
      {"007.250", "7.25"},  {"0.1", "0.1"},      {"1e3", "1000"},
      {"1E+3", "1000"},     {"25e-4", "0.0025"}, {"2.5E-0003", "0.0025"},
      {"1e4932", "1e4932"}, {"1e-4990", "0"},    {"3.6e-4951", "3.6e-4951"},
      {"1e-04998", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    InStream& s = OpenData(std::string("\r\n ") + c.token + "\r\n");
    const REAL value = s.ReadPlainReal("x");
    if (std::string_view(c.value) == "-0") {
      EXPECT_EQ(BitsOf(value), (test_support::RealBits{true, 0, 0}));
    } else {
      EXPECT_EQ(BitsOf(value), Nearest(c.value));
    }
    EXPECT_EQ(s.cur, '\r');
  }
  // 255 digits, the longest token, rounded correctly.
  const std::string digits = "0." + std::string(252, '3') + "5";
  EXPECT_EQ(BitsOf(OpenData(digits).ReadPlainReal()), Nearest(digits));
}

TEST_F(NewReaders, ReadPlainRealRefusedForms) {
  for (const char* token :
       {".5",    "5.",   "-.5",   ".",   "-",     "+",      "$1",     "-$1",
        "1e$10", "1e",   "1e+",   "1e-", "e5",    "1.5.2",  "1,5",    "0x10",
        "inf",   "nan",  "--1",   "+-1", "1e1.5", "1e4933", "1e4999", "1e99999999999",
        "1.e5",  "1e5x", "1e-5e5"}) {
    const std::string shown = token;
    Expect(
        std::string("\n\t") + token, _Output, [](InStream& s) { s.ReadPlainReal("x"); },
        "x: expected a real number, found \"" + shown + "\" ({where}, line 2, column 2)");
  }
  Expect(
      "  \n", _Answer, [](InStream& s) { s.ReadPlainReal(); },
      "expected a real number, found the end of the file ({where}, line 2, column 1)");
}

TEST_F(NewReaders, ReadPlainRealInARange) {
  InStream& s = OpenData("0 -0 1 0.5 1e-4000");
  for (int i = 0; i < 5; ++i) EXPECT_LE(s.ReadPlainReal(0, 1, "p"), REAL(1));
  for (const char* token : {"1.0000000000000000001", "-1e-4000", "2"}) {
    Expect(
        token, _Input, [](InStream& t) { t.ReadPlainReal(0, 1, "p"); },
        std::string("p: expected a real number from 0 to 1, found \"") + token +
            "\" ({where}, line 1, column 1)");
  }
  // The syntax first: ".5" lies in the range but is no plain decimal.
  Expect(
      ".5", _Output, [](InStream& t) { t.ReadPlainReal(0, 1, "p"); },
      "p: expected a real number from 0 to 1, found \".5\" ({where}, line 1, column 1)");
}

TEST_F(NewReaders, AtLineEnd) {
  const struct {
    std::string data;
    int numbers_first;  // ReadDecimal calls before the test
    bool at_end;
    char cur;  // after the test
  } cases[] = {
      {"5 \t \n6", 1, true, '\n'},
      {"5 \t \r\n6", 1, true, '\r'},
      {"5\r\n", 1, true, '\r'},
      {"5  6", 1, false, '6'},
      {"5 \r6\n", 1, false, '\r'},
      {"5 \r", 1, true, '\r'},
      {"5   ", 1, true, EofChar},
      {"", 0, true, EofChar},
      {"5\x1A 6", 1, true, EofChar},
      {"5 \r\x1A", 1, true, '\r'},
      {"\f5", 0, false, '\f'},
      {"5 6\n", 2, true, '\n'},
      // A carriage return that is the last byte of the first load, and its line feed the first
      // of the next.
      {std::string(kalvrin::SequentialFile::kFirstLoad - 1, ' ') + "\r\nx", 0, true, '\r'},
      {std::string(kalvrin::SequentialFile::kFirstLoad - 1, ' ') + "\rx", 0, false, '\r'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.data));
    InStream& s = OpenData(c.data);
    for (int i = 0; i < c.numbers_first; ++i) s.ReadDecimal();
    EXPECT_EQ(s.AtLineEnd(), c.at_end);
    EXPECT_EQ(s.cur, c.cur);
    EXPECT_EQ(s.AtLineEnd(), c.at_end);  // asked again, the same
  }
  // After a line end the next line is read as it stands.
  InStream& s = OpenData(std::string(kalvrin::SequentialFile::kFirstLoad - 1, ' ') + "\r\nnext");
  EXPECT_TRUE(s.AtLineEnd());
  EXPECT_EQ(s.ReadLine(10), "");
  EXPECT_EQ(s.ReadLine(10), "next");
  // A missing input is no end of a line: the checker cannot judge.
  const std::string missing = MissingFile();
  EXPECT_EQ(VerdictOf([&] { Open(missing, _Input).AtLineEnd(); })->res, _Fail);
}

TEST_F(NewReaders, ReadLineAtEveryLineEnd) {
  const struct {
    std::string data;
    std::size_t limit;
    std::vector<std::string> lines;  // all the lines that the data hold
  } cases[] = {
      {"ab\r\ncd\nef", 2, {"ab", "cd", "ef"}},
      {"ab\r", 2, {"ab"}},  // a carriage return before the end of the data
      {"ab\r\x1A"
       "cd",
       2,
       {"ab"}},
      {"\n\r\n\n", 0, {"", "", ""}},
      {"a\rb\n", 3, {"a\rb"}},  // a carriage return alone belongs to the line
      {"a\r\r\n", 2, {"a\r"}},
      {" \t x \t\n", 6, {" \t x \t"}},  // blanks are characters of the line
      {std::string(300000, 'l') + "\r\n" + std::string(300000, 'm'),
       300000,
       {std::string(300000, 'l'), std::string(300000, 'm')}},
      {std::string(255, 'l') + "\r" + std::string(255, 'l') + "\n",
       511,
       {std::string(255, 'l') + "\r" + std::string(255, 'l')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.data.substr(0, 20)));
    InStream& s = OpenData(c.data);
    for (const std::string& line : c.lines) EXPECT_EQ(s.ReadLine(c.limit, "s"), line);
    EXPECT_TRUE(s.eof());
  }
  // After a number, the rest of its line.
  InStream& s = OpenData("3 x\r\nnext");
  EXPECT_EQ(s.ReadDecimal(), 3);
  EXPECT_EQ(s.ReadLine(SIZE_MAX), " x");
  EXPECT_EQ(s.ReadLine(SIZE_MAX), "next");
}

TEST_F(NewReaders, ReadLineRefusals) {
  const struct {
    std::string data;
    std::size_t limit;
    int lines_first;  // lines read before
    const char* comment;
  } cases[] = {
      {"abcdef\n", 4, 0,
       "s: expected a line, found a line longer than 4 bytes ({where}, line 1, column 5)"},
      {"ok\r\nabcde", 4, 1,
       "s: expected a line, found a line longer than 4 bytes ({where}, line 2, column 5)"},
      // A carriage return that the line keeps counts; one that ends it does not.
      {"abc\rd\n", 3, 0,
       "s: expected a line, found a line longer than 3 bytes ({where}, line 1, column 4)"},
      {"x", 0, 0,
       "s: expected a line, found a line longer than 0 bytes ({where}, line 1, column 1)"},
      {std::string(100000, 'z') + "\n", 99999, 0,
       "s: expected a line, found a line longer than 99999 bytes ({where}, line 1, column "
       "100000)"},
      {"", 10, 0, "s: expected a line, found the end of the file ({where}, line 1, column 1)"},
      {"ab\n", 10, 1, "s: expected a line, found the end of the file ({where}, line 2, column 1)"},
  };
  for (const auto& c : cases) {
    for (const TMode mode : {_Output, _Input, _Answer}) {
      Expect(
          c.data, mode,
          [&](InStream& s) {
            for (int i = 0; i < c.lines_first; ++i) s.ReadLine(c.limit, "s");
            s.ReadLine(c.limit, "s");
          },
          c.comment);
    }
  }
}

// In the native protocol, in its own language: the same form, begun with a space as every reader's
// message there, the file's name in the location and not after it, and a long token quoted in
// part, so that the location stays within the report's 255 characters.
TEST_F(NewReaders, NativeForm) {
  kalvrin::text_form = {};
  const auto expect = [&](const std::string& bytes, TMode mode, const Reader& read,
                          const std::string& comment) {
    const std::string path = WriteFile(bytes);
    const std::string where = mode == _Output  ? "вывод"
                              : mode == _Input ? "входной файл " + path
                                               : "файл ответа " + path;
    std::string text = comment;
    text.replace(text.find("{where}"), 7, where);
    EXPECT_EQ(VerdictOf([&] { read(Open(path, mode)); }),
              (Verdict{mode == _Output ? _PE : _Fail, TString::FromUtf8(text)}));
  };
  for (const TMode mode : {_Output, _Input, _Answer}) {
    expect(
        "1 2 0", mode, [](InStream& s) { s.ReadDecimals(3, 1, 6, "d"); },
        " d[2]: ожидалось целое от 1 до 6, найдено \"0\" ({where}, строка 1, столбец 5)");
  }
  const std::string token = std::string(100, '9') + "x";
  expect(
      "\n" + token, _Output, [](InStream& s) { s.ReadPlainReal("x"); },
      " x: ожидалось вещественное число, найдено \"" + token.substr(0, 40) +
          "...\" ({where}, строка 2, столбец 1)");
  expect(
      "", _Answer, [](InStream& s) { s.ReadPlainReal(0, 1); },
      " ожидалось вещественное число от 0 до 1, найден конец файла ({where}, строка 1, столбец "
      "1)");
  expect(
      "abcdef", _Input, [](InStream& s) { s.ReadLine(4, "s"); },
      " s: ожидалась строка, найдена строка длиннее 4 байт ({where}, строка 1, столбец 5)");
}

}  // namespace
