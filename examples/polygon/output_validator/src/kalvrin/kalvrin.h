// The checker library: verdicts, the final report, and three input streams that read the
// test's input (inf), the contestant's output (ouf) and the jury's answer (ans) token by token.
//
// Linking the library is enough: its start-up checks the command line and opens the three
// streams before main() runs, so a checker's main() only reads values and calls QUIT.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "kalvrin/cp866.h"
#include "kalvrin/real/real.h"

enum TResult : std::uint8_t { _OK = 0, _PC = 1, _WA = 2, _PE = 3, _Fail = 4, _Dirt = 5 };

enum TMode : std::uint8_t { _Input = 0, _Output = 1, _Answer = 2 };

// A counted string of at most 255 code-page-866 bytes. Every join is cut to its first 255
// bytes, so no message, name or token can ever grow beyond that.
class TString {
 public:
  static constexpr std::size_t kMaxLength = 255;

  constexpr TString() = default;

  // A literal of the program's own text, written in UTF-8 and stored in code page 866. A
  // character that the code page lacks is a compile-time error.
  template <std::size_t N>
  consteval TString(const char (&utf8)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i + 1 < N;) {
      const int byte = kalvrin::cp866::Encode(DecodeUtf8(utf8, i));
      if (byte < 0) throw "character outside code page 866";
      *this += static_cast<char>(byte);
    }
  }

  // Bytes from outside (a file name, a file's characters), taken as code page 866 unchanged.
  static constexpr TString FromBytes(std::string_view bytes) {
    TString s;
    for (char c : bytes) s += c;
    return s;
  }

  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr const char* data() const { return bytes_.data(); }
  constexpr std::string_view view() const { return {bytes_.data(), length_}; }
  constexpr char operator[](std::size_t i) const { return bytes_[i]; }

  constexpr TString& operator+=(char c) {
    if (length_ < kMaxLength) bytes_[length_++] = c;
    return *this;
  }
  constexpr TString& operator+=(const TString& s) {
    for (char c : s.view()) *this += c;
    return *this;
  }
  friend constexpr TString operator+(TString a, const TString& b) { return a += b; }
  friend constexpr bool operator==(const TString& a, const TString& b) {
    return a.view() == b.view();
  }

 private:
  template <std::size_t N>
  static constexpr char32_t DecodeUtf8(const char (&s)[N], std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
  }

  std::uint8_t length_ = 0;
  std::array<char, kMaxLength> bytes_{};
};

// A set of 8-bit characters.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) words_[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  constexpr bool contains(char c) const {
    const auto b = static_cast<unsigned char>(c);
    return (words_[b / 64] >> (b % 64)) & 1;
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

  // Opens the file `path` for reading; false when it cannot be opened or names a directory.
  bool Open(const char* path);
  // Reads the process's standard input; false when it is not open.
  bool OpenStandardInput();
  // Harmless when the file is not open.
  void Close();

  // The end test: looks at the next byte without consuming it, filling the buffer when it is
  // empty. A failed read of the operating system counts as the end of the data.
  bool AtEnd() { return (next_ == filled_ && !Refill()) || buffer_[next_] == EofChar; }
  // The next byte; only after AtEnd() has said there is one.
  char Take() { return static_cast<char>(buffer_[next_++]); }
  // Consumes bytes while they belong to `set`, stopping at the end of the data.
  void SkipWhile(const CharSet& set);

 private:
  bool Attach(int descriptor);
  bool Refill();

  int descriptor_ = 0;
  bool open_ = false;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  unsigned char buffer_[kBufferSize] = {};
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
  void NextChar() {
    if (cur != EofChar) cur = f.AtEnd() ? EofChar : f.Take();
  }
  bool eof() const { return cur == EofChar; }
  void skip(const CharSet& setof);

  TString ReadWord(const CharSet& Before, const CharSet& After);
  std::int16_t ReadInteger();
  std::int32_t ReadLongint();
  REAL ReadReal();

  [[noreturn]] void QUIT(TResult res, const TString& msg);
};

extern InStream inf, ouf, ans;

// The result file's name; empty when no result file is to be written.
extern TString ResultName;

// Reports the verdict and ends the run; it never returns.
[[noreturn]] void QUIT(TResult res, TString msg);

// Number syntax. `code` is 0 when the whole text is accepted; otherwise it is the position,
// counted from 1, where the scan stopped, and the value is 0.
void ParseLongint(const TString& text, std::int32_t& value, std::int16_t& code);
void ParseReal(const TString& text, REAL& value, std::int16_t& code);
