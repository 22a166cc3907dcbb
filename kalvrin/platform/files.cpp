// Files by name: the three input files read sequentially through a fixed buffer, and the
// result file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin {
namespace {

// Opening needs a terminated name; a name is never longer than a TString.
struct PathName {
  explicit PathName(std::string_view name) {
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = '\0';
  }
  char text[TString::kMaxLength + 1];
};

}  // namespace

bool SequentialFile::Open(std::string_view name) {
  const int descriptor = ::open(PathName(name).text, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    return false;
  }
  descriptor_ = descriptor;
  open_ = true;
  next_ = filled_ = 0;
  return true;
}

void SequentialFile::Close() {
  if (!open_) return;
  ::close(descriptor_);
  open_ = false;
}

bool SequentialFile::Refill() {
  if (!open_) return false;
  ssize_t got;
  do {
    got = ::read(descriptor_, buffer_, kBufferSize);
  } while (got < 0 && errno == EINTR);
  next_ = 0;
  filled_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return filled_ > 0;
}

void SequentialFile::SkipWhile(const CharSet& set) {
  while (!AtEnd()) {
    while (next_ < filled_ && set.contains(static_cast<char>(buffer_[next_])) &&
           buffer_[next_] != EofChar) {
      ++next_;
    }
    if (next_ < filled_) return;
  }
}

namespace platform {

void ResultFile::Create(std::string_view name) {
  if (status_ != 0) return;
  descriptor_ = ::open(PathName(name).text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor_ < 0) status_ = errno;
  used_ = 0;
}

void ResultFile::Write(std::string_view text) {
  for (char c : text) {
    if (status_ != 0) return;
    if (used_ == sizeof buffer_) Flush();
    buffer_[used_++] = c;
  }
}

void ResultFile::WriteDecimal(unsigned value) {
  char digits[10];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) Write(std::string_view(&digits[--count], 1));
}

void ResultFile::WriteLineEnd() {
  Write("\r\n");
}

void ResultFile::Flush() {
  if (status_ == 0 && !WriteFully(descriptor_, buffer_, used_)) status_ = errno != 0 ? errno : EIO;
  used_ = 0;
}

void ResultFile::Close() {
  if (descriptor_ < 0) return;
  Flush();
  if (::close(descriptor_) != 0 && status_ == 0) status_ = errno;
  descriptor_ = -1;
}

int ResultFile::TakeStatus() {
  const int status = status_;
  status_ = 0;
  return status;
}

}  // namespace platform
}  // namespace kalvrin
