// The library's text: bytes from files made text, text made code page 866 for the native report,
// values written as text, and Format.
#include "kalvrin/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kalvrin/cp866.h"
#include "kalvrin/decimal/decimal.h"
#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin {
namespace {

// Larger than 0x10FFFF, the highest value DecodeUtf8 returns for a real character, so it can't be
// mistaken for one.
constexpr char32_t kMalformed = 0xFFFFFFFF;  // no character at all

// The character that starts at `i`, which is moved past it. A malformed sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF) gives
// kMalformed and is passed over as far as it looked well-formed.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  // The caller must make sure that `i` is inside `s`; at least this one byte is consumed, so a
  // loop over DecodeUtf8 makes progress.
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  // The number of continuation bytes that the lead byte announces; -1 for 0x80..0xBF, which can't
  // start a character, and for 0xF8 and above.
  const int extra = lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : -1;
  if (extra < 0) return kMalformed;
  // The mask keeps the lead's payload bits: 5, 4 or 3 for 1, 2 or 3 continuation bytes. For E2 82
  // AC it leaves 2, which the loop turns into 0x82 and then 0x20AC.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k, ++i) {
    // `i` stays on the byte that failed, which may itself start the next character.
    if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kMalformed;
    c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Indexed by the count of continuation bytes: C0 80 decodes to 0, below the 0x80 that two bytes
  // must reach, so it is overlong. By now `i` is past the whole sequence.
  if (c < kSmallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return kMalformed;
  return c;
}

// Control characters: C0, DEL and C1. None reaches a judge raw.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The filter that refuses nothing; AppendShown still escapes control characters and malformed
// bytes, since it tests for them separately.
bool AnyCharacter(char32_t) {
  return true;
}

// Writes exactly four characters and no terminator: byte 0x1B becomes \x1B.
std::size_t AppendEscape(unsigned char byte, char* out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out[0] = '\\';
  out[1] = 'x';
  out[2] = kDigits[byte >> 4];
  out[3] = kDigits[byte & 15];
  return 4;
}

}  // namespace

std::size_t AppendShown(std::string_view utf8, std::size_t& at, CharacterFilter accepted,
                        char* out) {
  const std::size_t from = at;
  const char32_t c = DecodeUtf8(utf8, at);
  // The order matters: the filter is asked only about real characters that are not controls, so it
  // need not handle kMalformed.
  if (c != kMalformed && !IsControl(c) && accepted(c)) {
    for (std::size_t i = from; i < at; ++i) out[i - from] = utf8[i];
    return at - from;
  }
  // Without this step back, the bytes that DecodeUtf8 passed over would be escaped together; now
  // the next call decodes afresh from the second one. A well-formed but refused character keeps
  // `at` and has all its bytes escaped: U+0085 gives \xC2\x85. Four bytes of four characters are
  // the most, hence the room for 16.
  if (c == kMalformed) at = from + 1;  // each stray byte is escaped by itself
  std::size_t size = 0;
  for (std::size_t i = from; i < at; ++i) {
    size += AppendEscape(static_cast<unsigned char>(utf8[i]), out + size);
  }
  return size;
}

// One output byte per decoded character, stopping when the array is full. The returned view points
// into `bytes`, so it lives no longer than that array, and no terminator is written.
std::string_view CodePage866Of(std::string_view utf8, char (&bytes)[TString::kMaxLength]) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < utf8.size() && size < TString::kMaxLength;) {
    const int byte = cp866::Encode(DecodeUtf8(utf8, i));
    bytes[size++] = byte < 0 ? '?' : static_cast<char>(byte);
  }
  return {bytes, size};
}

void SetTextForm(bool utf8, Language protocol_language) {
  text_form.utf8 = utf8;
  // A language fixed at build time wins over the protocol's. If both are kDefault, English() is
  // false and the texts are Russian.
  text_form.language = kBuiltLanguage == Language::kDefault ? protocol_language : kBuiltLanguage;
}

TString ErrorText(int error) {
  const char* words = platform::ErrorWords(error, English());
  if (words != nullptr) return words;
  TString text = Say({"ошибка системы ", "system error "});
  text.AppendInteger(error);
  return text;
}

// Tries 0, 1, 2... digits and reads each text back with ParseReal. For 0.5, no digits give a whole
// number, which differs, and one digit gives the answer.
TString ShortestRealText(REAL value) {
  for (std::uint32_t digits = 0;; ++digits) {
    const TString text = RealText(value, digits);
    REAL read;
    std::int16_t code;
    ParseReal(text.view(), read, code);
    // Compares the parts rather than the numeric values, so that the sign of a zero must survive
    // too.
    const bool same = code == 0 && read.negative() == value.negative() &&
                      read.biased_exponent() == value.biased_exponent() &&
                      read.significand() == value.significand();
    if (same || text.size() == TString::kMaxLength) return text;
  }
}

