// The judging system's standard output and standard error. Some judging systems read a verdict
// there, so the library keeps its own copies of both descriptors and decides, per protocol, where
// the checker's own writes go: a debug print must never corrupt an outcome.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {
namespace {

// Until the checker's writes are routed, the library shares the process's own descriptors.
int judge_output = STDOUT_FILENO;
int judge_error = STDERR_FILENO;

// Above the three standard descriptors and the few that the streams open, out of the way.
constexpr int kFirstPrivateDescriptor = 10;

int SetAside(int descriptor) {
  const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, kFirstPrivateDescriptor);
  return copy >= 0 ? copy : descriptor;
}

void Route(int descriptor, CheckerWrites where) {
  switch (where) {
    case CheckerWrites::kKept:
      return;
    case CheckerWrites::kToStandardError:
      ::dup2(judge_error, descriptor);
      return;
    case CheckerWrites::kDiscarded: {
      const int nowhere = OpenFile("/dev/null", O_WRONLY);
      if (nowhere < 0) return;
      ::dup2(nowhere, descriptor);
      ::close(nowhere);
      return;
    }
  }
}

}  // namespace

void RouteCheckerWrites(CheckerWrites out, CheckerWrites err) {
  if (out != CheckerWrites::kKept) judge_output = SetAside(STDOUT_FILENO);
  if (err != CheckerWrites::kKept) judge_error = SetAside(STDERR_FILENO);
  Route(STDOUT_FILENO, out);
  Route(STDERR_FILENO, err);
}

void FlushCheckerWrites() {
  std::fflush(nullptr);
}

void WriteStandardOutput(std::string_view bytes) {
  WriteFully(judge_output, bytes.data(), bytes.size());
}

void WriteStandardError(std::string_view bytes) {
  WriteFully(judge_error, bytes.data(), bytes.size());
}

bool AppendToFile(const char* path, std::string_view bytes) {
  const int descriptor = OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (descriptor < 0) return false;
  const bool written = WriteFully(descriptor, bytes.data(), bytes.size());
  return ::close(descriptor) == 0 && written;
}

}  // namespace kalvrin::platform
