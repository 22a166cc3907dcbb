#include "kalvrin/run_end.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "kalvrin/cp866.h"
#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin {
namespace {

constexpr char32_t kMalformed = 0xFFFFFFFF;  // no character of any code page

// The character of `utf8` that starts at `i`, which is moved past it. A malformed sequence (a
// stray continuation byte, a cut or overlong sequence) gives kMalformed.
char32_t NextCharacter(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0) return kMalformed;
  char32_t c = lead & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k, ++i) {
    if (i == utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return kMalformed;
    c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  return c < kSmallest[extra] ? kMalformed : c;
}

// Text that the program made at run time, in UTF-8, as a comment: a character that code page 866
// lacks, or a malformed sequence, becomes "?". Control characters stay what they are, and are
// shown as glyphs like those of every other comment. (The same conversion as for any run-time
// text given to a TString; this one serves until the library has one for all.)
TString FromRunTimeUtf8(std::string_view utf8) {
  TString text;
  for (std::size_t i = 0; i < utf8.size() && text.size() < TString::kMaxLength;) {
    const int byte = cp866::Encode(NextCharacter(utf8, i));
    text += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return text;
}

// Every exit() runs this, main() returning included; QUIT never does, since it ends the process
// by itself.
void EndWithoutVerdict() {
  QUIT(_Fail,
       "Программа проверки закончилась без QUIT: main() вернула управление или вызвала exit()");
}

}  // namespace

void EndWithUncaughtException() {
  const char* what = platform::UncaughtExceptionText();
  QUIT(_Fail,
       "Необработанное исключение" + (what == nullptr ? TString() : ": " + FromRunTimeUtf8(what)));
}

void CatchEndsWithoutVerdict() {
  std::atexit(EndWithoutVerdict);
  platform::HandleUncaughtExceptions();
}

}  // namespace kalvrin
