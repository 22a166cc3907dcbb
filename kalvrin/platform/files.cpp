// Files by name: the three input files read sequentially through a fixed buffer, and the
// result file.
#include <fcntl.h>
#include <immintrin.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin {
namespace {

// Between tokens a run of blanks is a byte or two; only a run longer than this is worth the
// preparation of a scan a vector at a time.
constexpr std::size_t kShortRun = 32;

// The first byte of [from, to) that ends a run of members of `set`: a byte outside it, or 26.
const unsigned char* ScanBytes(const unsigned char* from, const unsigned char* to,
                               const CharSet& set) {
  while (from < to && set.contains(static_cast<char>(*from)) && *from != EofChar) ++from;
  return from;
}

// A set whose members all lie below 128 and differ in their low four bits, as the blanks do.
// Each byte is then looked up in a table of 16 by its low bits, 32 bytes at a time. Byte 26 is
// never a member here, so that it always ends a run.
class NibbleSet {
 public:
  // Empty when `set` has no such form.
  static std::optional<NibbleSet> Of(const CharSet& set) {
    NibbleSet nibbles;
    bool any = false;
    for (unsigned byte = 0; byte < 256; ++byte) {
      if (byte == EofChar || !set.contains(static_cast<char>(byte))) continue;
      if (byte >= 128 || nibbles.table_[byte % 16] != kNoMember) return std::nullopt;
      nibbles.table_[byte % 16] = static_cast<unsigned char>(byte);
      any = true;
    }
    if (!any) return std::nullopt;
    return nibbles;
  }

  // The first byte of [from, to) outside the set; `to` when there is none. The last bytes that
  // do not fill a vector are scanned one by one against `set`, the set this was made of.
  [[gnu::target("avx2")]] const unsigned char* Scan(const unsigned char* from,
                                                    const unsigned char* to,
                                                    const CharSet& set) const {
    const __m256i table =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table_)));
    // Four vectors at a time while the run goes on; the vector that ends it is found below.
    while (to - from >= 4 * kVector) {
      const __m256i all = _mm256_and_si256(
          _mm256_and_si256(Matches(table, from), Matches(table, from + kVector)),
          _mm256_and_si256(Matches(table, from + 2 * kVector), Matches(table, from + 3 * kVector)));
      if (_mm256_movemask_epi8(all) != kAllMatch) break;
      from += 4 * kVector;
    }
    while (to - from >= kVector) {
      const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(Matches(table, from)));
      if (mask != static_cast<unsigned>(kAllMatch)) return from + std::countr_one(mask);
      from += kVector;
    }
    return ScanBytes(from, to, set);
  }

 private:
  // No byte below 128 equals it, whatever its low bits.
  static constexpr unsigned char kNoMember = 0x80;
  static constexpr std::ptrdiff_t kVector = 32;
  static constexpr int kAllMatch = -1;

  NibbleSet() { std::memset(table_, kNoMember, sizeof table_); }

  // Each of the 32 bytes at `at` that is a member becomes 0xFF, every other one 0. The lookup
  // gives a byte from 128 up a 0, which it never equals.
  [[gnu::target("avx2")]] static __m256i Matches(__m256i table, const unsigned char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes);
  }

  unsigned char table_[16];
};

// The vector scan needs AVX2; without it every run is scanned byte by byte. The answer is kept
// by the compiler's runtime, which the first call fills in.
bool HasVectorScan() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

}  // namespace

namespace {

// A descriptor that can be read as a file's data: open, and not a directory.
bool IsReadableData(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace

bool SequentialFile::Open(const char* path) {
  const int descriptor = platform::OpenFile(path, O_RDONLY);
  if (descriptor < 0) return false;
  if (Attach(descriptor)) return true;
  ::close(descriptor);
  return false;
}

bool SequentialFile::OpenStandardInput() {
  return Attach(STDIN_FILENO);
}

bool SequentialFile::Attach(int descriptor) {
  if (!IsReadableData(descriptor)) return false;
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
  if (AtEnd()) return;
  const std::size_t short_end = std::min(filled_, next_ + kShortRun);
  next_ = static_cast<std::size_t>(ScanBytes(buffer_ + next_, buffer_ + short_end, set) - buffer_);
  if (next_ < short_end) return;

  const std::optional<NibbleSet> nibbles = HasVectorScan() ? NibbleSet::Of(set) : std::nullopt;
  while (!AtEnd()) {
    const unsigned char* from = buffer_ + next_;
    const unsigned char* to = buffer_ + filled_;
    const unsigned char* stop = nibbles ? nibbles->Scan(from, to, set) : ScanBytes(from, to, set);
    next_ = static_cast<std::size_t>(stop - buffer_);
    if (next_ < filled_) return;
  }
}

namespace platform {

int OpenFile(const char* path, int flags, mode_t mode) {
  const int descriptor = ::open(path, flags | O_CLOEXEC, mode);
  if (descriptor < 0 || descriptor > STDERR_FILENO) return descriptor;
  const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(descriptor);
  return moved;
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
