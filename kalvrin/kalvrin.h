// The checker library: verdicts, the final report, and three input streams that read the
// test's input (inf), the contestant's output (ouf) and the jury's answer (ans) token by token.
//
// Linking the library is enough: its start-up checks the command line and opens the three
// streams before main() runs, so a checker's main() only reads values and calls QUIT.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kalvrin/cp866.h"
#include "kalvrin/real/real.h"

enum TResult : std::uint8_t { _OK = 0, _PC = 1, _WA = 2, _PE = 3, _Fail = 4, _Dirt = 5 };

enum TMode : std::uint8_t { _Input = 0, _Output = 1, _Answer = 2 };

namespace kalvrin {

// The languages of the library's own texts. A checker is built with one of them; kDefault leaves
// the choice to the protocol: English for the judging systems that contests mostly run in
// English (icpc, cms, dmoj), Russian for the native protocol and ejudge.
enum class Language : std::uint8_t { kDefault, kEnglish, kRussian };
// The language the checker was built with: kalvrin_add_checker's LANGUAGE, or for a build by the
// compiler alone the define KALVRIN_LANGUAGE_ENGLISH or KALVRIN_LANGUAGE_RUSSIAN.
extern const Language kBuiltLanguage;

}  // namespace kalvrin

// Text: a counted string of at most kCapacity bytes of UTF-8, the library's one kind of text.
// A join is cut where it would pass kCapacity, never inside a character. Literals and other
// text of the program's own are stored as they are written, whatever their characters; bytes
// from a file (a token, a line, a file's name) become text by FromBytes, as the protocol reads
// its files. The native protocol reports in code page 866: there a character that the code page
// lacks shows as "?", and a comment is cut to its first 255 characters.
class TString {
 public:
  // The longest token, line and native comment, in bytes of the files and characters of the
  // native report.
  static constexpr std::size_t kMaxLength = 255;
  // Room for a token of kMaxLength bytes however it is quoted, and for 255 characters of any
  // script.
  static constexpr std::size_t kCapacity = 1024;

  constexpr TString() = default;

  // Text of the program's own, in UTF-8: a literal, a choice between literals
  // (`c ? "меньше" : "больше"`) or a char buffer filled at run time, up to its first NUL.
  template <std::size_t N>
  constexpr TString(const char (&utf8)[N]) {  // NOLINT(google-explicit-constructor)
    AppendCut(std::string_view(utf8, BoundedLength(utf8, N)));
  }
  // The same for a pointer to NUL-terminated UTF-8. A template, so that an array keeps the
  // constructor above, which a plain pointer parameter would take from it.
  template <typename Pointer>
  requires std::same_as<Pointer, const char*> || std::same_as<Pointer, char*>
  constexpr TString(const Pointer& utf8) {  // NOLINT(google-explicit-constructor)
    AppendCut(utf8);
  }

  // UTF-8 text made at run time, such as a std::string, stored as it is.
  static constexpr TString FromUtf8(std::string_view utf8) {
    TString s;
    s.AppendCut(utf8);
    return s;
  }

  // Bytes from a file, as text: in the native protocol code page 866, each byte the character
  // it shows; in the others UTF-8, where every byte that is not part of a character, and every
  // control character, shows as a visible escape \xNN. So a contestant's bytes never reach a
  // judge raw.
  static TString FromBytes(std::string_view bytes);

  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr const char* data() const { return bytes_.data(); }
  constexpr std::string_view view() const { return {bytes_.data(), length_}; }
  constexpr char operator[](std::size_t i) const { return bytes_[i]; }

  constexpr TString& operator+=(char c) {
    if (length_ < kCapacity) bytes_[length_++] = c;
    return *this;
  }
  constexpr TString& operator+=(const TString& s) { return Append(s.view()); }
  // Appends UTF-8 text, or bytes from a file as FromBytes makes them text, with no copy between:
  // a report may run on the little stack that a limit leaves.
  constexpr TString& Append(std::string_view utf8) {
    AppendCut(utf8);
    return *this;
  }
  TString& AppendBytes(std::string_view bytes);
  // Appends the decimal text of `value`, as IntegerText writes it.
  TString& AppendInteger(std::int64_t value);
  friend constexpr TString operator+(TString a, const TString& b) { return a += b; }
  friend constexpr bool operator==(const TString& a, const TString& b) {
    return a.view() == b.view();
  }
  // A literal compared in place, with no copy made of it: `word == "YES"`.
  template <std::size_t N>
  friend constexpr bool operator==(const TString& a, const char (&utf8)[N]) {
    return a.view() == std::string_view(utf8, BoundedLength(utf8, N));
  }

