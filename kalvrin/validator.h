// Input validators: a program that reads a test's input in the exact reading mode, where every
// byte counts, and either accepts it or refuses it at the first byte that breaks the layout.
//
// A validator defines one function, which reads the whole input and returns when it is valid:
//
//   void Validate(kalvrin::ExactStream& in) {
//     const std::int64_t n = in.ReadInteger("n", 1, n_max());
//     in.ReadEndOfLine();
//     ...
//   }
//
// and is linked with one of the library's validator modes, which supply main(): the ICPC-format
// validator (the test on standard input, exit 42 when it is valid and 43 when it is not) or the
// plain run, which checks each file that its command line names. After Validate returns, the
// input must be at its end: bytes left over are refused. A refusal ends the reading of the file
// at once; it is the library's, so Validate must not catch every exception (`catch (...)`).
//
// Arguments: a validator declares the values it takes at namespace scope, as IntegerArgument and
// Flag objects, and reads them in Validate. The call gives them as `name=value` and `name`;
// everything after an argument `--` is not the validator's own (in the ICPC format, the test's
// `args`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kalvrin/kalvrin.h"

namespace kalvrin {

// The form of a decimal number in a layout: an optional minus sign, the integer digits ("0", or
// digits without a leading zero), then a point and from `min_fraction_digits` to
// `max_fraction_digits` digits (no point when there are none: both 0 is an integer's form), then,
// where `exponent` allows it, "e" or "E", an optional minus sign and digits without a leading
// zero. Never "+", a lone point ("5.", ".5"), or a negative zero ("-0", "-0.00"). The value must
// lie within `low`..`high`, compared exactly as decimal numbers; they are decimal texts in the same
// syntax, such as "-1000000" and "1e6".
struct DecimalForm {
  std::string_view low;
  std::string_view high;
  std::uint32_t min_fraction_digits = 0;
  std::uint32_t max_fraction_digits = 0;
  bool exponent = false;
};

// The refusal of an input, where it was found: the line and the column of its first byte,
// counted in bytes from 1, the name of the value (empty for a separator), and the whole message.
struct Refusal {
  std::uint64_t line;
  std::uint64_t column;
  std::string name;
  std::string message;
};

// A fault of the validator or of its call rather than of the input: a malformed argument, an
// argument that is not declared, a form whose range is not a number, a file that cannot be read.
// The run ends with exit status 1 and `reason`.
struct CallFault {
  std::string reason;
};

// One input, read exactly: nothing is skipped, and every separator is asked for. Each reader
// either returns a well-formed value or throws the Refusal of the byte where the input breaks the
// layout. Byte 26 is a byte like any other, never the end of the data.
class ExactStream {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 17;
  // The longest number token that is read: a longer one is refused whole.
  static constexpr std::size_t kMaxNumberLength = TString::kMaxLength;

  ExactStream() = default;
  ~ExactStream() { Close(); }
  ExactStream(const ExactStream&) = delete;
  ExactStream& operator=(const ExactStream&) = delete;

  // Reads the file `path`; false, with the system's error number, when it cannot be opened. Closes
  // what was read before, as the others do.
  bool Open(const char* path, int& error);
  // Reads the process's standard input; a read that fails is a CallFault.
  void OpenStandardInput();
  // Reads a copy of the bytes of `text`: a value given in a call, or a test's input.
  void OpenText(std::string_view text);
  void Close();

  // Exactly one space, one line feed, the end of the input.
  void ReadSpace() {
    if (!Ensure(1) || *next_ != ' ') RefuseSeparator(kSpace);
    ++next_;
  }
  void ReadEndOfLine() {
    if (!Ensure(1) || *next_ != '\n') RefuseSeparator(kLineFeed);
    StartLine(++next_);
  }
  void ReadEnd();
  // Whether the input is at its end, and whether the next byte is `byte`: for layouts whose next
  // item depends on what comes, such as a list ended by the end of the file.
  bool AtEnd() { return !Ensure(1); }
  bool Next(char byte) { return Ensure(1) && *next_ == static_cast<unsigned char>(byte); }

  // An integer from `low` to `high`: "0", or an optional minus sign and digits without a leading
  // zero; never "+" or "-0". 64 bits.
  std::int64_t ReadInteger(std::string_view name, std::int64_t low, std::int64_t high) {
    Ensure(kMaxNumberLength + 1);
    const unsigned char* p = next_;
    const bool negative = *p == '-';
    p += negative;
    const unsigned char* const digits = p;
    std::uint64_t magnitude = 0;
    for (unsigned digit; p - digits < 19 && (digit = *p - unsigned{'0'}) <= 9; ++p) {
      magnitude = magnitude * 10 + digit;
    }
    // The byte after the digits is the sentinel 0 where the data end.
    const std::uint64_t largest = (std::uint64_t{1} << 63) - !negative;
    if (p == digits || *p > ' ' || magnitude > largest || (*digits == '0' && p - digits > 1) ||
        (negative && magnitude == 0)) {
      RefuseInteger(name, low, high);
    }
    const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    if (value < low || value > high) RefuseInteger(name, low, high);
    MarkValue(next_);
    next_ = p;
    return value;
  }
  // A decimal number of `form`, the nearest REAL to its exact value (ties to even).
  REAL ReadDecimal(std::string_view name, const DecimalForm& form);
  // A token of `min_length` to `max_length` bytes, each a member of `bytes` (never a line feed),
  // ended by a byte at or below a space (a separator, a control byte) or by the end of the input,
  // which are not consumed.
  std::string ReadToken(std::string_view name, const CharSet& bytes, std::size_t min_length,
                        std::size_t max_length);
  // A whole line of `min_length` to `max_length` bytes, each a member of `bytes`, and the line
  // feed that ends it, which is consumed and not returned.
  std::string ReadLine(std::string_view name, const CharSet& bytes, std::size_t min_length,
                       std::size_t max_length);

