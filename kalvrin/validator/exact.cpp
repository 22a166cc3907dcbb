// The exact reading mode: the input's bytes through one buffer, each separator asked for, each
// number in the form that the layout states, and the refusal of the first byte that breaks it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/number_syntax.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/validator.h"
#include "kalvrin/validator/join.h"

namespace kalvrin {
namespace {

using validator::Join;

// --- The texts of refusals, in one place: "name: expected X, found Y (line L, column C)". ---

constexpr std::string_view kEndOfFile = "the end of the file";
// Counts bytes of the input, not characters of the text: an escaped byte can take four, so 40
// bytes may give 160 characters between the quotes.
constexpr std::size_t kQuotedBytes = 40;

// Bytes as a refusal quotes them: printable ASCII as it stands, every other byte escaped, cut
// after kQuotedBytes.
std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < kQuotedBytes; ++i) {
    // Unsigned, since a plain char may be negative from 128 up: such a byte would count as less
    // than a space, and its high half would index kHex below 0.
    const auto byte = static_cast<unsigned char>(bytes[i]);
    constexpr char kHex[] = "0123456789abcdef";
    if (byte == '"' || byte == '\\') {
      text += {'\\', static_cast<char>(byte)};
    } else if (byte == '\n') {
      text += "\\n";
    } else if (byte == '\r') {
      text += "\\r";
    } else if (byte == '\t') {
      text += "\\t";
    } else if (byte < ' ' || byte >= 127) {
      text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      text += static_cast<char>(byte);
    }
  }
  if (bytes.size() > kQuotedBytes) text += "...";
  return text + "\"";
}

// An empty name drops the "name: " prefix, which is how a refused separator is reported.
std::string Located(std::string_view name, std::string_view text, std::uint64_t line,
                    std::uint64_t column) {
  return Join({name, name.empty() ? "" : ": ", text, " (line ", std::to_string(line), ", column ",
               std::to_string(column), ")"});
}

std::string ExpectedFound(std::string_view expected, std::string_view found) {
  return Join({"expected ", expected, ", found ", found});
}

// The full 64-bit range stands for no bounds at all, so the text then names none.
std::string IntegerExpected(std::int64_t low, std::int64_t high) {
  constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
  if (low == kLowest && high == kHighest) return "an integer";
  return Join({"an integer from ", std::to_string(low), " to ", std::to_string(high)});
}

std::string DecimalExpected(const DecimalForm& form) {
  std::string text = Join({"a decimal from ", form.low, " to ", form.high});
  const std::string min = std::to_string(form.min_fraction_digits);
  const std::string max = std::to_string(form.max_fraction_digits);
  // Tested before the equal counts, or a form of 0 to 0 digits would read "with exactly 0 digits".
  // Then 2 and 2 give "exactly 2", 0 and 3 "at most 3", 1 and 3 "1 to 3".
  if (form.max_fraction_digits == 0) {
    text += " with no point";
  } else if (form.min_fraction_digits == form.max_fraction_digits) {
    text += Join({" with exactly ", max, " digits after the point"});
  } else if (form.min_fraction_digits == 0) {
    text += Join({" with at most ", max, " digits after the point"});
  } else {
    text += Join({" with ", min, " to ", max, " digits after the point"});
  }
  return text + (form.exponent ? " and an optional exponent" : "");
}

std::string LengthExpected(std::string_view what, std::size_t min, std::size_t max) {
  return Join({what, " of ", std::to_string(min), " to ", std::to_string(max), " bytes"});
}

std::string WithLength(std::string_view bytes) {
  return Join({std::to_string(bytes.size()), " bytes ", Quoted(bytes)});
}

// Indexed by Separator, so the order must follow the enumerators' values.
constexpr std::string_view kSeparatorNames[] = {"a space", "a line feed", kEndOfFile};

// --- Decimal numbers compared exactly. ---