 private:
  static constexpr std::size_t BoundedLength(const char* s, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && s[n] != '\0') ++n;
    return n;
  }

  // Appends `utf8`, cut where it would pass kCapacity: before the character that would not fit.
  constexpr void AppendCut(std::string_view utf8) {
    std::size_t take = utf8.size();
    if (take > kCapacity - length_) {
      take = kCapacity - length_;
      while (take > 0 && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80) --take;
    }
    for (std::size_t i = 0; i < take; ++i) bytes_[length_++] = utf8[i];
  }

  std::uint16_t length_ = 0;
  std::array<char, kCapacity> bytes_{};
};

// A set of 8-bit characters.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) words_[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  // The bytes from `first` to `last`, both included: CharSet::Range('a', 'z').
  static constexpr CharSet Range(unsigned char first, unsigned char last) {
    CharSet set;
    for (unsigned c = first; c <= last; ++c) set.words_[c / 64] |= std::uint64_t{1} << (c % 64);
    return set;
  }
  // The members of either: CharSet::Range('a', 'z') | CharSet{'_'}.
  friend constexpr CharSet operator|(CharSet a, const CharSet& b) {
    for (std::size_t w = 0; w < a.words_.size(); ++w) a.words_[w] |= b.words_[w];
    return a;
  }
  constexpr bool contains(char c) const {
    const auto b = static_cast<unsigned char>(c);
    // Each word named by a constant index, so that the test of a set known at compile time,
    // such as Blanks, is a shift of constants rather than a load.
    const std::uint64_t word = b < 64    ? words_[0]
                               : b < 128 ? words_[1]
                               : b < 192 ? words_[2]
                                         : words_[3];
    return (word >> (b % 64)) & 1;
  }
  // The largest member; 0 when there is none.
  constexpr unsigned char largest() const {
    for (std::size_t w = words_.size(); w-- > 0;) {
      if (words_[w] != 0) {
        return static_cast<unsigned char>(w * 64 + 63 - std::countl_zero(words_[w]));
      }
    }
    return 0;
  }

 private:
  std::array<std::uint64_t, 4> words_{};
};

inline constexpr CharSet Blanks{9, 10, 13, 32};

// The current character of a stream whose data are exhausted; in a file, it ends the data.
inline constexpr char EofChar = 26;

namespace kalvrin {

// A file read once, from start to end, through a fixed buffer. Its data end before the first
// byte 26, which is never consumed.
class SequentialFile {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 17;
  // The first load asks for a page's worth, every later one for the whole buffer: most files of
  // a test are small, and a long one is often refused within its first bytes, while a whole load
  // would touch every page of the buffer for it.
  static constexpr std::size_t kFirstLoad = 4096;
  // The longest run that TakeRun hands over.
  static constexpr std::size_t kMaxRun = TString::kMaxLength + 1;

  // What became of the file, for whoever reads it to report.
  enum class State : std::uint8_t {
    kReadable,
    // Not opened for what a contestant's program can cause: no such file or path, access
    // denied, a directory.
    kMissing,
    // Not opened for the machine's own reasons: no free descriptor, no memory, a name too long
    // for the system; or a standard input that is not open or not a file, which only a judge
    // can cause.
    kUnopenable,
    // A read failed for the machine's own reasons, an I/O error and the like: the data did not
    // end where the reading stopped.
    kReadFailed,
  };

  // Opens the file `path` for reading.
  State Open(const char* path);
  // Reads the process's standard input.
  State OpenStandardInput();
  // Harmless when the file is not open.
  void Close();

  State state() const { return state_; }
  // The system's error number of the failure that the state tells.
  int error() const { return error_; }

