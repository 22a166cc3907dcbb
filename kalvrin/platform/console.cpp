// The console is the standard error stream. Text is code page 866 shown as UTF-8; control bytes
// appear as their PC glyphs, so that no byte from a file can reach a terminal as a control or
// escape sequence. Colours and the bell go only to a terminal. A line, with its colours, is held
// until it ends and then written at once: one system call, and a reader of the stream never sees
// half of it.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "kalvrin/cp866.h"
#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {
namespace {

constexpr int kConsole = 2;
constexpr unsigned kDefaultColor = 7;

// The line being written. A verdict's line is at most two texts of 255 bytes, each byte up to
// three bytes of UTF-8, and a few colours; a longer one is sent in pieces.
class PendingLine {
 public:
  void Append(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      if (used_ == sizeof line_) Send();
      line_[used_++] = bytes[i];
    }
  }
  // A console that cannot be written loses the text, not the run. Marked busy by hand, not by
  // an object's lifetime, which would need the exception machinery only to end it.
  void Send() {
    console_busy = 1;
    WriteFully(kConsole, line_, used_);
    console_busy = 0;
    used_ = 0;
  }

 private:
  std::size_t used_ = 0;
  char line_[2048] = {};
};

struct ConsoleMode {
  bool terminal = false;
  bool colours = false;
  unsigned color = kDefaultColor;
};
ConsoleMode mode;
PendingLine pending;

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
  pending.Append(sequence, std::strlen(sequence));
}

// Glyph by glyph into the pending line, which is static: a report may run on the little stack
// that a limit leaves.
void Write(std::string_view cp866_text) {
  for (const char c : cp866_text) {
    char utf8[cp866::kMaxUtf8Length];
    pending.Append(utf8, cp866::AppendUtf8(cp866::kGlyph[static_cast<unsigned char>(c)], utf8));
  }
}

void WriteLineEnd() {
  pending.Append("\n", 1);
  pending.Send();
}

void FlushConsole() {
  pending.Send();
}

// A PC speaker has no equivalent here; a terminal's bell is the nearest, and a pipe gets
// nothing, since a BEL there would only be a stray control byte.
void Tone(unsigned /*frequency*/, unsigned /*milliseconds*/) {
  if (mode.terminal) pending.Append("\a", 1);
}

}  // namespace kalvrin::platform