// A decimal number as 0.DIGITS x 10^point, with no leading or trailing zero in DIGITS: zero has
// none. Enough for every token, which is at most kMaxNumberLength bytes.
struct ExactDecimal {
  bool negative = false;
  // 12.5 is held as digits 125 with point 2, and 0.05 as digit 5 with point -1. Each value has one
  // such form, which lets Compare work on point and digits alone.
  std::int64_t point = 0;
  std::size_t length = 0;
  std::array<char, ExactStream::kMaxNumberLength> digits{};
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number that `text` writes as -?D*(.D*)?([eE][-+]?D+)?, with at least one digit; false for
// any other text or an exponent beyond 4998 in magnitude.
bool ReadExactDecimal(std::string_view text, ExactDecimal& number) {
  // Each stored digit takes a byte of the text, so this limit also keeps the writes to `digits`
  // inside the array.
  if (text.size() > ExactStream::kMaxNumberLength) return false;
  std::size_t i = 0;
  number = ExactDecimal{};
  number.negative = i < text.size() && text[i] == '-';
  i += number.negative;
  std::int64_t integer_digits = 0;
  bool any = false;
  bool significant = false;
  const auto take_digits = [&](bool integer) {
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      any = true;
      // Zeros before the first significant digit are not stored; after the point each one moves
      // the number a place down. 0.045 skips two zeros, ending with digits 45 and point -1.
      if (!significant && text[i] == '0') {
        if (!integer) --number.point;
        continue;
      }
      significant = true;
      number.digits[number.length++] = text[i];
      if (integer) ++integer_digits;
    }
  };
  take_digits(true);
  if (i < text.size() && text[i] == '.') {
    ++i;
    take_digits(false);
  }
  if (!any) return false;
  number.point += integer_digits;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    i += negative || (i < text.size() && text[i] == '+');
    std::int64_t exponent = 0;
    const std::size_t first = i;
    // Stops once the value passes 4998, so it cannot exceed 49989 however many digits follow, and
    // nothing overflows.
    for (; i < text.size() && IsDigit(text[i]) && exponent <= 4998; ++i) {
      exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == first || exponent > 4998) return false;
    number.point += negative ? -exponent : exponent;
  }
  while (number.length > 0 && number.digits[number.length - 1] == '0') --number.length;
  // Leading fraction zeros have lowered the point of a zero: 0.00 arrives here with -2. The sign
  // is kept, so that ReadDecimal can tell -0 from 0.
  if (number.length == 0) number.point = 0;
  return i == text.size();
}

int Compare(const ExactDecimal& a, const ExactDecimal& b) {
  // Zero has sign 0 whatever its `negative` says, so -0 and 0 compare equal.
  const int sign_a = a.length == 0 ? 0 : a.negative ? -1 : 1;
  const int sign_b = b.length == 0 ? 0 : b.negative ? -1 : 1;
  if (sign_a != sign_b) return sign_a < sign_b ? -1 : 1;
  if (sign_a == 0) return 0;
  int magnitude = 0;
  // The first digit is never 0, so the larger point is the larger magnitude: 9.9 has point 1, 10
  // has point 2.
  if (a.point != b.point) {
    magnitude = a.point < b.point ? -1 : 1;
  } else {
    // With equal points, text order is numeric order: 125 comes before 13 as 0.125 is below 0.13.
    // A prefix comes first, rightly, since the longer number ends in a nonzero digit.
    const int order = std::string_view(a.digits.data(), a.length)
                          .compare(std::string_view(b.digits.data(), b.length));
    magnitude = order < 0 ? -1 : order > 0 ? 1 : 0;
  }
  // Among negative numbers the order turns round: -2 has the larger magnitude and is the smaller.
  return sign_a * magnitude;
}

// Whether `token` is in the strict form of `form`: the syntax alone, not the range.
bool InForm(std::string_view token, const DecimalForm& form) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  i += i < n && token[i] == '-';
  const std::size_t integer = i;
  while (i < n && IsDigit(token[i])) ++i;
  // A digit must come before the point, and a leading 0 must stand alone: 0 and 0.5 pass, while .5
  // and 007 do not.
  if (i == integer || (token[integer] == '0' && i - integer > 1)) return false;
  std::size_t fraction_digits = 0;
  if (i < n && token[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < n && IsDigit(token[i])) ++i;
    fraction_digits = i - fraction;
    if (fraction_digits == 0) return false;
  }
  // A token without a point counts as 0 fraction digits, so it passes only where the minimum is 0.
  if (fraction_digits < form.min_fraction_digits || fraction_digits > form.max_fraction_digits) {
    return false;
  }
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    if (!form.exponent) return false;
    ++i;
    // Only a minus is taken here: in 1e+5 the plus is left where a digit must be, and the token is
    // refused.
    i += i < n && token[i] == '-';
    const std::size_t exponent = i;
    while (i < n && IsDigit(token[i])) ++i;
    if (i == exponent || (token[exponent] == '0' && i - exponent > 1)) return false;
  }
  return i == n;
}

// Bounds are read in the looser syntax, so .5 or 1e9 will do even where the form refuses such
// tokens. A bad bound throws CallFault, not Refusal: the validator is at fault, not the input.
ExactDecimal Bound(std::string_view text, std::string_view which) {
  ExactDecimal bound;
  if (!ReadExactDecimal(text, bound)) {
    throw CallFault{
        Join({"the decimal form's ", which, " bound ", Quoted(text), " is not a number"})};
  }
  return bound;
}

}  // namespace

// --- The buffer ---