  // The end test: looks at the next byte without consuming it, filling the buffer when it is
  // empty. A read that fails ends the data too, and leaves the state kReadFailed. A read that
  // finds no data yet on a descriptor that does not wait waits for them.
  bool AtEnd() { return (next_ == filled_ && !Refill()) || buffer_[next_] == EofChar; }
  // The next byte; only after AtEnd() has said there is one.
  char Take() { return static_cast<char>(buffer_[next_++]); }
  // The same without taking it.
  char Peek() const { return static_cast<char>(buffer_[next_]); }
  // Consumes bytes while they belong to `set`, stopping at the end of the data.
  void SkipWhile(const CharSet& set);
  // The run of bytes that begins with the byte last taken and goes on up to the first byte of
  // `ends` or the end of the data, cut at `limit` bytes (at most kMaxRun): the bytes of a token,
  // where they lie in the buffer. The bytes after the first are consumed, so that the byte that
  // ended the run is the next to take. The view lasts until the file is read again.
  //
  // Inline, since a checker may take millions of tokens: where the caller's set is a constant,
  // the scan is compiled for it.
  std::string_view TakeRun(const CharSet& ends, std::size_t limit) {
    const std::size_t start = next_ - 1;
    const std::size_t stop = start + limit < filled_ ? start + limit : filled_;
    next_ = EndOfRun(next_, stop, ends);
    if (next_ < filled_ || next_ - start == limit) return Bytes(start, next_);
    return TakeRunAcrossLoads(start, ends, limit);
  }

  // Where a byte of the data lies: its line and its column, both counted from 1, the column in
  // bytes. Lines end at line feeds.
  struct Location {
    std::uint64_t line;
    std::uint64_t column;
  };
  // The byte at `byte`, which a view from TakeRun holds and which is still in the buffer.
  Location LocationOf(const char* byte) const {
    return LocationOfIndex(
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(byte) - buffer_));
  }
  // The next byte to take, or the end of the data.
  Location LocationOfNext() const { return LocationOfIndex(next_); }
  // The byte taken last.
  Location LocationOfLast() const { return LocationOfIndex(next_ - 1); }

 private:
  // The buffer's data begin here. The bytes before are room for the start of a run that goes on
  // into the next load, which is moved in front of it so that the run stays in one piece.
  static constexpr std::size_t kLoad = kMaxRun;
  // Bytes after the data, so that a scan may read a whole word where the data end within it.
  static constexpr std::size_t kSlack = 8;

  State Attach(int descriptor, State not_a_file);
  // Counts the lines of the bytes before `keep` that leave the buffer with the next load, for
  // the locations: once for each load, so that the readers pay nothing for them byte by byte.
  void Advance(std::size_t keep);
  bool LoadMore();
  [[gnu::cold]] Location LocationOfIndex(std::size_t index) const;
  [[gnu::cold]] Location LocationOfOffset(std::uint64_t offset) const;
  // One read of at most `size` bytes into the buffer, going on after interruptions and waiting
  // for data that have not come yet; what read() returned.
  std::ptrdiff_t Load(std::size_t size);
  bool Refill();

  std::string_view Bytes(std::size_t from, std::size_t to) const {
    return {reinterpret_cast<const char*>(buffer_ + from), to - from};
  }

  // The first index of [from, to) whose byte is a member of `ends` or 26; `to` when there is
  // none. Where no member lies above 127, every byte above the largest of them and 26 is passed
  // over eight at a time, in a word: only the few bytes at or below it are looked at one by one.
  // May read the kSlack bytes after `to`.
  std::size_t EndOfRun(std::size_t from, std::size_t to, const CharSet& ends) const {
    const unsigned bound = ends.largest() > EofChar ? ends.largest() : EofChar;
    const auto ends_run = [&](std::size_t i) {
      return ends.contains(static_cast<char>(buffer_[i])) || buffer_[i] == EofChar;
    };
    if (bound >= 128) {
      while (from < to && !ends_run(from)) ++from;
      return from;
    }
    constexpr std::uint64_t kEachByte = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = kEachByte * 0x80;
    while (from < to) {
      std::uint64_t word;
      std::memcpy(&word, buffer_ + from, sizeof word);
      // The high bit of each byte at most `bound`: its low seven bits plus 127 - bound carry
      // into it only when the byte is above, and nothing carries on into the next byte.
      const std::uint64_t low = ~(((word & ~kHighBits) + kEachByte * (127 - bound)) | word);
      const std::uint64_t flags = low & kHighBits;
      if (flags == 0) {
        from += sizeof word;
        continue;
      }
      from += static_cast<std::size_t>(std::endian::native == std::endian::little
                                           ? std::countr_zero(flags)
                                           : std::countl_zero(flags)) /
              8;
      if (from >= to || ends_run(from)) break;
      ++from;
    }
    return from < to ? from : to;
  }

