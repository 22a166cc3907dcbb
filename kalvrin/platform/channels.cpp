// The judging system's standard output and standard error. Some judging systems read a verdict
// there, so the library keeps its own copies of both descriptors and decides, per protocol, where
// the checker's own writes go: a debug print must never corrupt an outcome.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {
namespace {

// Until the checker's writes are routed, the library shares the process's own descriptors.
int judge_output = STDOUT_FILENO;
int judge_error = STDERR_FILENO;

// A copy of `descriptor` for the library alone, at the lowest number free above the standard
// three, so that it fits any limit of descriptors that leaves room for it; -1 when none is free.
int SetAside(int descriptor) {
  const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  // A limit that leaves no number above the three is told apart from a full table only so.
  if (copy < 0 && errno == EINVAL) errno = EMFILE;
  return copy;
}

// Points the checker's `descriptor` where `where` says; false when it cannot. `nowhere` is
// /dev/null, opened once for both descriptors.
bool Route(int descriptor, CheckerWrites where, int nowhere) {
  switch (where) {
    case CheckerWrites::kKept:
      return true;
    case CheckerWrites::kToStandardError:
      return ::dup2(judge_error, descriptor) == descriptor;
    case CheckerWrites::kDiscarded:
      return ::dup2(nowhere, descriptor) == descriptor;
  }
  return false;
}

}  // namespace

// The judge's descriptors are pointed elsewhere only once both copies are made: a channel whose
// copy could not be made stays the judge's, so that the verdict reaches it.
int RouteCheckerWrites(CheckerWrites out, CheckerWrites err) {
  int failure = 0;
  const auto made = [&failure](int descriptor) {
    if (descriptor < 0 && failure == 0) failure = errno;
    return descriptor;
  };
  const int output = out == CheckerWrites::kKept ? STDOUT_FILENO : made(SetAside(STDOUT_FILENO));
  const int error = err == CheckerWrites::kKept ? STDERR_FILENO : made(SetAside(STDERR_FILENO));
  const bool discards = out == CheckerWrites::kDiscarded || err == CheckerWrites::kDiscarded;
  const int nowhere = discards ? made(OpenFile("/dev/null", O_WRONLY)) : -1;
  if (failure == 0) {
    judge_output = output;
    judge_error = error;
    if (!Route(STDOUT_FILENO, out, nowhere) || !Route(STDERR_FILENO, err, nowhere)) failure = errno;
  } else {
    for (const int copy : {output, error}) {
      if (copy > STDERR_FILENO) ::close(copy);
    }
  }
  if (nowhere >= 0) ::close(nowhere);
  return failure;
}

void FlushCheckerWrites() {
  std::fflush(nullptr);
}

bool WriteStandardOutput(std::string_view bytes) {
  return WriteFully(judge_output, bytes.data(), bytes.size());
}

bool WriteStandardError(std::string_view bytes) {
  return WriteFully(judge_error, bytes.data(), bytes.size());
}

namespace {

// Whether the file holds text whose last line has no line feed yet.
bool EndsWithinALine(int descriptor) {
  struct stat status {};
  char last = '\n';
  return ::fstat(descriptor, &status) == 0 && status.st_size > 0 &&
         ::pread(descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n';
}

}  // namespace

bool AppendLineToFile(const char* path, std::string_view bytes) {
  const int descriptor = OpenFile(path, O_RDWR | O_CREAT | O_APPEND, 0666);
  if (descriptor < 0) return false;
  const bool written = (!EndsWithinALine(descriptor) || WriteFully(descriptor, "\n", 1)) &&
                       WriteFully(descriptor, bytes.data(), bytes.size());
  return ::close(descriptor) == 0 && written;
}

}  // namespace kalvrin::platform