bool ExactStream::Open(const char* path, int& error) {
  // Drops the previous input and resets every position, so one stream can serve file after file.
  // If opening fails, the stream stays closed.
  Close();
  const platform::OpenedFile file = platform::OpenForReading(path);
  if (file.descriptor < 0) {
    error = file.error;
    return false;
  }
  descriptor_ = file.descriptor;
  owned_ = true;
  ended_ = false;
  return true;
}

void ExactStream::OpenStandardInput() {
  Close();
  // `owned_` stays false, so Close leaves the standard input open.
  descriptor_ = platform::StandardInput();
  ended_ = false;
}

void ExactStream::OpenText(std::string_view text) {
  // Close leaves `ended_` true, which keeps Load from reading a descriptor: the whole text is
  // already at hand.
  Close();
  text_ = text;
  // The string's own terminating 0 is the sentinel.
  start_ = next_ = reinterpret_cast<const unsigned char*>(text_.data());
  end_ = start_ + text_.size();
}

void ExactStream::Close() {
  if (owned_) platform::CloseFile(descriptor_);
  descriptor_ = -1;
  owned_ = false;
  // A closed stream looks like an input at its end: no bytes, and nothing more to read.
  ended_ = true;
  buffer_[0] = 0;
  start_ = next_ = end_ = buffer_;
  before_ = 0;
  line_ = value_line_ = value_column_ = 1;
  line_start_ = 0;
}

// Views into the buffer, such as TokenAhead's, do not survive this call. `count` must not exceed
// kBufferSize, as the buffer cannot hold more.
void ExactStream::Load(std::size_t count) {
  // What is left moves to the front, so that a number or a token stays in one piece.
  const auto kept = static_cast<std::size_t>(end_ - next_);
  // Taken before the pointers are reset, while they still give the place of the first unread byte
  // in the input.
  before_ = Offset(next_);
  std::memmove(buffer_, next_, kept);
  std::size_t filled = kept;
  // A short read, as from a pipe, is no end: only a read of 0 bytes is. A failed read throws, so
  // that a cut input is not judged as a whole one.
  while (filled < count && !ended_) {
    int error = 0;
    const std::ptrdiff_t got =
        platform::ReadFile(descriptor_, buffer_ + filled, kBufferSize - filled, error);
    if (got < 0) throw CallFault{Join({"the input cannot be read: ", std::strerror(error)})};
    ended_ = got == 0;
    filled += static_cast<std::size_t>(got);
  }
  // The sentinel goes after the last byte, so `buffer_` needs room for one byte beyond
  // kBufferSize.
  buffer_[filled] = 0;
  start_ = next_ = buffer_;
  end_ = buffer_ + filled;
}

std::string_view ExactStream::TokenAhead() {
  // One byte more than the longest number, so that ReadDecimal can recognise a token that is too
  // long. The result is not needed: near the end of the input there are simply fewer bytes.
  Ensure(kMaxNumberLength + 1);
  const unsigned char* p = next_;
  while (p<end_&& * p> ' ' && static_cast<std::size_t>(p - next_) <= kMaxNumberLength) ++p;
  return {reinterpret_cast<const char*>(next_), static_cast<std::size_t>(p - next_)};
}

std::string ExactStream::TakeBytes(const CharSet& bytes, std::size_t max_length) {
  std::string run;
  for (;;) {
    const unsigned char* p = next_;
    // Takes up to one byte beyond `max_length`, which tells the caller that the run is too long:
    // with 5, "abcdefgh" gives "abcdef". A line feed stops the run even if the set holds it, since
    // `line_` is not advanced here.
    while (p < end_ && *p != '\n' && bytes.contains(static_cast<char>(*p)) &&
           run.size() + static_cast<std::size_t>(p - next_) <= max_length) {
      ++p;
    }
    // Saved before Load, which discards what lies before `next_`; thus a run may be longer than
    // the buffer.
    run.append(reinterpret_cast<const char*>(next_), static_cast<std::size_t>(p - next_));
    next_ = p;
    if (p < end_ || ended_ || run.size() > max_length) return run;
    Load(1);
  }
}

// --- Refusals ---

void ExactStream::RefuseAt(std::uint64_t column, std::string_view name, std::string_view text,
                           std::string_view found) const {
  // An empty `found` means that `text` is already the whole reason.
  const std::string reason = found.empty() ? std::string(text) : ExpectedFound(text, found);
  throw Refusal{line_, column, std::string(name), Located(name, reason, line_, column)};
}

void ExactStream::RefuseSeparator(Separator expected) {
  std::string found(kEndOfFile);
  if (Ensure(1)) {
    const std::string_view token = TokenAhead();
    // The token is empty when the next byte is a blank or a control byte, so that byte itself is
    // quoted.
    found =
        Quoted(token.empty() ? std::string_view(reinterpret_cast<const char*>(next_), 1) : token);
  }
  RefuseAt(column(), "", ExpectedFound(kSeparatorNames[expected], found), "");
}