  // TakeRun's run where it reaches the end of the load and may go on in the next ones.
  std::string_view TakeRunAcrossLoads(std::size_t start, const CharSet& ends, std::size_t limit);

  int descriptor_ = 0;
  bool open_ = false;
  State state_ = State::kReadable;
  int error_ = 0;
  // Set once a read has found the end or failed: the end, once seen, is the end, and a file is
  // not asked again.
  bool ended_ = false;
  // Both 0 before the first load: the streams are zero-initialized and cost no page of the
  // program's file.
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  // The locations. The byte at kLoad lies at the offset `base_` of the data. A regular file is
  // read again from its start when a location is asked for, so that its reading pays nothing;
  // of any other (a pipe, a terminal) each load counts its lines as it leaves the buffer: the
  // bytes before `counted_` hold `lines_` line feeds, and the line that goes on at `counted_`
  // begins at the offset `line_start_`.
  bool count_lines_ = false;
  std::size_t counted_ = 0;
  std::uint64_t lines_ = 0;
  std::uint64_t line_start_ = 0;
  std::uint64_t base_ = 0;
  unsigned char buffer_[kLoad + kBufferSize + kSlack] = {};
};

}  // namespace kalvrin

// One of the three input streams. It never returns a failure: a missing or malformed datum ends
// the run through QUIT, charged to the contestant on ouf and to the checker on inf and ans.
class InStream {
 public:
  char cur = 0;  // the next unconsumed character, or EofChar once the data are exhausted
  kalvrin::SequentialFile f;
  TString name;  // the file's name as given, whole
  TMode mode = _Input;
  bool opened = false;

  void init(const TString& fname, TMode m);
  // NextChar, eof and skip on an input or answer whose file could not be opened end the run as a
  // checker failure: a checker that asks whether its data are exhausted must not judge against
  // nothing. A read that fails ends it too, wherever it happens: the data did not end there.
  void NextChar() {
    if (cur != EofChar) {
      cur = f.AtEnd() ? EndOfData() : f.Take();
    } else if (Missing()) {
      FailMissing();
    }
  }
  bool eof() const {
    if (cur == EofChar && Missing()) FailMissing();
    return cur == EofChar;
  }
  // Consumes characters while `cur` is in `setof`. Between tokens a blank mostly stands alone,
  // and that one is consumed right here; a longer run is passed over by the file in bulk.
  void skip(const CharSet& setof) {
    if (cur == EofChar && Missing()) FailMissing();
    while (setof.contains(cur) && cur != EofChar) {
      NextChar();
      if (setof.contains(cur) && cur != EofChar) f.SkipWhile(setof);
    }
  }

  TString ReadWord(const CharSet& Before, const CharSet& After);
  std::int16_t ReadInteger();
  std::int32_t ReadLongint();
  REAL ReadReal();
  // The same, for a value that a refusal calls `name` outside the native protocol:
  // `k: expected an integer from 1 to 6, found "0" (output, line 2, column 3)`.
  std::int16_t ReadInteger(const char* name);
  std::int32_t ReadLongint(const char* name);
  REAL ReadReal(const char* name);

  [[noreturn]] void QUIT(TResult res, const TString& msg);

