/*
 * Turns file names and checker arguments into one child process run, and converts UTF-8
 * expectations into what the program writes or shows. A sandbox makes its directory on
 * construction, and its file methods and Run share that directory, so fixtures have to be written
 * before Run is called. Both text conversions rest on the strict decoder here and on the library's
 * own encoding table. Setup failures are thrown as exceptions, while Read and Exists report
 * absence through their return values.
 */
#include "tests/e2e/harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "kalvrin/cp866.h"

namespace e2e {
namespace {

// Reads errno, so call it directly after the failed system call, before anything else can
// overwrite it.
[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
  std::u32string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    // Below 0xC2 lie stray continuation bytes and the leads 0xC0 and 0xC1, which could only start
    // overlong forms; -1 marks them.
    const int extra = lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (extra < 0 || lead > 0xF4 || i + static_cast<std::size_t>(extra) > bytes.size()) {
      return std::nullopt;
    }
    // Keeps the lead's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and the loop makes (3 << 6) |
    // 0x29 = 0xE9.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i++]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as E0 80 80 giving 0 where three bytes need at least 0x800, and
    // surrogates.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    text += c;
  }
  return text;
}

// Not iconv: a cross build's C library may come without its conversion modules.
std::string ToCp866(std::string_view utf8) {
  const std::optional<std::u32string> text = DecodeUtf8(utf8);
  if (!text) throw std::invalid_argument("not UTF-8: \"" + Escaped(utf8) + "\"");
  std::string bytes;
  for (const char32_t c : *text) {
    const int byte = kalvrin::cp866::Encode(c);
    if (byte < 0) throw std::invalid_argument("no code page 866 for \"" + std::string(utf8) + "\"");
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string AsCodePage866Shows(std::string_view utf8) {
  std::string shown;
  std::size_t from = 0;
  // Runs one step past the last byte so that the final character is flushed too; empty text skips
  // the loop.
  for (std::size_t i = 1; i <= utf8.size(); ++i) {
    if (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    const std::string_view character = utf8.substr(from, i - from);
    const std::optional<std::u32string> c = DecodeUtf8(character);
    // A malformed piece also becomes "?", since the decoder returns nullopt for it.
    shown += c && kalvrin::cp866::Encode((*c)[0]) >= 0 ? std::string(character) : "?";
    from = i;
  }
  return shown;
}

Sandbox::Sandbox(std::string program) : program_(std::move(program)) {
  const char* temp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") + "/kalvrin-e2e-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
  if (::mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp");
  directory_ = pattern;
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(directory_, ignored);
}

std::string Sandbox::Path(std::string_view name) const {
  if (name.starts_with('/')) return std::string(name);
  return directory_ + "/" + std::string(name);
}

void Sandbox::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(Path(name), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing brings out errors still hidden by buffering, and a failed open is caught here as
  // well.
  if (!file.flush()) throw std::runtime_error("cannot write " + Path(name));
}

void Sandbox::MakeDirectory(std::string_view name) const {
  std::filesystem::create_directories(Path(name));
}

void Sandbox::MakeFifo(std::string_view name) const {
  if (::mkfifo(Path(name).c_str(), 0600) != 0) Fail("mkfifo");
}

std::optional<std::string> Sandbox::Read(std::string_view name) const {
  std::error_code ignored;
  // Checked before opening, because opening a FIFO with no writer would block.
  if (!std::filesystem::is_regular_file(Path(name), ignored)) return std::nullopt;
  std::ifstream file(Path(name), std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Sandbox::Exists(std::string_view name) const {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(Path(name), ignored));
}

RunResult Sandbox::Run(const std::vector<std::string>& given_arguments,
                       const RunOptions& given_options) const {
  std::vector<std::string> arguments = given_arguments;
  RunOptions options = given_options;
  // Works on copies, and before the emulator and program are prepended, so a change sees only the
  // checker's own arguments.
  if (change_) change_(arguments, options);
  std::vector<std::string> command = kEmulator;
  command.push_back(program_);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return test_support::RunProgram(command, directory_, options);
}

}  // namespace e2e