  // Refuses the input at the last value read, with the validator's own reason: for what the
  // layout's values must meet together, such as "m must not exceed n".
  [[noreturn]] void Refuse(std::string_view name, std::string_view reason) const;
  void Check(bool condition, std::string_view name, std::string_view reason) const {
    if (!condition) Refuse(name, reason);
  }

  // Where the next byte is, counted in bytes from 1.
  std::uint64_t line() const { return line_; }
  std::uint64_t column() const { return Offset(next_) - line_start_ + 1; }

 private:
  enum Separator : std::uint8_t { kSpace, kLineFeed, kEnd };
  // After the data, so that a scan stops at the end without testing for it: no number or token
  // goes on through a byte 0.
  static constexpr std::size_t kSlack = 1;

  // Makes at least `count` bytes available at next_, reading on where the buffer holds fewer,
  // unless the data end first; whether one byte at least is there.
  bool Ensure(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count && !ended_) Load(count);
    return next_ < end_;
  }
  void Load(std::size_t count);
  std::uint64_t Offset(const unsigned char* p) const {
    return before_ + static_cast<std::uint64_t>(p - start_);
  }
  void StartLine(const unsigned char* p) {
    ++line_;
    line_start_ = Offset(p);
  }
  void MarkValue(const unsigned char* p) {
    value_line_ = line_;
    value_column_ = Offset(p) - line_start_ + 1;
  }
  // The bytes from next_ up to the first at or below a space, or the end: the token as a refusal
  // quotes it.
  std::string_view TokenAhead();
  // The bytes of `bytes` from next_ on, up to a line feed, a byte outside them or the end, across
  // loads; at most max_length + 1 of them, so that a run too long is seen as such.
  std::string TakeBytes(const CharSet& bytes, std::size_t max_length);

  [[noreturn, gnu::cold]] void RefuseSeparator(Separator expected);
  [[noreturn, gnu::cold]] void RefuseInteger(std::string_view name, std::int64_t low,
                                             std::int64_t high);
  [[noreturn]] void RefuseAt(std::uint64_t column, std::string_view name, std::string_view expected,
                             std::string_view found) const;

  int descriptor_ = -1;
  bool owned_ = false;  // the descriptor is closed by Close
  bool ended_ = true;
  // The data in the buffer: [next_, end_), with *end_ == 0.
  const unsigned char* start_ = buffer_;
  const unsigned char* next_ = buffer_;
  const unsigned char* end_ = buffer_;
  std::uint64_t before_ = 0;  // the offset in the input of start_
  std::uint64_t line_ = 1;
  std::uint64_t line_start_ = 0;  // the offset of the current line's first byte
  std::uint64_t value_line_ = 1;
  std::uint64_t value_column_ = 1;
  std::string text_;  // what OpenText reads
  unsigned char buffer_[kBufferSize + kSlack] = {};
};

// A value that the validator takes from its call as `name=value`: an integer from `low` to `high`
// in the form of ExactStream::ReadInteger. Declared at namespace scope, before main() reads the
// call; without `fallback`, a call that does not give it is a fault.
class IntegerArgument {
 public:
  IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high);
  IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high,
                  std::int64_t fallback);
  std::int64_t operator()() const { return value_; }

 private:
  friend class ArgumentList;
  std::string_view name_;
  std::int64_t low_, high_, fallback_, value_;
  bool required_, given_ = false;
};

// A flag that the call gives as its name alone; false unless given.
class Flag {
 public:
  explicit Flag(std::string_view name);
  bool operator()() const { return given_; }

 private:
  friend class ArgumentList;
  std::string_view name_;
  bool given_ = false;
};

// The declared arguments, and the reading of a call's words into them.
class ArgumentList {
 public:
  // Where the arguments end and what follows them means.
  enum class Rest : std::uint8_t {
    // Every word is the validator's own, up to a "--", after which words are ignored (the ICPC
    // format's test `args`).
    kIgnoredAfterSeparator,
    // The leading words that are declared arguments, up to a "--" or the first other word, are the
    // validator's own; every word after them is a file to check.
    kFiles,
  };
  // Reads `words` into the declared arguments; returns the words after them (the files), or throws
  // the CallFault of the first word that is wrong.
  static std::vector<std::string_view> Read(const std::vector<std::string_view>& words, Rest rest);
  // The declared arguments as the call writes them, for the usage text: "n_max=1..1000 small".
  static std::string Usage();
  // Forgets the values given (for tests).
  static void Reset();
};

}  // namespace kalvrin

// The validator's own check of one input, defined by the validator: it reads the input from `in`
// and returns when it is valid.
void Validate(kalvrin::ExactStream& in);
