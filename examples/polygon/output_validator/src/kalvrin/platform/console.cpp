// The console is the standard error stream, written unbuffered. Text is code page 866 shown as
// UTF-8; control bytes appear as their PC glyphs, so that no byte from a file can reach a
// terminal as a control or escape sequence. Colours and the bell go only to a terminal.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {
namespace {

constexpr int kConsole = 2;
constexpr unsigned kDefaultColor = 7;

struct ConsoleMode {
  bool terminal = false;
  bool colours = false;
  unsigned color = kDefaultColor;
};
ConsoleMode mode;

// A console that cannot be written loses the text, not the run.
void WriteAll(const char* bytes, std::size_t size) {
  ConsoleWriteInProgress writing;
  WriteFully(kConsole, bytes, size);
}

// The SGR foreground code for a colour of the PC palette; light grey is the terminal's own.
const char* SgrFor(unsigned color) {
  static constexpr const char* kSgr[16] = {"30", "34", "32", "36", "31", "35", "33", "39",
                                           "90", "94", "92", "96", "91", "95", "93", "97"};
  return kSgr[color & 15];
}

bool NoColourWanted() {
  const char* no_color = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return (no_color != nullptr && *no_color != '\0') ||
         (term != nullptr && std::strcmp(term, "dumb") == 0);
}

}  // namespace

void PrepareConsole() {
  mode.terminal = ::isatty(kConsole) == 1;
  mode.colours = mode.terminal && !NoColourWanted();
}

void SetColor(unsigned color) {
  if (!mode.colours || color == mode.color) return;
  mode.color = color;
  char sequence[8] = "\x1b[";
  std::strcat(sequence, SgrFor(color));
  std::strcat(sequence, "m");
  WriteAll(sequence, std::strlen(sequence));
}

void Write(const TString& text) {
  char utf8[TString::kMaxLength * cp866::kMaxUtf8Length];
  std::size_t size = 0;
  for (char c : text.view()) {
    size += cp866::AppendUtf8(cp866::kGlyph[static_cast<unsigned char>(c)], utf8 + size);
  }
  WriteAll(utf8, size);
}

void WriteLineEnd() {
  WriteAll("\n", 1);
}

// A PC speaker has no equivalent here; a terminal's bell is the nearest, and a pipe gets
// nothing, since a BEL there would only be a stray control byte.
void Tone(unsigned /*frequency*/, unsigned /*milliseconds*/) {
  if (mode.terminal) WriteAll("\a", 1);
}

}  // namespace kalvrin::platform
