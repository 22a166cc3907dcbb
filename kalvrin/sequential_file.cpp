// A stream's file, read once through its fixed buffer: what the buffer holds, where the data end,
// and the scans over runs of bytes. The platform opens, reads and closes the file; this file
// decides what the bytes mean.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/arch.h"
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

// The set as the vector scan compares it, when it has at most four members. Byte 26 is left
// out, so that it always ends a run. Empty for any other set, whose runs are scanned byte by byte.
std::optional<platform::SmallSet> SmallSetOf(const CharSet& set) {
  platform::SmallSet small{};
  std::size_t count = 0;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (byte == EofChar || !set.contains(static_cast<char>(byte))) continue;
    if (count == small.members.size()) return std::nullopt;
    small.members[count++] = static_cast<unsigned char>(byte);
  }
  if (count == 0) return std::nullopt;
  for (std::size_t k = count; k < small.members.size(); ++k) small.members[k] = small.members[0];
  return small;
}

// The first byte of [from, to) that ends the run, whole vectors first where `small` is the set.
const unsigned char* Scan(const unsigned char* from, const unsigned char* to, const CharSet& set,
                          const std::optional<platform::SmallSet>& small) {
  if (small) from = platform::SkipVectors(*small, from, to);
  return ScanBytes(from, to, set);
}

}  // namespace

SequentialFile::State SequentialFile::Open(const char* path) {
  const platform::OpenedFile file = platform::OpenForReading(path);
  if (file.descriptor < 0) {
    error_ = file.error;
    state_ = platform::IsMissing(error_) ? State::kMissing : State::kUnopenable;
    return state_;
  }
  const State state = Attach(file.descriptor, State::kMissing);
  if (!open_) platform::CloseFile(file.descriptor);
  return state;
}

// A standard input that is not open or not a file is the judge's doing, whatever it holds.
SequentialFile::State SequentialFile::OpenStandardInput() {
  return Attach(platform::StandardInput(), State::kUnopenable);
}

// The stream makes its first character current at once, so the first load is read here; it is
// also the test of the descriptor. A directory opens like a file, and only its read tells it
// apart, which spares a status query of every file: it is then `not_a_file`, and so is a
// descriptor that is not open.
SequentialFile::State SequentialFile::Attach(int descriptor, State not_a_file) {
  descriptor_ = descriptor;
  open_ = true;
  ended_ = false;
  counted_ = kLoad;
  lines_ = line_start_ = base_ = 0;
  count_lines_ = !platform::IsRegularFile(descriptor);
  state_ = State::kReadable;
  if (Load(kFirstLoad) < 0 && platform::IsNoFile(error_)) {
    open_ = false;
    state_ = not_a_file;
  }
  return state_;
}

void SequentialFile::Close() {
  if (!open_) return;
  platform::CloseFile(descriptor_);
  open_ = false;
}

std::ptrdiff_t SequentialFile::Load(std::size_t size) {
  int error = 0;
  const std::ptrdiff_t got = platform::ReadFile(descriptor_, buffer_ + kLoad, size, error);
  next_ = kLoad;
  filled_ = kLoad + (got > 0 ? static_cast<std::size_t>(got) : 0);
  ended_ = got <= 0;
  if (got < 0) {
    error_ = error;
    state_ = State::kReadFailed;
  }
  return got;
}

bool SequentialFile::LoadMore() {
  return open_ && !ended_ && Load(kBufferSize) > 0;
}

bool SequentialFile::Refill() {
  if (!open_ || ended_) return false;
  Advance(filled_);
  return LoadMore();
}

void SequentialFile::Advance(std::size_t keep) {
  if (count_lines_) {
    const unsigned char* from = buffer_ + counted_;
    const unsigned char* to = buffer_ + keep;
    const auto lines = static_cast<std::uint64_t>(std::count(from, to, '\n'));
    lines_ += lines;
    for (const unsigned char* p = to; lines != 0 && p != from; --p) {
      if (p[-1] == '\n') {
        line_start_ = base_ + static_cast<std::uint64_t>(p - buffer_) - kLoad;
        break;
      }
    }
  }
  base_ += filled_ - kLoad;
  counted_ = kLoad - (filled_ - keep);
}

SequentialFile::Location SequentialFile::LocationOfIndex(std::size_t index) const {
  if (counted_ == 0) return {1, 1};  // never opened: no data at all
  if (!count_lines_) return LocationOfOffset(base_ + index - kLoad);
  std::uint64_t line = lines_ + 1;
  std::uint64_t line_start = line_start_;
  for (std::size_t i = counted_; i < index; ++i) {
    if (buffer_[i] != '\n') continue;
    ++line;
    line_start = base_ + (i + 1) - kLoad;
  }
  return {line, base_ + index - kLoad - line_start + 1};
}

std::string_view SequentialFile::TakeRunAcrossLoads(std::size_t start, const CharSet& ends,
                                                    std::size_t limit) {
  for (;;) {
    // The run so far is moved in front of the next load, so that it stays in one piece.
    const std::size_t length = next_ - start;
    Advance(start);
    std::memmove(buffer_ + kLoad - length, buffer_ + start, length);
    start = kLoad - length;
    next_ = filled_ = kLoad;
    if (!LoadMore()) break;
    const std::size_t stop = std::min(filled_, start + limit);
    next_ = EndOfRun(next_, stop, ends);
    if (next_ < filled_ || next_ - start == limit) break;
  }
  return Bytes(start, next_);
}

void SequentialFile::SkipWhile(const CharSet& set) {
  if (AtEnd()) return;
  const std::size_t short_end = std::min(filled_, next_ + kShortRun);
  next_ = static_cast<std::size_t>(ScanBytes(buffer_ + next_, buffer_ + short_end, set) - buffer_);
  if (next_ < short_end) return;

  const std::optional<platform::SmallSet> small = SmallSetOf(set);
  while (!AtEnd()) {
    next_ =
        static_cast<std::size_t>(Scan(buffer_ + next_, buffer_ + filled_, set, small) - buffer_);
    if (next_ < filled_) return;
  }
}

// The data's bytes before `offset` read again, in pieces, from where they began.
SequentialFile::Location SequentialFile::LocationOfOffset(std::uint64_t offset) const {
  static unsigned char piece[1 << 16];
  const std::int64_t next_read = platform::ReadOffset(descriptor_);
  const std::uint64_t read_so_far = base_ + (filled_ - kLoad);
  std::uint64_t line = 1;
  std::uint64_t line_start = 0;
  if (next_read < 0 || static_cast<std::uint64_t>(next_read) < read_so_far) return {0, 0};
  const std::uint64_t start = static_cast<std::uint64_t>(next_read) - read_so_far;
  for (std::uint64_t at = 0; at < offset;) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(sizeof piece, offset - at));
    const std::ptrdiff_t got =
        platform::ReadFileAt(descriptor_, static_cast<std::int64_t>(start + at), piece, want);
    if (got <= 0) return {0, 0};
    for (std::ptrdiff_t i = 0; i < got; ++i) {
      if (piece[i] != '\n') continue;
      ++line;
      line_start = at + static_cast<std::uint64_t>(i) + 1;
    }
    at += static_cast<std::uint64_t>(got);
  }
  return {line, offset - line_start + 1};
}

}  // namespace kalvrin