void ExactStream::RefuseInteger(std::string_view name, std::int64_t low, std::int64_t high) {
  // The end is tested first, so that `next_` is read only where a byte of the input stands.
  const std::string found = !Ensure(1)      ? std::string(kEndOfFile)
                            : *next_ <= ' ' ? Quoted({reinterpret_cast<const char*>(next_), 1})
                                            : Quoted(TokenAhead());
  RefuseAt(column(), name, IntegerExpected(low, high), found);
}

void ExactStream::Refuse(std::string_view name, std::string_view reason) const {
  // Points at the start of the last value read, not at the reading position, so a value must be
  // refused before the next one is read.
  throw Refusal{value_line_, value_column_, std::string(name),
                Located(name, reason, value_line_, value_column_)};
}

// --- Readers ---

void ExactStream::ReadEnd() {
  if (Ensure(1)) RefuseSeparator(kEnd);
}

REAL ExactStream::ReadDecimal(std::string_view name, const DecimalForm& form) {
  // Nothing is consumed until the token is accepted, so every refusal below gives the column where
  // it starts.
  const std::string_view token = TokenAhead();
  const auto refuse = [&] {
    const std::string found = !Ensure(1)      ? std::string(kEndOfFile)
                              : token.empty() ? Quoted({reinterpret_cast<const char*>(next_), 1})
                                              : Quoted(token);
    RefuseAt(column(), name, DecimalExpected(form), found);
  };
  const ExactDecimal low = Bound(form.low, "low");
  const ExactDecimal high = Bound(form.high, "high");
  ExactDecimal number;
  // The range is checked on the decimal digits, not on the rounded REAL: a token above the high
  // bound by less than REAL can tell is still refused. A negative zero is refused too.
  if (token.size() > kMaxNumberLength || !InForm(token, form) || !ReadExactDecimal(token, number) ||
      (number.negative && number.length == 0) || Compare(number, low) < 0 ||
      Compare(number, high) > 0) {
    refuse();
  }
  REAL value;
  std::int16_t code;
  ParseReal(token, value, code);
  if (code != 0) refuse();  // beyond the largest REAL, with bounds beyond it too
  // Must come before the step over the token, so that a later Refuse points at its first byte.
  MarkValue(next_);
  next_ += token.size();
  return value;
}

std::string ExactStream::ReadToken(std::string_view name, const CharSet& bytes,
                                   std::size_t min_length, std::size_t max_length) {
  const std::uint64_t start = column();
  const std::string token = TakeBytes(bytes, max_length);
  const std::string expected = LengthExpected("a token", min_length, max_length);
  // Comes first because the run was cut at one byte over the limit: the byte after it may well
  // belong to the set and must not be reported as foreign.
  if (token.size() > max_length) RefuseAt(start, name, expected, WithLength(token));
  // A foreign byte is reported before a short length: "a#b" with a minimum of 3 is refused at the
  // #, not as a token of 1 byte. A blank or control byte just ends the token and is left for the
  // separator.
  if (Ensure(1) && *next_ > ' ') {
    RefuseAt(column(), name, "a byte of the token's set",
             Quoted({reinterpret_cast<const char*>(next_), 1}));
  }
  if (token.size() < min_length) RefuseAt(start, name, expected, WithLength(token));
  value_line_ = line_;
  value_column_ = start;
  return token;
}

std::string ExactStream::ReadLine(std::string_view name, const CharSet& bytes,
                                  std::size_t min_length, std::size_t max_length) {
  const std::uint64_t start = column();
  const std::string line = TakeBytes(bytes, max_length);
  const std::string expected = LengthExpected("a line", min_length, max_length);
  if (line.size() > max_length) RefuseAt(start, name, expected, WithLength(line));
  // The last line needs its line feed too: the end of the file does not stand in for it.
  if (!Ensure(1)) RefuseAt(column(), name, ExpectedFound("a line feed", kEndOfFile), "");
  // Unlike in a token, a space or a carriage return ends nothing here: it must be in the set or it
  // is refused.
  if (*next_ != '\n') {
    RefuseAt(column(), name, "a byte of the line's set or a line feed",
             Quoted({reinterpret_cast<const char*>(next_), 1}));
  }
  if (line.size() < min_length) RefuseAt(start, name, expected, WithLength(line));
  // Recorded before StartLine moves on to the next line. The line feed is consumed with the line,
  // so no separator is to be read after it.
  value_line_ = line_;
  value_column_ = start;
  StartLine(++next_);
  return line;
}

}  // namespace kalvrin