  // Skips blanks, then tells whether the data are exhausted: nothing but blanks was left.
  bool OnlyBlanksLeft();
  // The characters from `cur` up to the end of its line, which is consumed: a line feed, a
  // carriage return and a line feed, or the end of the data. A carriage return anywhere else
  // belongs to the line. At most 255 characters.
  TString ReadRestOfLine();
  // The current character, whatever it is, blanks included.
  char ReadCharacter();
  // The readers below take the name of the value they read for their refusals, as above.
  // A token in the syntax of ReadLongint (decimal, or "$" hexadecimal), 64 bits wide.
  std::int64_t ReadInt64(const char* name = nullptr);
  // A token that is a decimal integer of 64 bits: an optional sign and digits, never "$".
  std::int64_t ReadDecimal(const char* name = nullptr);
  // The same, which must lie within low..high.
  std::int64_t ReadDecimal(std::int64_t low, std::int64_t high, const char* name = nullptr);
  // A REAL as ReadReal reads it, which must lie within low..high.
  REAL ReadReal(REAL low, REAL high, const char* name = nullptr);
  // A token as ReadWord(Blanks, Blanks) reads it, of at most `max_length` bytes: a longer one is
  // refused as soon as its byte max_length + 1 is current, so memory stays within the limit.
  // Its bytes are given as the file holds them.
  std::string ReadLongWord(std::size_t max_length, const char* name = nullptr);

  // The readers below were never the native protocol's: their refusals say where, and name the
  // value, in every protocol, the native one included.
  // `n` tokens in the syntax of ReadDecimal, each within low..high. A refusal names the item by
  // its index in the vector, from 0: `d[3]: expected an integer from 1 to 6, found "0" (...)`.
  std::vector<std::int64_t> ReadDecimals(std::size_t n, std::int64_t low, std::int64_t high,
                                         const char* name = nullptr);
  // A token that is a real in plain decimal form alone: a sign, digits, a point only between
  // digits, and an exponent of digits, `[+-]? (D+ | D+ "." D+) ([eE] [+-]? D+)?`; so never ".5",
  // "5.", "$1" or "1e$10". The exactly nearest REAL, as ReadReal gives it.
  REAL ReadPlainReal(const char* name = nullptr);
  // The same, which must lie within low..high.
  REAL ReadPlainReal(REAL low, REAL high, const char* name = nullptr);
  // The characters from `cur` up to the end of its line, which is consumed, as ReadRestOfLine
  // reads them, at most `max_length` bytes of them: a longer line is refused as soon as its byte
  // max_length + 1 is current, so memory stays within the limit.
  std::string ReadLine(std::size_t max_length, const char* name = nullptr);
  // Skips spaces and tabs, then tells whether the line ends there: at a line feed, a carriage
  // return that ends the line, or the end of the data. The line end itself is not consumed.
  bool AtLineEnd();

 private:
  // Only an input or an answer can be missing: a missing output ends the run at once.
  bool Missing() const { return f.state() == kalvrin::SequentialFile::State::kMissing; }
  [[noreturn]] void FailMissing() const;
  // The current character once the file has no more bytes to give: EofChar, unless its read
  // failed, which ends the run.
  [[gnu::cold]] char EndOfData();
};

extern InStream inf, ouf, ans;

// The result file's name; empty when no result file is to be written.
extern TString ResultName;

// Reports the verdict and ends the run; it never returns.
[[noreturn]] void QUIT(TResult res, const TString& msg);
// The same for a comment written as a literal, or in a char buffer, in UTF-8. The comment is
// converted here rather than where it is written, so that a checker's many literal comments
// take no room of its own frame: a report may have only the little stack that a limit leaves.
template <std::size_t N>
[[noreturn, gnu::noinline]] void QUIT(TResult res, const char (&utf8)[N]) {
  QUIT(res, TString(utf8));
}

// Ends the run with a score: `fraction` of the test's maximum, from 0 to 1, and the comment
// `msg`. A whole score is accepted (the output is refused, as by QUIT(_OK), when more than
// blanks follow the last token read), nothing is a wrong answer, and a part goes to the judging
// system on its own channel for scores (partly correct where it has none). A fraction that is
// negative, above 1 or not finite fails the checker. Never returns.
[[noreturn]] void QuitScore(REAL fraction, const TString& msg);
template <std::size_t N>
[[noreturn, gnu::noinline]] void QuitScore(REAL fraction, const char (&utf8)[N]) {
  QuitScore(fraction, TString(utf8));
}

// The text for the team, beside the message for the judges, in the protocols whose judging
// system shows one (icpc: teammessage.txt); the others have no such place and leave it out.
// The last text given is the one reported.
void TeamMessage(const TString& text);