// `digits` matters only to a real, where a negative count asks for the shortest text; the other
// kinds ignore it.
TString FormatArgument::Text(int digits) const {
  switch (kind_) {
    case Kind::kSigned:
      return IntegerText(static_cast<std::int64_t>(integer_));
    case Kind::kUnsigned:
      // IntegerText takes a signed value, so the last digit is split off: 18446744073709551615 is
      // written as 1844674407370955161 followed by 5.
      if (integer_ > static_cast<std::uint64_t>(INT64_MAX)) {
        TString text = IntegerText(static_cast<std::int64_t>(integer_ / 10));
        text += static_cast<char>('0' + integer_ % 10);
        return text;
      }
      return IntegerText(static_cast<std::int64_t>(integer_));
    case Kind::kCharacter: {
      const char c = static_cast<char>(integer_);
      // Goes through FromBytes because the character is a byte in the protocol's encoding: in
      // UTF-8 form a lone 0xE9 is shown as \xE9.
      return TString::FromBytes({&c, 1});
    }
    case Kind::kBoolean:
      return integer_ != 0 ? "true" : "false";
    case Kind::kReal:
      return digits < 0 ? ShortestRealText(*real_)
                        : RealText(*real_, static_cast<std::uint32_t>(digits));
    case Kind::kText:
      return *text_;
    case Kind::kUtf8:
      break;
  }
  return TString::FromUtf8(utf8_);
}

// Arguments are taken in order, and surplus ones are ignored. With the argument 5, "{{{}}}" gives
// "{5}": the doubled braces are taken first, then the placeholder, then the closing pair.
TString FormatList(std::string_view pattern, const FormatArgument* arguments, std::size_t count) {
  TString text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i);
      const std::string_view placeholder = close == std::string_view::npos
                                               ? std::string_view()
                                               : pattern.substr(i + 1, close - i - 1);
      int digits = -1;
      bool valid = close != std::string_view::npos;
      if (valid && !placeholder.empty()) {
        // Accepts ":." and one to four digits, so `digits` is at most 9999 and can't overflow.
        // "{:.2}" gives 2, while "{}" keeps -1.
        valid =
            placeholder.size() > 2 && placeholder.substr(0, 2) == ":." && placeholder.size() <= 6;
        digits = 0;
        for (std::size_t k = 2; valid && k < placeholder.size(); ++k) {
          valid = placeholder[k] >= '0' && placeholder[k] <= '9';
          digits = digits * 10 + (placeholder[k] - '0');
        }
      }
      // A bad placeholder, or one with no argument left, uses up no argument: its "{" is copied
      // below and the rest follows as ordinary text.
      if (valid && next < count) {
        text += arguments[next++].Text(digits);
        // The loop's own increment then steps past the closing brace.
        i = close;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace kalvrin

TString TString::FromBytes(std::string_view bytes) {
  TString text;
  text.AppendBytes(bytes);
  return text;
}

TString& TString::AppendBytes(std::string_view bytes) {
  // Room for the longest result of AppendShown, four escaped bytes.
  char shown[16];
  for (std::size_t i = 0; i < bytes.size();) {
    if (!kalvrin::text_form.utf8) {
      const auto byte = static_cast<unsigned char>(bytes[i++]);
      // ASCII is the same in code page 866 and UTF-8; the upper half has to be translated through
      // the glyph table.
      if (byte < 0x80) {
        *this += static_cast<char>(byte);
        continue;
      }
      Append({shown, kalvrin::cp866::AppendUtf8(kalvrin::cp866::kGlyph[byte], shown)});
      continue;
    }
    Append({shown, kalvrin::AppendShown(bytes, i, kalvrin::AnyCharacter, shown)});
  }
  return *this;
}

TString& TString::AppendInteger(std::int64_t value) {
  // The magnitude in unsigned arithmetic, where that of the most negative value fits.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  // For -9223372036854775808 the subtraction wraps to 9223372036854775808, which a signed negation
  // could not hold.
  if (value < 0) magnitude = 0 - magnitude;
  char reversed[20];
  std::size_t count = 0;
  // Digits come out lowest first, and the body runs at least once so that 0 is written as "0".
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *this += '-';
  while (count > 0) *this += reversed[--count];
  return *this;
}

TString IntegerText(std::int64_t value) {
  TString text;
  text.AppendInteger(value);
  return text;
}

TString RealText(REAL value, std::uint32_t digits) {
  char text[TString::kMaxLength];
  const kalvrin::decimal::Fields fields{.significand = value.significand(),
                                        .biased_exponent = value.biased_exponent(),
                                        .negative = value.negative()};
  const std::size_t size = kalvrin::decimal::FormatFixed(fields, digits, text, sizeof text);
  return TString::FromUtf8({text, size});
}

void TeamMessage(const TString& text) {
  kalvrin::team_message = text;
}
