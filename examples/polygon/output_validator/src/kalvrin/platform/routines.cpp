// The executable's routines, found by any address of their code. The table of frames that
// unwinding uses (.eh_frame_hdr) holds the entry of every routine, sorted; reading it takes no
// lock and no memory, so it serves inside a signal handler too.
#include <link.h>

#include <cstdint>
#include <cstring>

#include "kalvrin/platform/internal.h"

namespace kalvrin::platform {
namespace {

// The table's header: its version, then how three values are encoded (DWARF's pointer
// encodings). The linkers write the one form below; any other is not read.
constexpr unsigned char kVersion = 1;
constexpr unsigned char kPcRelative4Bytes = 0x1B;     // the pointer to .eh_frame
constexpr unsigned char kUnsigned4Bytes = 0x03;       // the count of entries
constexpr unsigned char kTableRelative4Bytes = 0x3B;  // each entry, from the table's start
constexpr std::size_t kEntriesOffset = 12;

// The table's start as the executable is loaded, or nullptr when it was linked without one.
const unsigned char* FrameTable() {
  const auto* file = reinterpret_cast<const ElfW(Ehdr)*>(__ehdr_start);
  const auto* segments = reinterpret_cast<const ElfW(Phdr)*>(__ehdr_start + file->e_phoff);
  std::uintptr_t load_bias = 0;
  const ElfW(Phdr)* table = nullptr;
  for (std::size_t k = 0; k < file->e_phnum; ++k) {
    // The segment that maps the file's start is where the ELF header lies.
    if (segments[k].p_type == PT_LOAD && segments[k].p_offset == 0) {
      load_bias = reinterpret_cast<std::uintptr_t>(__ehdr_start) - segments[k].p_vaddr;
    }
    if (segments[k].p_type == PT_GNU_EH_FRAME) table = &segments[k];
  }
  if (table == nullptr) return nullptr;
  return reinterpret_cast<const unsigned char*>(load_bias + table->p_vaddr);
}

std::int32_t Int32At(const unsigned char* at) {
  std::int32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

const void* RoutineHolding(const void* address) {
  const unsigned char* table = FrameTable();
  if (table == nullptr || table[0] != kVersion || table[1] != kPcRelative4Bytes ||
      table[2] != kUnsigned4Bytes || table[3] != kTableRelative4Bytes) {
    return address;
  }
  const auto count = static_cast<std::uint32_t>(Int32At(table + 8));
  const std::intptr_t wanted =
      reinterpret_cast<std::intptr_t>(address) - reinterpret_cast<std::intptr_t>(table);
  // The last entry at or before the address: code without an entry of its own counts as part of
  // the routine before it.
  std::uint32_t low = 0;
  std::uint32_t high = count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (Int32At(table + kEntriesOffset + 8 * std::size_t{middle}) <= wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == 0) return address;
  return table + Int32At(table + kEntriesOffset + 8 * std::size_t{low - 1});
}

}  // namespace kalvrin::platform
