// Files by name: the input files that the streams read, and the result file.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {

int OpenFile(const char* path, int flags, mode_t mode) {
  const int descriptor = ::open(path, flags | O_CLOEXEC, mode);
  if (descriptor < 0 || descriptor > STDERR_FILENO) return descriptor;
  const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(descriptor);
  return moved;
}

OpenedFile OpenForReading(const char* path) {
  const int descriptor = OpenFile(path, O_RDONLY);
  return {descriptor, descriptor < 0 ? errno : 0};
}

int StandardInput() {
  return STDIN_FILENO;
}

bool IsMissing(int error) {
  switch (error) {
    case ENOENT:   // no such file
    case ENOTDIR:  // a part of the path that is no directory
    case ELOOP:    // symbolic links in a loop
    case EACCES:
    case EPERM:
    case ENXIO:  // a socket
      return true;
    default:
      return false;
  }
}

bool IsNoFile(int error) {
  return error == EISDIR || error == EBADF;
}

// A descriptor that does not wait, such as a pipe that a judge set so, has no data yet rather
// than none at all: they are waited for.
std::ptrdiff_t ReadFile(int descriptor, unsigned char* into, std::size_t size, int& error) {
  for (;;) {
    const ssize_t got = ::read(descriptor, into, size);
    if (got >= 0) return got;
    error = errno;
    if (error == EINTR) continue;
    if (error != EAGAIN && error != EWOULDBLOCK) return -1;
    pollfd ready{descriptor, POLLIN, 0};
    if (::poll(&ready, 1, -1) < 0 && errno != EINTR) {
      error = errno;
      return -1;
    }
  }
}

bool IsRegularFile(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

std::int64_t ReadOffset(int descriptor) {
  return ::lseek(descriptor, 0, SEEK_CUR);
}

std::ptrdiff_t ReadFileAt(int descriptor, std::int64_t offset, unsigned char* into,
                          std::size_t size) {
  for (;;) {
    const ssize_t got = ::pread(descriptor, into, size, offset);
    if (got >= 0 || errno != EINTR) return got;
  }
}

void CloseFile(int descriptor) {
  ::close(descriptor);
}

bool RemoveRegularFile(const char* path) {
  struct stat status {};
  return ::lstat(path, &status) == 0 && S_ISREG(status.st_mode) && ::unlink(path) == 0;
}

void ResultFile::Create(const char* path) {
  if (status_ != 0) return;
  descriptor_ = OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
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

}  // namespace kalvrin::platform