namespace kalvrin {

// One value of a message made by Format.
class FormatArgument {
 public:
  template <typename Integer>
  requires std::integral<Integer> &&(!std::same_as<Integer, bool>)&&(!std::same_as<Integer, char>)
      FormatArgument(Integer value)  // NOLINT(google-explicit-constructor)
      : kind_(std::is_signed_v<Integer> ? Kind::kSigned : Kind::kUnsigned),
        integer_(static_cast<std::uint64_t>(value)) {}
  FormatArgument(char c) : kind_(Kind::kCharacter), integer_(static_cast<unsigned char>(c)) {}
  FormatArgument(bool b) : kind_(Kind::kBoolean), integer_(b) {}
  FormatArgument(const REAL& value) : kind_(Kind::kReal), real_(&value) {}      // NOLINT
  FormatArgument(const TString& text) : kind_(Kind::kText), text_(&text) {}     // NOLINT
  FormatArgument(std::string_view utf8) : kind_(Kind::kUtf8), utf8_(utf8) {}    // NOLINT
  FormatArgument(const char* utf8) : kind_(Kind::kUtf8), utf8_(utf8) {}         // NOLINT
  FormatArgument(const std::string& utf8) : kind_(Kind::kUtf8), utf8_(utf8) {}  // NOLINT

  // The value as text; `digits` digits after the point for a REAL, or none given (-1): the
  // shortest text that reads back as the value.
  TString Text(int digits) const;

 private:
  enum class Kind : std::uint8_t { kSigned, kUnsigned, kCharacter, kBoolean, kReal, kText, kUtf8 };
  Kind kind_;
  std::uint64_t integer_ = 0;
  const REAL* real_ = nullptr;
  const TString* text_ = nullptr;
  std::string_view utf8_;
};

TString FormatList(std::string_view pattern, const FormatArgument* arguments, std::size_t count);

}  // namespace kalvrin

// A message made of text and values in one call: each "{}" of `pattern` is the next value, "{:.N}"
// a REAL with N digits after the point, and "{{" and "}}" stand for the braces. A value is an
// integer, a REAL (by default the shortest text that reads back as it), a TString, a token, or
// UTF-8 text. A placeholder without a value stays as it is; a value without one is left out.
// Format("expected {}, found {:.3}", n, x)
template <typename... Values>
TString Format(std::string_view pattern, const Values&... values) {
  if constexpr (sizeof...(Values) == 0) {
    return kalvrin::FormatList(pattern, nullptr, 0);
  } else {
    const kalvrin::FormatArgument arguments[] = {kalvrin::FormatArgument(values)...};
    return kalvrin::FormatList(pattern, arguments, sizeof...(Values));
  }
}

// Number syntax, over a token's bytes (a TString's view(), a std::string, a literal). `code` is 0
// when the whole text is accepted; otherwise it is the position, counted from 1, where the scan
// stopped, and the value is 0.
void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code);
void ParseReal(std::string_view text, REAL& value, std::int16_t& code);
// The syntax of ParseLongint over 64 bits: "$" with at most 16 significant digits. These two
// give `code` as a plain int.
void ParseInt64(std::string_view text, std::int64_t& value, int& code);
// An optional sign and decimal digits, over 64 bits.
void ParseDecimal(std::string_view text, std::int64_t& value, int& code);

// The decimal text of `value`, for comments: a minus sign when it is negative, no plus sign.
TString IntegerText(std::int64_t value);
// The text of `value` with `digits` digits after the point (none, and no point, for 0), rounded
// exactly from the value to nearest, ties to even: printf's "%.Nf", the same whichever REAL is
// built. A minus sign whenever the sign is set, so also "-0.00". Cut at 255 like every text.
TString RealText(REAL value, std::uint32_t digits);

// Whether the contestant's `found` lies close enough to the jury's `expected`: within
// `absolute` of it, or within `relative` times its magnitude. Decided exactly on the values, as
// if the difference and the product were computed without rounding, so that no value makes it
// overflow or trap.
bool WithinTolerance(REAL found, REAL expected, REAL absolute, REAL relative);
