// The readers whose values live on the heap: tokens and lines longer than a counted string, and
// sequences of numbers. They have a file of their own, so that a checker that never calls them
// links neither the heap nor the exceptions that std::string and std::vector may throw.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "kalvrin/number_syntax.h"
#include "kalvrin/readers.h"
#include "kalvrin/text.h"

using kalvrin::readers::Wanted;

std::string InStream::ReadLongWord(std::size_t max_length, const char* name) {
  static constexpr kalvrin::Phrase kNone = {"", ""};
  const Wanted wanted{&kNone, &kalvrin::readers::kAWord, name};
  if (cur != EofChar) skip(Blanks);
  if (cur == EofChar) kalvrin::readers::RefuseEnd(*this, wanted);
  std::string token;
  // Piece by piece, each as long as the file hands over at once; a token longer than
  // `max_length` is refused as soon as its byte max_length + 1 is seen.
  for (;;) {
    const std::size_t room = max_length - token.size();
    const std::string_view piece =
        f.TakeRun(Blanks, std::min(room, kalvrin::SequentialFile::kMaxRun - 1) + 1);
    if (piece.size() > room) {
      if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kalvrin::readers::kTooLong));
      kalvrin::readers::RefuseLongerThan(*this, wanted, max_length, piece.data() + room);
    }
    token += piece;
    NextChar();
    if (Blanks.contains(cur) || cur == EofChar) return token;
  }
}

std::string InStream::ReadLine(std::size_t max_length, const char* name) {
  using namespace kalvrin::readers;
  static constexpr CharSet kLineEnds{'\n', '\r'};
  const Wanted wanted{nullptr, &kALine, name};
  if (cur == EofChar) RefuseEnd(*this, wanted);
  std::string line;
  for (;;) {
    if (cur == '\n') {
      NextChar();
      return line;
    }
    if (cur == EofChar) return line;
    if (cur == '\r') {
      // A carriage return ends the line only before a line feed or the end of the data.
      NextChar();
      if (cur == '\n' || cur == EofChar) continue;
      if (line.size() == max_length) {
        // The carriage return stands just before the current character, on its line.
        auto at = f.LocationOfLast();
        --at.column;
        RefuseLineLongerThan(*this, wanted, max_length, at);
      }
      line += '\r';
      continue;
    }
    const std::size_t room = max_length - line.size();
    const std::string_view piece =
        f.TakeRun(kLineEnds, std::min(room, kalvrin::SequentialFile::kMaxRun - 1) + 1);
    if (piece.size() > room) {
      RefuseLineLongerThan(*this, wanted, max_length, f.LocationOf(piece.data() + room));
    }
    line += piece;
    NextChar();
  }
}

std::vector<std::int64_t> InStream::ReadDecimals(std::size_t n, std::int64_t low, std::int64_t high,
                                                 const char* name) {
  using namespace kalvrin::readers;
  constexpr std::size_t kFirstShare = std::size_t{1} << 16;
  std::vector<std::int64_t> values;
  // Room for the whole count at once, so that no value is copied as the vector grows: memory that
  // is reserved and never written costs nothing. Where the system will not give that much (a
  // count far beyond the data, as a contestant may write it, under a judge's limit of memory),
  // a first share, and the vector grows with what is read.
  try {
    values.reserve(n);
  } catch (const std::length_error&) {
    values.reserve(kFirstShare);
  } catch (const std::bad_alloc&) {
    values.reserve(kFirstShare);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto want = [&] {
      return Wanted{nullptr, &kAnInteger, name,    Wanted::Range::kIntegers,    low,
                    high,    nullptr,     nullptr, static_cast<std::int64_t>(i)};
    };
    const std::string_view token = TakeToken(*this, want);
    std::int64_t value;
    if (!kalvrin::ParseShortDecimal(token, value)) {
      std::int16_t code;
      kalvrin::ParseDecimal(token, value, code);
      if (code != 0) RefuseToken(*this, want(), token);
    }
    if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
    values.push_back(value);
  }
  return values;
}
