// The input validator layout.cpp joined with the checker library and its icpc mode into
// one file. Generated from the library's tree by cmake/source_form.cmake: regenerate it, never
// edit it. Built by the compiler alone:
//   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math layout-icpc.cpp
// --- kalvrin/boot.cpp
#ifndef KALVRIN_INLINED_kalvrin_boot_cpp
#define KALVRIN_INLINED_kalvrin_boot_cpp
// The first code of a run, the one place that joins the layers: it hands the command line to the
// platform, which prepares the process, makes every end of the run without a verdict a checker
// failure, and hands over to the protocol's start-up, all before main() begins. The C library
// passes a constructor the same arguments that main() would receive.
// --- kalvrin/platform/platform.h
#ifndef KALVRIN_INLINED_kalvrin_platform_platform_h
#define KALVRIN_INLINED_kalvrin_platform_platform_h
// The library's only way to the operating system: the command line, the console, files, the
// end of the process, run-time errors and the floating-point unit. The lowest layer of the
// library: it includes nothing of the layers above, and speaks in bytes, descriptors and the
// system's error numbers.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvrin::platform {

// --- process ---

// Keeps the command line, as the C library hands it to the first code of a run, and prepares
// the floating-point unit, the keyboard break and the faults that end a run with a run-time
// error; runs before anything else of the library. `stack_top` is an address of the stack above
// every frame that can exhaust it.
void PrepareProcess(int argc, char** argv, const void* stack_top);
[[noreturn]] void Exit(std::uint8_t status);
// Ends the run with a run-time error: one line on the standard output and the error's number
// as the exit status. `address` is the code address of the failing check.
[[noreturn]] void RunError(std::uint8_t code, const void* address);

// A system error number in words, in UTF-8, for messages, in Russian ("нет свободного
// дескриптора") or in English; nullptr for an error that has no words here.
const char* ErrorWords(int error, bool english);

// --- command line ---

int ParamCount();
// The argument at `position` (1-based), whole; "" when there is none.
const char* Argument(int position);
// The value of the environment variable `name`; nullptr when it is not set. The command line is
// a checker's configuration; only a judging system that speaks through the environment itself,
// as ejudge does to a scoring checker, is read here.
const char* EnvironmentValue(const char* name);

// --- the judging system's channels: standard output and standard error ---

// Where the checker's own writes to its standard output or error go.
enum class CheckerWrites {
  kKept,             // where they went: the channel is free for them
  kToStandardError,  // to the judging system's standard error
  kDiscarded,        // nowhere: the judging system reads the channel as the verdict
};
// Keeps the process's standard output and error, as the judging system gave them, for the
// library's own writes, and sends what the checker writes to its descriptors 1 and 2 elsewhere.
// 0 when done; otherwise the system's error number, for want of a free descriptor or of an open
// channel, and the judge's descriptors are left as they were: what the checker writes would
// reach them.
int RouteCheckerWrites(CheckerWrites out, CheckerWrites err);
// Writes what the checker's own buffered streams still hold, before the verdict follows it.
void FlushCheckerWrites();
// The library's writes to the judging system's standard output and error; false when the
// channel refuses them. The run goes on: what to make of it is the protocol's.
bool WriteStandardOutput(std::string_view bytes);
bool WriteStandardError(std::string_view bytes);
// Appends `bytes` to the file `path`, creating it when it does not exist, on a line of their
// own: after a line feed where the file's last line lacks one. False when that fails.
bool AppendLineToFile(const char* path, std::string_view bytes);

// --- console (the screen, never the standard output) ---

// Decides whether the console takes colours and the bell: only a terminal does.
void PrepareConsole();

// Sets the foreground colour, a number of the 16-colour PC palette.
// What is written is held until the line ends, which sends the whole line at once.
void SetColor(unsigned color);
// Text in code page 866.
void Write(std::string_view cp866_text);
void WriteLineEnd();
void Tone(unsigned frequency, unsigned milliseconds);
// Sends what is held of a line that has not ended, before the run ends.
void FlushConsole();

// --- the files that the streams read ---

// A file opened for reading: its descriptor, or -1 and the system's error number.
struct OpenedFile {
  int descriptor;
  int error;
};
OpenedFile OpenForReading(const char* path);
// The descriptor of the process's standard input.
int StandardInput();
// Whether a file that cannot be opened for `error` is one that a contestant's program can make
// so (no such file or path, access denied): its output is then missing. Every other failure is
// the machine's.
bool IsMissing(int error);
// Whether a read that failed for `error` says that the descriptor is no file to read: a
// directory, which opens like a file, or a descriptor that is not open.
bool IsNoFile(int error);
// One read of at most `size` bytes into `into`, going on after interruptions, and waiting for
// data where a descriptor that does not wait has none yet; what read() returned, with the
// system's error number in `error` when that is -1.
std::ptrdiff_t ReadFile(int descriptor, unsigned char* into, std::size_t size, int& error);
// Whether the descriptor reads a regular file, whose bytes can be read again.
bool IsRegularFile(int descriptor);
// Of a regular file: the offset at which the next read begins; -1 when it cannot be told.
std::int64_t ReadOffset(int descriptor);
// Of a regular file: at most `size` bytes from `offset`, leaving the next read where it was;
// what pread() returned, going on after interruptions.
std::ptrdiff_t ReadFileAt(int descriptor, std::int64_t offset, unsigned char* into,
                          std::size_t size);
void CloseFile(int descriptor);

// --- the result file ---

// Removes `path` when it is a regular file, never a device, a directory or what a symbolic
// link names; whether it was removed.
bool RemoveRegularFile(const char* path);

// A text file created for writing. Like every file operation of the library, its operations
// record their outcome in a status that the caller reads afterwards; after a failure the
// following writes are skipped, so the first failure is the one reported.
class ResultFile {
 public:
  void Create(const char* path);
  void Write(std::string_view text);
  void WriteLineEnd();
  void Close();
  // The status of the last operations, 0 when all went well; reading it resets it.
  int TakeStatus();

 private:
  void Flush();

  int descriptor_ = -1;
  int status_ = 0;
  std::size_t used_ = 0;
  // Room for the three lines whole, at most 356 bytes, in one write.
  char buffer_[512] = {};
};

}  // namespace kalvrin::platform

#endif  // kalvrin/platform/platform.h
// --- kalvrin/protocol/protocol.h
#ifndef KALVRIN_INLINED_kalvrin_protocol_protocol_h
#define KALVRIN_INLINED_kalvrin_protocol_protocol_h
// A protocol: how a judging system calls a checker and how it reads the verdict. Each protocol
// is one file of this directory, and a checker is linked with exactly one of them: the streams,
// the readers and the verdicts are the same code whichever it is, and never ask which.

// --- kalvrin/kalvrin.h
#ifndef KALVRIN_INLINED_kalvrin_kalvrin_h
#define KALVRIN_INLINED_kalvrin_kalvrin_h
// The checker library: verdicts, the final report, and three input streams that read the
// test's input (inf), the contestant's output (ouf) and the jury's answer (ans) token by token.
//
// Linking the library is enough: its start-up checks the command line and opens the three
// streams before main() runs, so a checker's main() only reads values and calls QUIT.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// --- kalvrin/cp866.h
#ifndef KALVRIN_INLINED_kalvrin_cp866_h
#define KALVRIN_INLINED_kalvrin_cp866_h
// Code page 866: the character set of every text the library handles.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvrin::cp866 {

// The Unicode character that each byte shows as. Control bytes map to the glyphs of the PC
// character set rather than to themselves, so that a table lookup can never yield a control
// character; 0x20-0x7E are ASCII.
inline constexpr std::array<char32_t, 256> kGlyph = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x0410, 0x0411, 0x0412, 0x0413,
    0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B,
    0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// Every character of the table takes at most three bytes in UTF-8.
inline constexpr std::size_t kMaxUtf8Length = 3;

// Writes the UTF-8 form of `c`, a character of the table, at `out`; returns its length.
constexpr std::size_t AppendUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (c >> 12));
  out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (c & 0x3F));
  return 3;
}

// The byte that encodes `c` as ordinary text: ASCII (control characters included) stands for
// itself, everything else is looked up among the upper half. Returns -1 when code page 866 has
// no such character.
constexpr int Encode(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int b = 0x80; b < 0x100; ++b) {
    if (kGlyph[b] == c) return b;
  }
  return -1;
}

}  // namespace kalvrin::cp866

#endif  // kalvrin/cp866.h
// --- kalvrin/real/real.h
#ifndef KALVRIN_INLINED_kalvrin_real_real_h
#define KALVRIN_INLINED_kalvrin_real_real_h
// REAL, the real type of the library and of every checker: the x87 80-bit extended format (sign,
// 15-bit exponent, 64-bit significand), each operation rounded by itself to nearest, ties to even.
//
// Two variants give the same results bit for bit: the x87 unit itself, where the processor has
// one, and a software type everywhere else (or when asked for). KALVRIN_REAL_SOFT chooses: 1 for
// the software type, 0 for the hardware; left undefined, the processor decides.
//
// The operations, the same in both variants: + - * / (and their compound assignments), unary -,
// comparisons, fabs and sqrt (found by argument-dependent lookup, unqualified), conversion from
// integers and from floating-point constants written in the source. A result beyond the largest
// finite value ends the run with run-time error 205, a division by zero with 200 and an invalid
// operation (the square root of a negative number, zero divided by zero) with 207.

#if !defined(KALVRIN_REAL_SOFT)
#if defined(__x86_64__)
#define KALVRIN_REAL_SOFT 0
#else
#define KALVRIN_REAL_SOFT 1
#endif
#endif

#if KALVRIN_REAL_SOFT
// --- kalvrin/real/soft.h
#ifndef KALVRIN_INLINED_kalvrin_real_soft_h
#define KALVRIN_INLINED_kalvrin_real_soft_h
// REAL computed in software: the x87 80-bit extended format bit for bit on any processor, with
// exactly the operations of the hardware REAL, so that a checker which builds here builds there.
//
// Each operation is rounded by itself to nearest, ties to even, to the 64-bit significand, with
// gradual underflow, as the x87 unit does with precision control at 64 bits. No processor traps
// here: each operation tests its own outcome, and an overflow, a division by zero or an invalid
// operation ends the run with the run-time error at the operation's place in the caller's code.
//
// The arithmetic itself (namespace soft) returns a result together with the exception that it
// raises, so that it can be tested without ending the run; only the operators of SoftReal turn
// an exception into a run-time error.

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// --- kalvrin/real/extended.h
#ifndef KALVRIN_INLINED_kalvrin_real_extended_h
#define KALVRIN_INLINED_kalvrin_real_extended_h
// The 80-bit extended format of REAL, in one place for every part of the library that takes a
// value apart or puts one together: the software REAL, the decimal conversion in both directions
// and the tolerance. Its one rounding, RoundAndPack, serves every operation and every conversion
// alike, so that ties, subnormal results and overflow are decided here and nowhere else.
//
// A value has a sign, a biased exponent of 15 bits and a significand of 64 bits that carries its
// integer bit explicitly: set in a normal value (biased exponent 1 to kMaxBiasedExponent), clear
// in a subnormal one and in zero (biased exponent 0, which counts as 1). The value is then
// significand x 2^(biased exponent - kBias - 63), from the smallest subnormal 2^-16445 to the
// largest finite (2 - 2^-63) x 2^16383. The biased exponent kNotFinite marks the infinities and
// NaNs, which no REAL holds.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kalvrin::extended {

__extension__ typedef unsigned __int128 U128;

inline constexpr std::int32_t kBias = 16383;
inline constexpr std::int32_t kMaxBiasedExponent = 0x7FFE;
inline constexpr std::uint16_t kNotFinite = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The top bit of the word above the significand in memory (Store, Load).
inline constexpr std::uint16_t kSignBit = 0x8000;

// In the order the x87 unit stores them, which also passes them best between functions.
struct Fields {
  std::uint64_t significand = 0;
  std::uint16_t biased_exponent = 0;
  bool negative = false;
  friend constexpr bool operator==(const Fields&, const Fields&) = default;
};

// In memory, as the x87 unit stores a value (a long double on x86): ten bytes, the significand's
// 64 bits and then the 16-bit word of the sign and the biased exponent.
inline void Store(const Fields& f, void* bytes) {
  const auto top = static_cast<std::uint16_t>((f.negative ? kSignBit : 0) | f.biased_exponent);
  std::memcpy(bytes, &f.significand, 8);
  std::memcpy(static_cast<unsigned char*>(bytes) + 8, &top, 2);
}
inline Fields Load(const void* bytes) {
  Fields f;
  std::uint16_t top;
  std::memcpy(&f.significand, bytes, 8);
  std::memcpy(&top, static_cast<const unsigned char*>(bytes) + 8, 2);
  f.biased_exponent = static_cast<std::uint16_t>(top & ~kSignBit);
  f.negative = (top & kSignBit) != 0;
  return f;
}

// What computing a value raises: each is a trap of the x87 unit as the library sets it. Rounding
// raises an overflow alone; the others are the software REAL's operations' own.
enum class Exception : std::uint8_t { kNone, kOverflow, kDivisionByZero, kInvalid };

// When an exception is raised, the value is the one the x87 unit gives with that exception
// masked: an infinity for an overflow or a division by zero, the negative quiet NaN for an
// invalid operation.
struct Result {
  Fields value;
  Exception exception = Exception::kNone;
  friend constexpr bool operator==(const Result&, const Result&) = default;
};

constexpr std::uint64_t High(U128 x) {
  return static_cast<std::uint64_t>(x >> 64);
}
constexpr std::uint64_t Low(U128 x) {
  return static_cast<std::uint64_t>(x);
}
// The count of significant bits: 0 for 0.
constexpr int BitLength(U128 x) {
  return High(x) != 0 ? 128 - std::countl_zero(High(x)) : 64 - std::countl_zero(Low(x));
}

// An exact magnitude, significand x 2^exponent: a finite value, or the exact product of two.
struct Dyadic {
  U128 significand;
  std::int32_t exponent;
};

constexpr Dyadic MagnitudeOf(const Fields& f) {
  return {f.significand, std::max<std::int32_t>(f.biased_exponent, 1) - kBias - 63};
}

// Of the bits below a significand's last place: exactly half a unit.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// An exact value on its way to a REAL: (significand + extra / 2^64) x 2^(exponent - kBias - 63),
// the exponent unbounded. The significand has its integer bit set, unless the value is zero or
// has been aligned to the subnormal grid. `extra` holds the bits below the last place; when bits
// further down are not all zero, its lowest bit is set: rounding needs to know no more of them.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
  std::uint64_t extra = 0;
};

// The significand normalised, whatever the encoding: a subnormal value gets an exponent below 1.
constexpr Unpacked Unpack(const Fields& f) {
  if (f.significand == 0) return {f.negative, 0, 0, 0};
  const int shift = std::countl_zero(f.significand);
  return {f.negative, std::max<std::int32_t>(f.biased_exponent, 1) - shift, f.significand << shift,
          0};
}

// Shifted right by `count`, with the lowest bit set when any bit that fell off was set.
constexpr U128 ShiftRightJamming(U128 x, std::int32_t count) {
  if (count == 0) return x;
  if (count >= 128) return x != 0;
  return (x >> count) | static_cast<U128>((x << (128 - count)) != 0);
}

// A value below the smallest normal exponent moves onto the grid of the subnormal values: its
// significand is shifted right to the exponent 1 and what falls off goes into `extra`. Rare, so
// kept out of the straight path of every operation that rounds.
[[gnu::cold]] constexpr Unpacked AlignSubnormal(Unpacked u) {
  const U128 bits = ShiftRightJamming(U128{u.significand} << 64 | u.extra, 1 - u.exponent);
  return {u.negative, 1, High(bits), Low(bits)};
}
constexpr Unpacked AlignToGrid(Unpacked u) {
  return u.exponent >= 1 ? u : AlignSubnormal(u);
}

constexpr Fields Infinity(bool negative) {
  return {kIntegerBit, kNotFinite, negative};
}

// Rounds a value already on its grid to nearest, ties to even, and packs it. A carry out of
// the significand moves the value to the next binade, or from the subnormal grid to the
// smallest normal value.
constexpr Result RoundAligned(Unpacked u) {
  if (u.extra > kHalf || (u.extra == kHalf && (u.significand & 1) != 0)) {
    if (++u.significand == 0) {
      u.significand = kIntegerBit;
      ++u.exponent;
    }
  }
  if (u.exponent > kMaxBiasedExponent) return {Infinity(u.negative), Exception::kOverflow};
  const bool normal = (u.significand & kIntegerBit) != 0;
  return {{u.significand, static_cast<std::uint16_t>(normal ? u.exponent : 0), u.negative}};
}

// The one way from an exact value to a REAL, for every operation and every conversion.
constexpr Result RoundAndPack(Unpacked u) {
  return RoundAligned(AlignToGrid(u));
}

// The same for (m.significand + f) x 2^m.exponent, with m.significand not 0 and 0 <= f < 1,
// f > 0 exactly when `sticky`. A caller that sets `sticky` rounds at a place above the last bit
// of m.significand (for instance by handing over at least 65 significant bits), so that f lies
// wholly below the rounding and counts only as not zero.
constexpr Result NormaliseRoundAndPack(bool negative, Dyadic m, bool sticky = false) {
  const int shift = 128 - BitLength(m.significand);
  const U128 bits = m.significand << shift;
  return RoundAndPack({negative, m.exponent - shift + kBias + 127, High(bits),
                       Low(bits) | static_cast<std::uint64_t>(sticky)});
}

}  // namespace kalvrin::extended

#endif  // kalvrin/real/extended.h

namespace kalvrin {
namespace soft {

using extended::Fields;
using extended::Result;

// The operations, correctly rounded. Operands are the fields of finite values in the form the
// x87 unit gives them (a normal value has its integer bit set, a subnormal one has not). An
// exception comes back with the value the x87 unit gives when it is masked; no REAL ever holds
// such a value, since the operators end the run instead.
Result Add(Fields a, Fields b);
Result Subtract(Fields a, Fields b);
Result Multiply(Fields a, Fields b);
Result Divide(Fields a, Fields b);
Result SquareRoot(Fields a);

constexpr Fields FieldsOfMagnitude(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return {};
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, static_cast<std::uint16_t>(extended::kBias + 63 - shift), negative};
}

// Exact: every integer of up to 64 bits fits the significand.
template <std::integral I>
constexpr Fields FieldsOfInteger(I value) {
  if constexpr (std::is_signed_v<I>) {
    const auto bits = static_cast<std::uint64_t>(value);  // two's complement
    return value < 0 ? FieldsOfMagnitude(true, 0 - bits) : FieldsOfMagnitude(false, bits);
  } else {
    return FieldsOfMagnitude(false, value);
  }
}

// 2^n for 0 <= n <= 8192, exactly.
consteval long double PowerOfTwo(int n) {
  long double power = 1, factor = 2;
  for (;;) {
    if ((n & 1) != 0) power *= factor;
    n >>= 1;
    if (n == 0) return power;
    factor *= factor;
  }
}

// Brings a positive finite `m` into [1, 2) by exact steps of powers of two, and returns the
// binary exponent that was taken out. Each step stays within the normal range, so none rounds.
consteval int TakeBinaryExponent(long double& m) {
  int exponent = 0;
  for (int step = 8192; step >= 1; step /= 2) {
    const long double power = PowerOfTwo(step);
    for (; m >= power; exponent += step) m /= power;
    for (; m < 1; exponent -= step) m *= power;
  }
  return exponent;
}

// The REAL of a floating-point constant of the source. Where long double is the x87 format
// itself (x86) it is taken exactly; where it is wider (binary128 on AArch64) it is rounded to
// nearest. That second rounding of a decimal literal agrees with rounding the decimal value
// itself, unless the wide value lies exactly halfway between two REALs: the literal's own side
// of the midpoint is lost then, so such a constant is refused at compile time.
consteval Fields FieldsOfConstant(long double constant) {
  static_assert(std::numeric_limits<long double>::digits <= 128,
                "the bits below a REAL's last place must fit one 64-bit word");
  constexpr long double kMax = std::numeric_limits<long double>::max();
  if (!(constant >= -kMax && constant <= kMax)) throw "a REAL constant must be a finite number";
  if (constant == 0) {
    return {0, 0, std::bit_cast<std::uint64_t>(static_cast<double>(constant)) >> 63 != 0};
  }
  const bool negative = constant < 0;
  long double m = negative ? -constant : constant;
  const int exponent = TakeBinaryExponent(m);
  m *= PowerOfTwo(63);
  const auto significand = static_cast<std::uint64_t>(m);
  const auto extra =
      static_cast<std::uint64_t>((m - static_cast<long double>(significand)) * PowerOfTwo(64));
  const extended::Unpacked aligned =
      extended::AlignToGrid({negative, exponent + extended::kBias, significand, extra});
  if (aligned.extra == extended::kHalf) {
    throw "this constant lies halfway between two REALs here: write it with more digits or in "
          "hexadecimal";
  }
  const Result rounded = extended::RoundAligned(aligned);
  if (rounded.exception != extended::Exception::kNone) {
    throw "this constant exceeds the largest REAL";
  }
  return rounded.value;
}

}  // namespace soft

class SoftReal {
 public:
  constexpr SoftReal() = default;
  template <std::integral I>
  constexpr SoftReal(I value) : fields_(soft::FieldsOfInteger(value)) {}  // NOLINT
  // Constants written in the source, such as 0.5 or 1e-5L; a variable of a floating-point type
  // does not convert, since another platform would round it differently.
  consteval SoftReal(double constant) : fields_(soft::FieldsOfConstant(constant)) {}       // NOLINT
  consteval SoftReal(long double constant) : fields_(soft::FieldsOfConstant(constant)) {}  // NOLINT

  // The value of the given fields: the sign, the biased exponent (0 for zero and subnormal
  // values) and the significand with its explicit integer bit.
  static SoftReal FromBits(bool negative, std::uint16_t biased_exponent,
                           std::uint64_t significand) {
    return SoftReal(extended::Fields{
        .significand = significand, .biased_exponent = biased_exponent, .negative = negative});
  }
  bool negative() const { return fields_.negative; }
  std::uint16_t biased_exponent() const { return fields_.biased_exponent; }
  std::uint64_t significand() const { return fields_.significand; }

  [[gnu::always_inline]] friend SoftReal operator+(SoftReal a, SoftReal b) {
    return SoftReal(Sum(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator-(SoftReal a, SoftReal b) {
    return SoftReal(Difference(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator*(SoftReal a, SoftReal b) {
    return SoftReal(Product(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator/(SoftReal a, SoftReal b) {
    return SoftReal(Quotient(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend constexpr SoftReal operator-(SoftReal a) {
    a.fields_.negative = !a.fields_.negative;
    return a;
  }
  [[gnu::always_inline]] SoftReal& operator+=(SoftReal b) { return *this = *this + b; }
  [[gnu::always_inline]] SoftReal& operator-=(SoftReal b) { return *this = *this - b; }
  [[gnu::always_inline]] SoftReal& operator*=(SoftReal b) { return *this = *this * b; }
  [[gnu::always_inline]] SoftReal& operator/=(SoftReal b) { return *this = *this / b; }

  [[gnu::always_inline]] friend constexpr SoftReal fabs(SoftReal a) {
    a.fields_.negative = false;
    return a;
  }
  [[gnu::always_inline]] friend SoftReal sqrt(SoftReal a) { return SoftReal(Root(a.fields_)); }

  // Exact, with +0 equal to -0.
  friend constexpr bool operator==(SoftReal a, SoftReal b) {
    return a.fields_ == b.fields_ || (a.IsZero() && b.IsZero());
  }
  friend constexpr bool operator!=(SoftReal a, SoftReal b) { return !(a == b); }
  friend constexpr bool operator<(SoftReal a, SoftReal b) { return Less(a, b); }
  friend constexpr bool operator<=(SoftReal a, SoftReal b) { return !Less(b, a); }
  friend constexpr bool operator>(SoftReal a, SoftReal b) { return Less(b, a); }
  friend constexpr bool operator>=(SoftReal a, SoftReal b) { return !Less(a, b); }

 private:
  constexpr explicit SoftReal(extended::Fields fields) : fields_(fields) {}

  // Out of line on purpose, like the checks of CheckedArray: the return address of each is the
  // operation in the caller's code, where a failure is reported.
  [[gnu::noinline]] static extended::Fields Sum(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Difference(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Product(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Quotient(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Root(extended::Fields a);

  constexpr bool IsZero() const { return fields_.significand == 0; }
  // The order of magnitudes is that of the exponent and then the significand.
  static constexpr bool MagnitudeBelow(SoftReal a, SoftReal b) {
    const extended::Fields &x = a.fields_, &y = b.fields_;
    if (x.biased_exponent != y.biased_exponent) return x.biased_exponent < y.biased_exponent;
    return x.significand < y.significand;
  }
  static constexpr bool Less(SoftReal a, SoftReal b) {
    if (a.fields_.negative != b.fields_.negative) {
      return a.fields_.negative && !(a.IsZero() && b.IsZero());
    }
    return a.fields_.negative ? MagnitudeBelow(b, a) : MagnitudeBelow(a, b);
  }

  extended::Fields fields_;
};

}  // namespace kalvrin

#endif  // kalvrin/real/soft.h
#else
// --- kalvrin/real/hardware.h
#ifndef KALVRIN_INLINED_kalvrin_real_hardware_h
#define KALVRIN_INLINED_kalvrin_real_hardware_h
// REAL computed by the x87 unit itself: a thin wrapper around long double that allows exactly the
// operations of the software REAL, so that a checker which builds here builds everywhere.
//
// The unit runs with precision control at 64 bits and round to nearest, and traps overflow,
// division by zero and invalid operations (set at start-up): the trap ends the run with the
// run-time error, at the instruction that raised it. Operations are inlined into their callers
// in every build type, so that the trap's address is the caller's own.

#include <concepts>
#include <cstdint>
#include <limits>

// --- kalvrin/real/extended.h
#ifndef KALVRIN_INLINED_kalvrin_real_extended_h
#define KALVRIN_INLINED_kalvrin_real_extended_h
// The 80-bit extended format of REAL, in one place for every part of the library that takes a
// value apart or puts one together: the software REAL, the decimal conversion in both directions
// and the tolerance. Its one rounding, RoundAndPack, serves every operation and every conversion
// alike, so that ties, subnormal results and overflow are decided here and nowhere else.
//
// A value has a sign, a biased exponent of 15 bits and a significand of 64 bits that carries its
// integer bit explicitly: set in a normal value (biased exponent 1 to kMaxBiasedExponent), clear
// in a subnormal one and in zero (biased exponent 0, which counts as 1). The value is then
// significand x 2^(biased exponent - kBias - 63), from the smallest subnormal 2^-16445 to the
// largest finite (2 - 2^-63) x 2^16383. The biased exponent kNotFinite marks the infinities and
// NaNs, which no REAL holds.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kalvrin::extended {

__extension__ typedef unsigned __int128 U128;

inline constexpr std::int32_t kBias = 16383;
inline constexpr std::int32_t kMaxBiasedExponent = 0x7FFE;
inline constexpr std::uint16_t kNotFinite = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The top bit of the word above the significand in memory (Store, Load).
inline constexpr std::uint16_t kSignBit = 0x8000;

// In the order the x87 unit stores them, which also passes them best between functions.
struct Fields {
  std::uint64_t significand = 0;
  std::uint16_t biased_exponent = 0;
  bool negative = false;
  friend constexpr bool operator==(const Fields&, const Fields&) = default;
};

// In memory, as the x87 unit stores a value (a long double on x86): ten bytes, the significand's
// 64 bits and then the 16-bit word of the sign and the biased exponent.
inline void Store(const Fields& f, void* bytes) {
  const auto top = static_cast<std::uint16_t>((f.negative ? kSignBit : 0) | f.biased_exponent);
  std::memcpy(bytes, &f.significand, 8);
  std::memcpy(static_cast<unsigned char*>(bytes) + 8, &top, 2);
}
inline Fields Load(const void* bytes) {
  Fields f;
  std::uint16_t top;
  std::memcpy(&f.significand, bytes, 8);
  std::memcpy(&top, static_cast<const unsigned char*>(bytes) + 8, 2);
  f.biased_exponent = static_cast<std::uint16_t>(top & ~kSignBit);
  f.negative = (top & kSignBit) != 0;
  return f;
}

// What computing a value raises: each is a trap of the x87 unit as the library sets it. Rounding
// raises an overflow alone; the others are the software REAL's operations' own.
enum class Exception : std::uint8_t { kNone, kOverflow, kDivisionByZero, kInvalid };

// When an exception is raised, the value is the one the x87 unit gives with that exception
// masked: an infinity for an overflow or a division by zero, the negative quiet NaN for an
// invalid operation.
struct Result {
  Fields value;
  Exception exception = Exception::kNone;
  friend constexpr bool operator==(const Result&, const Result&) = default;
};

constexpr std::uint64_t High(U128 x) {
  return static_cast<std::uint64_t>(x >> 64);
}
constexpr std::uint64_t Low(U128 x) {
  return static_cast<std::uint64_t>(x);
}
// The count of significant bits: 0 for 0.
constexpr int BitLength(U128 x) {
  return High(x) != 0 ? 128 - std::countl_zero(High(x)) : 64 - std::countl_zero(Low(x));
}

// An exact magnitude, significand x 2^exponent: a finite value, or the exact product of two.
struct Dyadic {
  U128 significand;
  std::int32_t exponent;
};

constexpr Dyadic MagnitudeOf(const Fields& f) {
  return {f.significand, std::max<std::int32_t>(f.biased_exponent, 1) - kBias - 63};
}

// Of the bits below a significand's last place: exactly half a unit.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// An exact value on its way to a REAL: (significand + extra / 2^64) x 2^(exponent - kBias - 63),
// the exponent unbounded. The significand has its integer bit set, unless the value is zero or
// has been aligned to the subnormal grid. `extra` holds the bits below the last place; when bits
// further down are not all zero, its lowest bit is set: rounding needs to know no more of them.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
  std::uint64_t extra = 0;
};

// The significand normalised, whatever the encoding: a subnormal value gets an exponent below 1.
constexpr Unpacked Unpack(const Fields& f) {
  if (f.significand == 0) return {f.negative, 0, 0, 0};
  const int shift = std::countl_zero(f.significand);
  return {f.negative, std::max<std::int32_t>(f.biased_exponent, 1) - shift, f.significand << shift,
          0};
}

// Shifted right by `count`, with the lowest bit set when any bit that fell off was set.
constexpr U128 ShiftRightJamming(U128 x, std::int32_t count) {
  if (count == 0) return x;
  if (count >= 128) return x != 0;
  return (x >> count) | static_cast<U128>((x << (128 - count)) != 0);
}

// A value below the smallest normal exponent moves onto the grid of the subnormal values: its
// significand is shifted right to the exponent 1 and what falls off goes into `extra`. Rare, so
// kept out of the straight path of every operation that rounds.
[[gnu::cold]] constexpr Unpacked AlignSubnormal(Unpacked u) {
  const U128 bits = ShiftRightJamming(U128{u.significand} << 64 | u.extra, 1 - u.exponent);
  return {u.negative, 1, High(bits), Low(bits)};
}
constexpr Unpacked AlignToGrid(Unpacked u) {
  return u.exponent >= 1 ? u : AlignSubnormal(u);
}

constexpr Fields Infinity(bool negative) {
  return {kIntegerBit, kNotFinite, negative};
}

// Rounds a value already on its grid to nearest, ties to even, and packs it. A carry out of
// the significand moves the value to the next binade, or from the subnormal grid to the
// smallest normal value.
constexpr Result RoundAligned(Unpacked u) {
  if (u.extra > kHalf || (u.extra == kHalf && (u.significand & 1) != 0)) {
    if (++u.significand == 0) {
      u.significand = kIntegerBit;
      ++u.exponent;
    }
  }
  if (u.exponent > kMaxBiasedExponent) return {Infinity(u.negative), Exception::kOverflow};
  const bool normal = (u.significand & kIntegerBit) != 0;
  return {{u.significand, static_cast<std::uint16_t>(normal ? u.exponent : 0), u.negative}};
}

// The one way from an exact value to a REAL, for every operation and every conversion.
constexpr Result RoundAndPack(Unpacked u) {
  return RoundAligned(AlignToGrid(u));
}

// The same for (m.significand + f) x 2^m.exponent, with m.significand not 0 and 0 <= f < 1,
// f > 0 exactly when `sticky`. A caller that sets `sticky` rounds at a place above the last bit
// of m.significand (for instance by handing over at least 65 significant bits), so that f lies
// wholly below the rounding and counts only as not zero.
constexpr Result NormaliseRoundAndPack(bool negative, Dyadic m, bool sticky = false) {
  const int shift = 128 - BitLength(m.significand);
  const U128 bits = m.significand << shift;
  return RoundAndPack({negative, m.exponent - shift + kBias + 127, High(bits),
                       Low(bits) | static_cast<std::uint64_t>(sticky)});
}

}  // namespace kalvrin::extended

#endif  // kalvrin/real/extended.h

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::is_iec559,
              "the hardware REAL needs long double in the x87 80-bit extended format");

namespace kalvrin {

class HardwareReal {
 public:
  constexpr HardwareReal() = default;
  // Integers convert exactly: every one of up to 64 bits fits the significand.
  template <std::integral I>
  constexpr HardwareReal(I value) : value_(static_cast<long double>(value)) {}  // NOLINT
  // Constants written in the source, such as 0.5 or 1e-5L; a variable of a floating-point type
  // does not convert, since another platform would round it differently.
  consteval HardwareReal(double constant) : value_(Finite(constant)) {}       // NOLINT
  consteval HardwareReal(long double constant) : value_(Finite(constant)) {}  // NOLINT

  // The value of the given fields: the sign, the biased exponent (0 for zero and subnormal
  // values) and the significand with its explicit integer bit.
  static HardwareReal FromBits(bool negative, std::uint16_t biased_exponent,
                               std::uint64_t significand) {
    HardwareReal r;
    extended::Store(
        {.significand = significand, .biased_exponent = biased_exponent, .negative = negative},
        &r.value_);
    return r;
  }
  // Read from the value's bytes in memory, never through the unit's registers.
  bool negative() const { return extended::Load(&value_).negative; }
  std::uint16_t biased_exponent() const { return extended::Load(&value_).biased_exponent; }
  std::uint64_t significand() const { return extended::Load(&value_).significand; }

  [[gnu::always_inline]] friend HardwareReal operator+(HardwareReal a, HardwareReal b) {
    return Of(a.value_ + b.value_);
  }
  [[gnu::always_inline]] friend HardwareReal operator-(HardwareReal a, HardwareReal b) {
    return Of(a.value_ - b.value_);
  }
  [[gnu::always_inline]] friend HardwareReal operator*(HardwareReal a, HardwareReal b) {
    return Of(a.value_ * b.value_);
  }
  [[gnu::always_inline]] friend HardwareReal operator/(HardwareReal a, HardwareReal b) {
    return Of(a.value_ / b.value_);
  }
  [[gnu::always_inline]] friend constexpr HardwareReal operator-(HardwareReal a) {
    return Of(-a.value_);
  }
  [[gnu::always_inline]] HardwareReal& operator+=(HardwareReal b) { return *this = *this + b; }
  [[gnu::always_inline]] HardwareReal& operator-=(HardwareReal b) { return *this = *this - b; }
  [[gnu::always_inline]] HardwareReal& operator*=(HardwareReal b) { return *this = *this * b; }
  [[gnu::always_inline]] HardwareReal& operator/=(HardwareReal b) { return *this = *this / b; }

  [[gnu::always_inline]] friend constexpr HardwareReal fabs(HardwareReal a) {
    return Of(__builtin_fabsl(a.value_));
  }
  // The instruction itself: a call of the C library's sqrtl would set errno instead of trapping.
  [[gnu::always_inline]] friend HardwareReal sqrt(HardwareReal a) {
    asm("fsqrt" : "+t"(a.value_));
    return a;
  }

  friend constexpr bool operator==(HardwareReal a, HardwareReal b) { return a.value_ == b.value_; }
  friend constexpr bool operator!=(HardwareReal a, HardwareReal b) { return a.value_ != b.value_; }
  friend constexpr bool operator<(HardwareReal a, HardwareReal b) { return a.value_ < b.value_; }
  friend constexpr bool operator<=(HardwareReal a, HardwareReal b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>(HardwareReal a, HardwareReal b) { return a.value_ > b.value_; }
  friend constexpr bool operator>=(HardwareReal a, HardwareReal b) { return a.value_ >= b.value_; }

 private:
  // No REAL is ever infinite or undefined, a constant no more than a result.
  static consteval long double Finite(long double constant) {
    constexpr long double kMax = std::numeric_limits<long double>::max();
    if (!(constant >= -kMax && constant <= kMax)) throw "a REAL constant must be a finite number";
    return constant;
  }
  static constexpr HardwareReal Of(long double v) {
    HardwareReal r;
    r.value_ = v;
    return r;
  }
  long double value_ = 0;
};

}  // namespace kalvrin

#endif  // kalvrin/real/hardware.h
#endif

namespace kalvrin {
#if KALVRIN_REAL_SOFT
using Real = SoftReal;
#else
using Real = HardwareReal;
#endif
}  // namespace kalvrin

using REAL = kalvrin::Real;

#endif  // kalvrin/real/real.h

enum TResult : std::uint8_t { _OK = 0, _PC = 1, _WA = 2, _PE = 3, _Fail = 4, _Dirt = 5 };

enum TMode : std::uint8_t { _Input = 0, _Output = 1, _Answer = 2 };

namespace kalvrin {

// The languages of the library's own texts. A checker is built with one of them; kDefault leaves
// the choice to the protocol: English for the judging systems that contests mostly run in
// English (icpc, cms, dmoj), Russian for the native protocol and ejudge.
enum class Language : std::uint8_t { kDefault, kEnglish, kRussian };
// The language the checker was built with: kalvrin_add_checker's LANGUAGE, or for a build by the
// compiler alone the define KALVRIN_LANGUAGE_ENGLISH or KALVRIN_LANGUAGE_RUSSIAN.
extern const Language kBuiltLanguage;

}  // namespace kalvrin

// Text: a counted string of at most kCapacity bytes of UTF-8, the library's one kind of text.
// A join is cut where it would pass kCapacity, never inside a character. Literals and other
// text of the program's own are stored as they are written, whatever their characters; bytes
// from a file (a token, a line, a file's name) become text by FromBytes, as the protocol reads
// its files. The native protocol reports in code page 866: there a character that the code page
// lacks shows as "?", and a comment is cut to its first 255 characters.
class TString {
 public:
  // The longest token, line and native comment, in bytes of the files and characters of the
  // native report.
  static constexpr std::size_t kMaxLength = 255;
  // Room for a token of kMaxLength bytes however it is quoted, and for 255 characters of any
  // script.
  static constexpr std::size_t kCapacity = 1024;

  constexpr TString() = default;

  // Text of the program's own, in UTF-8: a literal, a choice between literals
  // (`c ? "меньше" : "больше"`) or a char buffer filled at run time, up to its first NUL.
  template <std::size_t N>
  constexpr TString(const char (&utf8)[N]) {  // NOLINT(google-explicit-constructor)
    AppendCut(std::string_view(utf8, BoundedLength(utf8, N)));
  }
  // The same for a pointer to NUL-terminated UTF-8. A template, so that an array keeps the
  // constructor above, which a plain pointer parameter would take from it.
  template <typename Pointer>
  requires std::same_as<Pointer, const char*> || std::same_as<Pointer, char*>
  constexpr TString(const Pointer& utf8) {  // NOLINT(google-explicit-constructor)
    AppendCut(utf8);
  }

  // UTF-8 text made at run time, such as a std::string, stored as it is.
  static constexpr TString FromUtf8(std::string_view utf8) {
    TString s;
    s.AppendCut(utf8);
    return s;
  }

  // Bytes from a file, as text: in the native protocol code page 866, each byte the character
  // it shows; in the others UTF-8, where every byte that is not part of a character, and every
  // control character, shows as a visible escape \xNN. So a contestant's bytes never reach a
  // judge raw.
  static TString FromBytes(std::string_view bytes);

  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr const char* data() const { return bytes_.data(); }
  constexpr std::string_view view() const { return {bytes_.data(), length_}; }
  constexpr char operator[](std::size_t i) const { return bytes_[i]; }

  constexpr TString& operator+=(char c) {
    if (length_ < kCapacity) bytes_[length_++] = c;
    return *this;
  }
  constexpr TString& operator+=(const TString& s) { return Append(s.view()); }
  // Appends UTF-8 text, or bytes from a file as FromBytes makes them text, with no copy between:
  // a report may run on the little stack that a limit leaves.
  constexpr TString& Append(std::string_view utf8) {
    AppendCut(utf8);
    return *this;
  }
  TString& AppendBytes(std::string_view bytes);
  // Appends the decimal text of `value`, as IntegerText writes it.
  TString& AppendInteger(std::int64_t value);
  friend constexpr TString operator+(TString a, const TString& b) { return a += b; }
  friend constexpr bool operator==(const TString& a, const TString& b) {
    return a.view() == b.view();
  }
  // A literal compared in place, with no copy made of it: `word == "YES"`.
  template <std::size_t N>
  friend constexpr bool operator==(const TString& a, const char (&utf8)[N]) {
    return a.view() == std::string_view(utf8, BoundedLength(utf8, N));
  }

 private:
  static constexpr std::size_t BoundedLength(const char* s, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && s[n] != '\0') ++n;
    return n;
  }

  // Appends `utf8`, cut where it would pass kCapacity: before the character that would not fit.
  constexpr void AppendCut(std::string_view utf8) {
    std::size_t take = utf8.size();
    if (take > kCapacity - length_) {
      take = kCapacity - length_;
      while (take > 0 && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80) --take;
    }
    for (std::size_t i = 0; i < take; ++i) bytes_[length_++] = utf8[i];
  }

  std::uint16_t length_ = 0;
  std::array<char, kCapacity> bytes_{};
};

// A set of 8-bit characters.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) words_[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  // The bytes from `first` to `last`, both included: CharSet::Range('a', 'z').
  static constexpr CharSet Range(unsigned char first, unsigned char last) {
    CharSet set;
    for (unsigned c = first; c <= last; ++c) set.words_[c / 64] |= std::uint64_t{1} << (c % 64);
    return set;
  }
  // The members of either: CharSet::Range('a', 'z') | CharSet{'_'}.
  friend constexpr CharSet operator|(CharSet a, const CharSet& b) {
    for (std::size_t w = 0; w < a.words_.size(); ++w) a.words_[w] |= b.words_[w];
    return a;
  }
  constexpr bool contains(char c) const {
    const auto b = static_cast<unsigned char>(c);
    // Each word named by a constant index, so that the test of a set known at compile time,
    // such as Blanks, is a shift of constants rather than a load.
    const std::uint64_t word = b < 64    ? words_[0]
                               : b < 128 ? words_[1]
                               : b < 192 ? words_[2]
                                         : words_[3];
    return (word >> (b % 64)) & 1;
  }
  // The largest member; 0 when there is none.
  constexpr unsigned char largest() const {
    for (std::size_t w = words_.size(); w-- > 0;) {
      if (words_[w] != 0) {
        return static_cast<unsigned char>(w * 64 + 63 - std::countl_zero(words_[w]));
      }
    }
    return 0;
  }

 private:
  std::array<std::uint64_t, 4> words_{};
};

inline constexpr CharSet Blanks{9, 10, 13, 32};

// The current character of a stream whose data are exhausted; in a file, it ends the data.
inline constexpr char EofChar = 26;

namespace kalvrin {

// A file read once, from start to end, through a fixed buffer. Its data end before the first
// byte 26, which is never consumed.
class SequentialFile {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 17;
  // The first load asks for a page's worth, every later one for the whole buffer: most files of
  // a test are small, and a long one is often refused within its first bytes, while a whole load
  // would touch every page of the buffer for it.
  static constexpr std::size_t kFirstLoad = 4096;
  // The longest run that TakeRun hands over.
  static constexpr std::size_t kMaxRun = TString::kMaxLength + 1;

  // What became of the file, for whoever reads it to report.
  enum class State : std::uint8_t {
    kReadable,
    // Not opened for what a contestant's program can cause: no such file or path, access
    // denied, a directory.
    kMissing,
    // Not opened for the machine's own reasons: no free descriptor, no memory, a name too long
    // for the system; or a standard input that is not open or not a file, which only a judge
    // can cause.
    kUnopenable,
    // A read failed for the machine's own reasons, an I/O error and the like: the data did not
    // end where the reading stopped.
    kReadFailed,
  };

  // Opens the file `path` for reading.
  State Open(const char* path);
  // Reads the process's standard input.
  State OpenStandardInput();
  // Harmless when the file is not open.
  void Close();

  State state() const { return state_; }
  // The system's error number of the failure that the state tells.
  int error() const { return error_; }

  // The end test: looks at the next byte without consuming it, filling the buffer when it is
  // empty. A read that fails ends the data too, and leaves the state kReadFailed. A read that
  // finds no data yet on a descriptor that does not wait waits for them.
  bool AtEnd() { return (next_ == filled_ && !Refill()) || buffer_[next_] == EofChar; }
  // The next byte; only after AtEnd() has said there is one.
  char Take() { return static_cast<char>(buffer_[next_++]); }
  // The same without taking it.
  char Peek() const { return static_cast<char>(buffer_[next_]); }
  // Consumes bytes while they belong to `set`, stopping at the end of the data.
  void SkipWhile(const CharSet& set);
  // The run of bytes that begins with the byte last taken and goes on up to the first byte of
  // `ends` or the end of the data, cut at `limit` bytes (at most kMaxRun): the bytes of a token,
  // where they lie in the buffer. The bytes after the first are consumed, so that the byte that
  // ended the run is the next to take. The view lasts until the file is read again.
  //
  // Inline, since a checker may take millions of tokens: where the caller's set is a constant,
  // the scan is compiled for it.
  std::string_view TakeRun(const CharSet& ends, std::size_t limit) {
    const std::size_t start = next_ - 1;
    const std::size_t stop = start + limit < filled_ ? start + limit : filled_;
    next_ = EndOfRun(next_, stop, ends);
    if (next_ < filled_ || next_ - start == limit) return Bytes(start, next_);
    return TakeRunAcrossLoads(start, ends, limit);
  }

  // Where a byte of the data lies: its line and its column, both counted from 1, the column in
  // bytes. Lines end at line feeds.
  struct Location {
    std::uint64_t line;
    std::uint64_t column;
  };
  // The byte at `byte`, which a view from TakeRun holds and which is still in the buffer.
  Location LocationOf(const char* byte) const {
    return LocationOfIndex(
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(byte) - buffer_));
  }
  // The next byte to take, or the end of the data.
  Location LocationOfNext() const { return LocationOfIndex(next_); }
  // The byte taken last.
  Location LocationOfLast() const { return LocationOfIndex(next_ - 1); }

 private:
  // The buffer's data begin here. The bytes before are room for the start of a run that goes on
  // into the next load, which is moved in front of it so that the run stays in one piece.
  static constexpr std::size_t kLoad = kMaxRun;
  // Bytes after the data, so that a scan may read a whole word where the data end within it.
  static constexpr std::size_t kSlack = 8;

  State Attach(int descriptor, State not_a_file);
  // Counts the lines of the bytes before `keep` that leave the buffer with the next load, for
  // the locations: once for each load, so that the readers pay nothing for them byte by byte.
  void Advance(std::size_t keep);
  bool LoadMore();
  [[gnu::cold]] Location LocationOfIndex(std::size_t index) const;
  [[gnu::cold]] Location LocationOfOffset(std::uint64_t offset) const;
  // One read of at most `size` bytes into the buffer, going on after interruptions and waiting
  // for data that have not come yet; what read() returned.
  std::ptrdiff_t Load(std::size_t size);
  bool Refill();

  std::string_view Bytes(std::size_t from, std::size_t to) const {
    return {reinterpret_cast<const char*>(buffer_ + from), to - from};
  }

  // The first index of [from, to) whose byte is a member of `ends` or 26; `to` when there is
  // none. Where no member lies above 127, every byte above the largest of them and 26 is passed
  // over eight at a time, in a word: only the few bytes at or below it are looked at one by one.
  // May read the kSlack bytes after `to`.
  std::size_t EndOfRun(std::size_t from, std::size_t to, const CharSet& ends) const {
    const unsigned bound = ends.largest() > EofChar ? ends.largest() : EofChar;
    const auto ends_run = [&](std::size_t i) {
      return ends.contains(static_cast<char>(buffer_[i])) || buffer_[i] == EofChar;
    };
    if (bound >= 128) {
      while (from < to && !ends_run(from)) ++from;
      return from;
    }
    constexpr std::uint64_t kEachByte = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = kEachByte * 0x80;
    while (from < to) {
      std::uint64_t word;
      std::memcpy(&word, buffer_ + from, sizeof word);
      // The high bit of each byte at most `bound`: its low seven bits plus 127 - bound carry
      // into it only when the byte is above, and nothing carries on into the next byte.
      const std::uint64_t low = ~(((word & ~kHighBits) + kEachByte * (127 - bound)) | word);
      const std::uint64_t flags = low & kHighBits;
      if (flags == 0) {
        from += sizeof word;
        continue;
      }
      from += static_cast<std::size_t>(std::endian::native == std::endian::little
                                           ? std::countr_zero(flags)
                                           : std::countl_zero(flags)) /
              8;
      if (from >= to || ends_run(from)) break;
      ++from;
    }
    return from < to ? from : to;
  }

  // TakeRun's run where it reaches the end of the load and may go on in the next ones.
  std::string_view TakeRunAcrossLoads(std::size_t start, const CharSet& ends, std::size_t limit);

  int descriptor_ = 0;
  bool open_ = false;
  State state_ = State::kReadable;
  int error_ = 0;
  // Set once a read has found the end or failed: the end, once seen, is the end, and a file is
  // not asked again.
  bool ended_ = false;
  // Both 0 before the first load: the streams are zero-initialized and cost no page of the
  // program's file.
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  // The locations. The byte at kLoad lies at the offset `base_` of the data. A regular file is
  // read again from its start when a location is asked for, so that its reading pays nothing;
  // of any other (a pipe, a terminal) each load counts its lines as it leaves the buffer: the
  // bytes before `counted_` hold `lines_` line feeds, and the line that goes on at `counted_`
  // begins at the offset `line_start_`.
  bool count_lines_ = false;
  std::size_t counted_ = 0;
  std::uint64_t lines_ = 0;
  std::uint64_t line_start_ = 0;
  std::uint64_t base_ = 0;
  unsigned char buffer_[kLoad + kBufferSize + kSlack] = {};
};

}  // namespace kalvrin

// One of the three input streams. It never returns a failure: a missing or malformed datum ends
// the run through QUIT, charged to the contestant on ouf and to the checker on inf and ans.
class InStream {
 public:
  char cur = 0;  // the next unconsumed character, or EofChar once the data are exhausted
  kalvrin::SequentialFile f;
  TString name;  // the file's name as given, whole
  TMode mode = _Input;
  bool opened = false;

  void init(const TString& fname, TMode m);
  // NextChar, eof and skip on an input or answer whose file could not be opened end the run as a
  // checker failure: a checker that asks whether its data are exhausted must not judge against
  // nothing. A read that fails ends it too, wherever it happens: the data did not end there.
  void NextChar() {
    if (cur != EofChar) {
      cur = f.AtEnd() ? EndOfData() : f.Take();
    } else if (Missing()) {
      FailMissing();
    }
  }
  bool eof() const {
    if (cur == EofChar && Missing()) FailMissing();
    return cur == EofChar;
  }
  // Consumes characters while `cur` is in `setof`. Between tokens a blank mostly stands alone,
  // and that one is consumed right here; a longer run is passed over by the file in bulk.
  void skip(const CharSet& setof) {
    if (cur == EofChar && Missing()) FailMissing();
    while (setof.contains(cur) && cur != EofChar) {
      NextChar();
      if (setof.contains(cur) && cur != EofChar) f.SkipWhile(setof);
    }
  }

  TString ReadWord(const CharSet& Before, const CharSet& After);
  std::int16_t ReadInteger();
  std::int32_t ReadLongint();
  REAL ReadReal();
  // The same, for a value that a refusal calls `name` outside the native protocol:
  // `k: expected an integer from 1 to 6, found "0" (output, line 2, column 3)`.
  std::int16_t ReadInteger(const char* name);
  std::int32_t ReadLongint(const char* name);
  REAL ReadReal(const char* name);

  [[noreturn]] void QUIT(TResult res, const TString& msg);

  // Skips blanks, then tells whether the data are exhausted: nothing but blanks was left.
  bool OnlyBlanksLeft();
  // The characters from `cur` up to the end of its line, which is consumed: a line feed, a
  // carriage return and a line feed, or the end of the data. A carriage return anywhere else
  // belongs to the line. At most 255 characters.
  TString ReadRestOfLine();
  // The current character, whatever it is, blanks included.
  char ReadCharacter();
  // The readers below take the name of the value they read for their refusals, as above.
  // A token in the syntax of ReadLongint (decimal, or "$" hexadecimal), 64 bits wide.
  std::int64_t ReadInt64(const char* name = nullptr);
  // A token that is a decimal integer of 64 bits: an optional sign and digits, never "$".
  std::int64_t ReadDecimal(const char* name = nullptr);
  // The same, which must lie within low..high.
  std::int64_t ReadDecimal(std::int64_t low, std::int64_t high, const char* name = nullptr);
  // A REAL as ReadReal reads it, which must lie within low..high.
  REAL ReadReal(REAL low, REAL high, const char* name = nullptr);
  // A token as ReadWord(Blanks, Blanks) reads it, of at most `max_length` bytes: a longer one is
  // refused as soon as its byte max_length + 1 is current, so memory stays within the limit.
  // Its bytes are given as the file holds them.
  std::string ReadLongWord(std::size_t max_length, const char* name = nullptr);

  // The readers below were never the native protocol's: their refusals say where, and name the
  // value, in every protocol, the native one included.
  // `n` tokens in the syntax of ReadDecimal, each within low..high. A refusal names the item by
  // its index in the vector, from 0: `d[3]: expected an integer from 1 to 6, found "0" (...)`.
  std::vector<std::int64_t> ReadDecimals(std::size_t n, std::int64_t low, std::int64_t high,
                                         const char* name = nullptr);
  // A token that is a real in plain decimal form alone: a sign, digits, a point only between
  // digits, and an exponent of digits, `[+-]? (D+ | D+ "." D+) ([eE] [+-]? D+)?`; so never ".5",
  // "5.", "$1" or "1e$10". The exactly nearest REAL, as ReadReal gives it.
  REAL ReadPlainReal(const char* name = nullptr);
  // The same, which must lie within low..high.
  REAL ReadPlainReal(REAL low, REAL high, const char* name = nullptr);
  // The characters from `cur` up to the end of its line, which is consumed, as ReadRestOfLine
  // reads them, at most `max_length` bytes of them: a longer line is refused as soon as its byte
  // max_length + 1 is current, so memory stays within the limit.
  std::string ReadLine(std::size_t max_length, const char* name = nullptr);
  // Skips spaces and tabs, then tells whether the line ends there: at a line feed, a carriage
  // return that ends the line, or the end of the data. The line end itself is not consumed.
  bool AtLineEnd();

 private:
  // Only an input or an answer can be missing: a missing output ends the run at once.
  bool Missing() const { return f.state() == kalvrin::SequentialFile::State::kMissing; }
  [[noreturn]] void FailMissing() const;
  // The current character once the file has no more bytes to give: EofChar, unless its read
  // failed, which ends the run.
  [[gnu::cold]] char EndOfData();
};

extern InStream inf, ouf, ans;

// The result file's name; empty when no result file is to be written.
extern TString ResultName;

// Reports the verdict and ends the run; it never returns.
[[noreturn]] void QUIT(TResult res, const TString& msg);
// The same for a comment written as a literal, or in a char buffer, in UTF-8. The comment is
// converted here rather than where it is written, so that a checker's many literal comments
// take no room of its own frame: a report may have only the little stack that a limit leaves.
template <std::size_t N>
[[noreturn, gnu::noinline]] void QUIT(TResult res, const char (&utf8)[N]) {
  QUIT(res, TString(utf8));
}

// Ends the run with a score: `fraction` of the test's maximum, from 0 to 1, and the comment
// `msg`. A whole score is accepted (the output is refused, as by QUIT(_OK), when more than
// blanks follow the last token read), nothing is a wrong answer, and a part goes to the judging
// system on its own channel for scores (partly correct where it has none). A fraction that is
// negative, above 1 or not finite fails the checker. Never returns.
[[noreturn]] void QuitScore(REAL fraction, const TString& msg);
template <std::size_t N>
[[noreturn, gnu::noinline]] void QuitScore(REAL fraction, const char (&utf8)[N]) {
  QuitScore(fraction, TString(utf8));
}

// The text for the team, beside the message for the judges, in the protocols whose judging
// system shows one (icpc: teammessage.txt); the others have no such place and leave it out.
// The last text given is the one reported.
void TeamMessage(const TString& text);

namespace kalvrin {

// One value of a message made by Format.
class FormatArgument {
 public:
  template <typename Integer>
  requires std::integral<Integer> &&(!std::same_as<Integer, bool>)&&(!std::same_as<Integer, char>)
      FormatArgument(Integer value)  // NOLINT(google-explicit-constructor)
      : kind_(std::is_signed_v<Integer> ? Kind::kSigned : Kind::kUnsigned),
        integer_(static_cast<std::uint64_t>(value)) {}
  FormatArgument(char c) : kind_(Kind::kCharacter), integer_(static_cast<unsigned char>(c)) {}
  FormatArgument(bool b) : kind_(Kind::kBoolean), integer_(b) {}
  FormatArgument(const REAL& value) : kind_(Kind::kReal), real_(&value) {}      // NOLINT
  FormatArgument(const TString& text) : kind_(Kind::kText), text_(&text) {}     // NOLINT
  FormatArgument(std::string_view utf8) : kind_(Kind::kUtf8), utf8_(utf8) {}    // NOLINT
  FormatArgument(const char* utf8) : kind_(Kind::kUtf8), utf8_(utf8) {}         // NOLINT
  FormatArgument(const std::string& utf8) : kind_(Kind::kUtf8), utf8_(utf8) {}  // NOLINT

  // The value as text; `digits` digits after the point for a REAL, or none given (-1): the
  // shortest text that reads back as the value.
  TString Text(int digits) const;

 private:
  enum class Kind : std::uint8_t { kSigned, kUnsigned, kCharacter, kBoolean, kReal, kText, kUtf8 };
  Kind kind_;
  std::uint64_t integer_ = 0;
  const REAL* real_ = nullptr;
  const TString* text_ = nullptr;
  std::string_view utf8_;
};

TString FormatList(std::string_view pattern, const FormatArgument* arguments, std::size_t count);

}  // namespace kalvrin

// A message made of text and values in one call: each "{}" of `pattern` is the next value, "{:.N}"
// a REAL with N digits after the point, and "{{" and "}}" stand for the braces. A value is an
// integer, a REAL (by default the shortest text that reads back as it), a TString, a token, or
// UTF-8 text. A placeholder without a value stays as it is; a value without one is left out.
// Format("expected {}, found {:.3}", n, x)
template <typename... Values>
TString Format(std::string_view pattern, const Values&... values) {
  if constexpr (sizeof...(Values) == 0) {
    return kalvrin::FormatList(pattern, nullptr, 0);
  } else {
    const kalvrin::FormatArgument arguments[] = {kalvrin::FormatArgument(values)...};
    return kalvrin::FormatList(pattern, arguments, sizeof...(Values));
  }
}

// Number syntax, over a token's bytes (a TString's view(), a std::string, a literal). `code` is 0
// when the whole text is accepted; otherwise it is the position, counted from 1, where the scan
// stopped, and the value is 0.
void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code);
void ParseReal(std::string_view text, REAL& value, std::int16_t& code);
// The syntax of ParseLongint over 64 bits: "$" with at most 16 significant digits. These two
// give `code` as a plain int.
void ParseInt64(std::string_view text, std::int64_t& value, int& code);
// An optional sign and decimal digits, over 64 bits.
void ParseDecimal(std::string_view text, std::int64_t& value, int& code);

// The decimal text of `value`, for comments: a minus sign when it is negative, no plus sign.
TString IntegerText(std::int64_t value);
// The text of `value` with `digits` digits after the point (none, and no point, for 0), rounded
// exactly from the value to nearest, ties to even: printf's "%.Nf", the same whichever REAL is
// built. A minus sign whenever the sign is set, so also "-0.00". Cut at 255 like every text.
TString RealText(REAL value, std::uint32_t digits);

// Whether the contestant's `found` lies close enough to the jury's `expected`: within
// `absolute` of it, or within `relative` times its magnitude. Decided exactly on the values, as
// if the difference and the product were computed without rounding, so that no value makes it
// overflow or trap.
bool WithinTolerance(REAL found, REAL expected, REAL absolute, REAL relative);

#endif  // kalvrin/kalvrin.h
// --- kalvrin/protocol/score.h
#ifndef KALVRIN_INLINED_kalvrin_protocol_score_h
#define KALVRIN_INLINED_kalvrin_protocol_score_h
// A score: the part of a test's maximum that a run earns, as every judging system is told it.

#include <cstdint>
#include <optional>
#include <string>



namespace kalvrin::protocol {

// The fraction of the test's maximum in billionths, 0 to kWhole: the nine decimals that every
// channel writes, so that each system reads the same fraction. A fraction strictly between 0
// and 1 stays so, at least one billionth and at most kWhole - 1: a part is never reported as
// nothing or as the whole.
class Score {
 public:
  static constexpr std::uint32_t kWhole = 1'000'000'000;

  // The score of `fraction`, rounded to the nearest billionth, ties to even; nullopt when the
  // fraction is no number from 0 to 1 (-0 counts as 0).
  static std::optional<Score> Of(REAL fraction);
  static constexpr Score Whole() { return Score(kWhole); }
  static constexpr Score Nothing() { return Score(0); }

  constexpr std::uint32_t billionths() const { return billionths_; }
  constexpr bool whole() const { return billionths_ == kWhole; }
  constexpr bool nothing() const { return billionths_ == 0; }
  // The verdict of the protocols that have no channel for a part: accepted, wrong answer, or
  // partly correct.
  constexpr TResult verdict() const { return whole() ? _OK : nothing() ? _WA : _PC; }

  // The fraction as a decimal: "0", "1", or "0." and its digits without trailing zeros.
  std::string FractionText() const;

 private:
  constexpr explicit Score(std::uint32_t billionths) : billionths_(billionths) {}
  std::uint32_t billionths_;
};

// A positive decimal, such as a test's maximum score: `units` times 10 to the -`decimals`.
struct Decimal {
  std::uint64_t units = 0;
  std::uint32_t decimals = 0;
};
// The decimal of `text`: digits, with a point and digits after it, at most 9 before the point
// and 9 after it; nullopt for any other text or for zero.
std::optional<Decimal> PositiveDecimalOf(std::string_view text);
// The score's part of `maximum`, exactly, without trailing zeros: "12.5"; the maximum itself for
// a whole score.
std::string PointsText(const Score& score, const Decimal& maximum);
// The score's part of an integer maximum, rounded down, so that only a whole score reaches it.
std::uint32_t FlooredPoints(const Score& score, std::uint32_t maximum);

// The comment of a fraction that is no score: it quotes the value.
TString NoScore(REAL fraction);

}  // namespace kalvrin::protocol

#endif  // kalvrin/protocol/score.h

namespace kalvrin::protocol {

// Runs once, before main(): takes the command line as this judging system writes it, opens
// inf, ouf and ans, and decides where the checker's own writes go. Ends the run through QUIT
// when the command line is wrong or the contestant's output is missing.
void StartUp();

// Tells the judging system the verdict `res` (one of the six; an accepted answer has already
// been tested for trailing data) with its comment, and ends the run.
[[noreturn]] void Report(TResult res, const TString& msg);

// Tells the judging system a score on its own channel, with its comment, and ends the run. The
// output has been tested for trailing data unless the score is nothing.
[[noreturn]] void ReportScore(const Score& score, const TString& msg);

}  // namespace kalvrin::protocol

#endif  // kalvrin/protocol/protocol.h
// --- kalvrin/run_end.h
#ifndef KALVRIN_INLINED_kalvrin_run_end_h
#define KALVRIN_INLINED_kalvrin_run_end_h
// A jury's mistakes that would end a run without any verdict, which a judging system reads as
// whatever the exit status happens to say (0 accepts in several of them): main() returning, or
// exit() called, before QUIT, and an exception that leaves main(). Each becomes a checker failure,
// reported by the checker's protocol like any other.

namespace kalvrin {

// From here on, every end of the run that does not pass through QUIT is a checker failure.
void CatchEndsWithoutVerdict();

// The checker failure of an exception that leaves main(), with its what() when it is a standard
// exception. CatchEndsWithoutVerdict makes it the C++ run-time's handler of such an exception.
[[noreturn]] void EndWithUncaughtException();

}  // namespace kalvrin

#endif  // kalvrin/run_end.h

namespace kalvrin {
namespace {

// Runs before every other initialiser of the program; the library's own globals need none.
[[gnu::constructor(101)]] void Boot(int argc, char** argv, char** /*environment*/) {
  // However the stack is exhausted, it runs out below the boot's own frame.
  platform::PrepareProcess(argc, argv, __builtin_frame_address(0));
  CatchEndsWithoutVerdict();
  protocol::StartUp();
}

}  // namespace
}  // namespace kalvrin

// Nothing of a checker need refer to the start-up, and a static library's member that nothing
// refers to is left out of the program. Every link of a checker names this symbol as undefined,
// so that the start-up is always there, whatever main() uses.
extern "C" void kalvrin_start_up() {}

#endif  // kalvrin/boot.cpp
// --- kalvrin/decimal/big_integer.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_big_integer_cpp
#define KALVRIN_INLINED_kalvrin_decimal_big_integer_cpp
// --- kalvrin/decimal/big_integer.h
#ifndef KALVRIN_INLINED_kalvrin_decimal_big_integer_h
#define KALVRIN_INLINED_kalvrin_decimal_big_integer_h
// Unsigned integers of up to 65792 bits, the library's one big integer: for the exact paths of
// both directions of the decimal conversion and for the tolerance's exact comparison. The
// conversion's largest are below 2^16500: the two sides of the reading direction's comparison,
// each about the size of a value below 10^4933; the integer part of the largest finite value,
// below 2^16384; and the fraction of a subnormal, below 2^16445, times 5^19. The tolerance places
// values and products of two values on one grid, which spans at most from the lowest bit of a
// product of two subnormal values, 2^-32890, to the top of a product of two of the largest,
// 2^32768: 65658 bits, and one more for a sum.
//
// The limbs live inside the object and nothing is allocated; the callers keep their objects in
// static storage, since a few of them would fill a small stack.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// --- kalvrin/real/extended.h
#ifndef KALVRIN_INLINED_kalvrin_real_extended_h
#define KALVRIN_INLINED_kalvrin_real_extended_h
// The 80-bit extended format of REAL, in one place for every part of the library that takes a
// value apart or puts one together: the software REAL, the decimal conversion in both directions
// and the tolerance. Its one rounding, RoundAndPack, serves every operation and every conversion
// alike, so that ties, subnormal results and overflow are decided here and nowhere else.
//
// A value has a sign, a biased exponent of 15 bits and a significand of 64 bits that carries its
// integer bit explicitly: set in a normal value (biased exponent 1 to kMaxBiasedExponent), clear
// in a subnormal one and in zero (biased exponent 0, which counts as 1). The value is then
// significand x 2^(biased exponent - kBias - 63), from the smallest subnormal 2^-16445 to the
// largest finite (2 - 2^-63) x 2^16383. The biased exponent kNotFinite marks the infinities and
// NaNs, which no REAL holds.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kalvrin::extended {

__extension__ typedef unsigned __int128 U128;

inline constexpr std::int32_t kBias = 16383;
inline constexpr std::int32_t kMaxBiasedExponent = 0x7FFE;
inline constexpr std::uint16_t kNotFinite = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The top bit of the word above the significand in memory (Store, Load).
inline constexpr std::uint16_t kSignBit = 0x8000;

// In the order the x87 unit stores them, which also passes them best between functions.
struct Fields {
  std::uint64_t significand = 0;
  std::uint16_t biased_exponent = 0;
  bool negative = false;
  friend constexpr bool operator==(const Fields&, const Fields&) = default;
};

// In memory, as the x87 unit stores a value (a long double on x86): ten bytes, the significand's
// 64 bits and then the 16-bit word of the sign and the biased exponent.
inline void Store(const Fields& f, void* bytes) {
  const auto top = static_cast<std::uint16_t>((f.negative ? kSignBit : 0) | f.biased_exponent);
  std::memcpy(bytes, &f.significand, 8);
  std::memcpy(static_cast<unsigned char*>(bytes) + 8, &top, 2);
}
inline Fields Load(const void* bytes) {
  Fields f;
  std::uint16_t top;
  std::memcpy(&f.significand, bytes, 8);
  std::memcpy(&top, static_cast<const unsigned char*>(bytes) + 8, 2);
  f.biased_exponent = static_cast<std::uint16_t>(top & ~kSignBit);
  f.negative = (top & kSignBit) != 0;
  return f;
}

// What computing a value raises: each is a trap of the x87 unit as the library sets it. Rounding
// raises an overflow alone; the others are the software REAL's operations' own.
enum class Exception : std::uint8_t { kNone, kOverflow, kDivisionByZero, kInvalid };

// When an exception is raised, the value is the one the x87 unit gives with that exception
// masked: an infinity for an overflow or a division by zero, the negative quiet NaN for an
// invalid operation.
struct Result {
  Fields value;
  Exception exception = Exception::kNone;
  friend constexpr bool operator==(const Result&, const Result&) = default;
};

constexpr std::uint64_t High(U128 x) {
  return static_cast<std::uint64_t>(x >> 64);
}
constexpr std::uint64_t Low(U128 x) {
  return static_cast<std::uint64_t>(x);
}
// The count of significant bits: 0 for 0.
constexpr int BitLength(U128 x) {
  return High(x) != 0 ? 128 - std::countl_zero(High(x)) : 64 - std::countl_zero(Low(x));
}

// An exact magnitude, significand x 2^exponent: a finite value, or the exact product of two.
struct Dyadic {
  U128 significand;
  std::int32_t exponent;
};

constexpr Dyadic MagnitudeOf(const Fields& f) {
  return {f.significand, std::max<std::int32_t>(f.biased_exponent, 1) - kBias - 63};
}

// Of the bits below a significand's last place: exactly half a unit.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// An exact value on its way to a REAL: (significand + extra / 2^64) x 2^(exponent - kBias - 63),
// the exponent unbounded. The significand has its integer bit set, unless the value is zero or
// has been aligned to the subnormal grid. `extra` holds the bits below the last place; when bits
// further down are not all zero, its lowest bit is set: rounding needs to know no more of them.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
  std::uint64_t extra = 0;
};

// The significand normalised, whatever the encoding: a subnormal value gets an exponent below 1.
constexpr Unpacked Unpack(const Fields& f) {
  if (f.significand == 0) return {f.negative, 0, 0, 0};
  const int shift = std::countl_zero(f.significand);
  return {f.negative, std::max<std::int32_t>(f.biased_exponent, 1) - shift, f.significand << shift,
          0};
}

// Shifted right by `count`, with the lowest bit set when any bit that fell off was set.
constexpr U128 ShiftRightJamming(U128 x, std::int32_t count) {
  if (count == 0) return x;
  if (count >= 128) return x != 0;
  return (x >> count) | static_cast<U128>((x << (128 - count)) != 0);
}

// A value below the smallest normal exponent moves onto the grid of the subnormal values: its
// significand is shifted right to the exponent 1 and what falls off goes into `extra`. Rare, so
// kept out of the straight path of every operation that rounds.
[[gnu::cold]] constexpr Unpacked AlignSubnormal(Unpacked u) {
  const U128 bits = ShiftRightJamming(U128{u.significand} << 64 | u.extra, 1 - u.exponent);
  return {u.negative, 1, High(bits), Low(bits)};
}
constexpr Unpacked AlignToGrid(Unpacked u) {
  return u.exponent >= 1 ? u : AlignSubnormal(u);
}

constexpr Fields Infinity(bool negative) {
  return {kIntegerBit, kNotFinite, negative};
}

// Rounds a value already on its grid to nearest, ties to even, and packs it. A carry out of
// the significand moves the value to the next binade, or from the subnormal grid to the
// smallest normal value.
constexpr Result RoundAligned(Unpacked u) {
  if (u.extra > kHalf || (u.extra == kHalf && (u.significand & 1) != 0)) {
    if (++u.significand == 0) {
      u.significand = kIntegerBit;
      ++u.exponent;
    }
  }
  if (u.exponent > kMaxBiasedExponent) return {Infinity(u.negative), Exception::kOverflow};
  const bool normal = (u.significand & kIntegerBit) != 0;
  return {{u.significand, static_cast<std::uint16_t>(normal ? u.exponent : 0), u.negative}};
}

// The one way from an exact value to a REAL, for every operation and every conversion.
constexpr Result RoundAndPack(Unpacked u) {
  return RoundAligned(AlignToGrid(u));
}

// The same for (m.significand + f) x 2^m.exponent, with m.significand not 0 and 0 <= f < 1,
// f > 0 exactly when `sticky`. A caller that sets `sticky` rounds at a place above the last bit
// of m.significand (for instance by handing over at least 65 significant bits), so that f lies
// wholly below the rounding and counts only as not zero.
constexpr Result NormaliseRoundAndPack(bool negative, Dyadic m, bool sticky = false) {
  const int shift = 128 - BitLength(m.significand);
  const U128 bits = m.significand << shift;
  return RoundAndPack({negative, m.exponent - shift + kBias + 127, High(bits),
                       Low(bits) | static_cast<std::uint64_t>(sticky)});
}

}  // namespace kalvrin::extended

#endif  // kalvrin/real/extended.h

namespace kalvrin::decimal {

class BigInteger {
 public:
  static constexpr std::size_t kLimbs = 1028;

  constexpr BigInteger() = default;

  // this = value x 2^shift, shift >= 0.
  void Assign(extended::U128 value, std::int32_t shift = 0) {
    const auto zeros = static_cast<std::size_t>(shift) / 64;
    const auto rest = static_cast<unsigned>(shift) % 64;
    const std::uint64_t low = extended::Low(value), high = extended::High(value);
    Grow(zeros + 3);
    std::fill(limbs_, limbs_ + zeros, std::uint64_t{0});
    limbs_[zeros] = low << rest;
    limbs_[zeros + 1] = rest == 0 ? high : high << rest | low >> (64 - rest);
    limbs_[zeros + 2] = rest == 0 ? 0 : high >> (64 - rest);
    Trim();
  }
  // this = this x factor + addend.
  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend);
  void MultiplyByPowerOfFive(std::int32_t n);
  void ShiftLeft(std::int32_t bits);
  // this = this / divisor; returns the remainder. The divisor is not 0.
  std::uint64_t DivideBy(std::uint64_t divisor);
  // The 64 bits from bit `offset` upwards.
  std::uint64_t BitsAt(std::int32_t offset) const;
  // this = this mod 2^bits.
  void KeepLowBits(std::int32_t bits);
  void Add(const BigInteger& other);
  // this = |this - other|.
  void SubtractEitherWay(const BigInteger& other);

  bool IsZero() const { return size_ == 0; }
  std::int32_t BitLength() const;
  // -1, 0 or 1 as this is below, equal to or above 2^exponent.
  int CompareWithPowerOfTwo(std::int32_t exponent) const;
  friend int Compare(const BigInteger& a, const BigInteger& b);

 private:
  // Sets the size, within the capacity, to `size`; new limbs are left for the caller to write.
  void Grow(std::size_t size) {
    // Every caller's sizes are bounded below the capacity (see above); running past it would be
    // a fault of this code, and ends the process rather than overwrite memory.
    if (size > kLimbs) std::abort();
    size_ = size;
  }
  void Append(std::uint64_t limb);
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::size_t size_ = 0;  // no zero limb on top
  std::uint64_t limbs_[kLimbs] = {};
};

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/big_integer.h

#include <algorithm>
#include <cstdlib>

// --- kalvrin/decimal/internal.h
#ifndef KALVRIN_INLINED_kalvrin_decimal_internal_h
#define KALVRIN_INLINED_kalvrin_decimal_internal_h
// What the stages of the decimal conversion share among themselves.

#include <array>
#include <cstddef>
#include <cstdint>

// --- kalvrin/decimal/decimal.h
#ifndef KALVRIN_INLINED_kalvrin_decimal_decimal_h
#define KALVRIN_INLINED_kalvrin_decimal_decimal_h
// Exact conversions between decimal text and the fields of the 80-bit extended format, in
// integer arithmetic alone: the same results whichever REAL is built and whatever the processor.
//
// Reading: ToBinary gives the nearest value of sign x digits x 10^exponent, ties to the even
// significand, with gradual underflow; it reports an overflow rather than returning one. It
// is a pipeline: a summary of the significant digits (significand.cpp), a fast path that is
// exact by construction (fast_path.cpp), a truncated power-of-five product that decides nearly
// every other text (power_of_five_path.cpp), and an exact big-integer comparison for the rest
// (exact_path.cpp). Each result is rounded and packed by the format's one rounding, the one that
// the software REAL's operations use (kalvrin/real/extended.h).
//
// Writing: FormatFixed gives the text of printf's "%.Nf" (format_fixed.cpp).
//
// Both use static storage for their big integers instead of the stack, which may be as small
// as 16 KiB in a checker; they are therefore for one thread, like the whole library.

#include <cstddef>
#include <cstdint>
#include <string_view>



namespace kalvrin::decimal {

using extended::Fields;
using extended::Result;

// What the number-syntax scanner hands over for one accepted real: the digits before and
// after the point as views of the token (either may be empty, and may hold leading or trailing
// zeros) and the written exponent X, already within -4998..4998. The value is the sign times
// the digits, read without the point, times 10^(X - the count of fraction digits).
struct ScanRecord {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  std::int32_t exponent = 0;
};

// The nearest value, or the exception kOverflow (with an infinity) when the rounded magnitude
// would exceed the largest finite value (2 - 2^-63) x 2^16383.
Result ToBinary(const ScanRecord& text);

// Writes the value in the form of printf's "%.Nf" with N = `fraction_digits`: a minus sign
// whenever the sign field is set (so also for -0 and for negative values that round to zero,
// "-0.00"), the integer digits, and unless N is 0 the point and N digits, rounded exactly
// from the value to nearest with ties to even. Only the first `capacity` characters are
// written, and they are exactly those of the whole text: a carry that rounding would bring
// into them from beyond the cut is taken into account. Returns the count written. The time
// taken is bounded by the value's own digits (at most 4933 before the point and 16445 after),
// never by N or by what is cut off.
std::size_t FormatFixed(const Fields& value, std::uint32_t fraction_digits, char* buffer,
                        std::size_t capacity);

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/decimal.h


namespace kalvrin::decimal {

using extended::BitLength;
using extended::Dyadic;
using extended::NormaliseRoundAndPack;
using extended::U128;

// Magnitudes (the decimal exponent of the leading digit) beyond which no arithmetic is
// needed: from 10^4933 on every value overflows, and below 10^-4951 every value lies below
// half the smallest subnormal (about 1.82e-4951) and gives zero.
inline constexpr int kMaxMagnitude = 4932;
inline constexpr int kMinMagnitude = -4951;

// 5^0 .. 5^27, every power of five below 2^63.
inline constexpr auto kSmallPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 5;
  }
  return powers;
}();

// The digits of a scanned text from its first nonzero one to its end, in the text's digits read
// without the point. Trailing zeros are kept, which changes no value: found only by a second
// pass, they would cost more than the rare texts that they send past the fast path.
struct Significand {
  std::size_t count = 0;  // 0 for a zero value
  std::size_t first = 0;  // index of the first nonzero digit among the digits
  // The first min(count, kLeadingDigits) of them, as an integer.
  U128 leading = 0;
  std::size_t leading_count = 0;
  // The value is (leading + tail) x 10^exponent with 0 <= tail < 1; tail > 0 when truncated.
  std::int32_t exponent = 0;
  bool truncated = false;

  // The decimal exponent of the leading digit.
  std::int32_t Magnitude() const { return exponent + static_cast<std::int32_t>(leading_count) - 1; }
};
// 38 digits fit 127 bits: enough for the power-of-five path to decide nearly every text.
inline constexpr std::size_t kLeadingDigits = 38;

Significand Summarise(const ScanRecord& text);

// The joined digits of the text, read without the point.
inline char DigitAt(const ScanRecord& text, std::size_t i) {
  const std::size_t integer = text.integer_digits.size();
  return i < integer ? text.integer_digits[i] : text.fraction_digits[i - integer];
}

// Stage 1: at most 19 significant digits and a decimal exponent within -27..27, where 10^e
// is exact in 64 bits: one exact product or quotient and one rounding.
bool FitsFastPath(const Significand& s);
Result FastPath(bool negative, const Significand& s);

// Stage 2: the leading digits times a truncated 128-bit power of five give a lower and an
// upper bound of the value; when both round alike, that is the result. Otherwise `result`
// is the rounding of the lower bound, and the value lies on one side or the other of the
// midpoint between it and its successor.
struct Estimate {
  Result result;
  bool decided = false;
};
Estimate PowerOfFivePath(bool negative, const Significand& s);

// Stage 3: compares the exact value with the midpoint above `candidate` in big-integer
// arithmetic and rounds accordingly. Always right.
Result ExactPath(const ScanRecord& text, const Significand& s, const Fields& candidate);

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/internal.h
// --- kalvrin/platform/arch.h
#ifndef KALVRIN_INLINED_kalvrin_platform_arch_h
#define KALVRIN_INLINED_kalvrin_platform_arch_h
// What differs between processors: the set-up of the unit that computes REAL, the registers of a
// program that a signal interrupted, the scan over a run of blanks, and the wide division of the
// integer arithmetic. Each processor has one file of its own under arch/, and the generic file
// serves every other processor. Which one is compiled is decided here alone, so that a build
// from a plain list of every source of the library works on any processor: the files of the
// others compile to nothing.

#include <ucontext.h>

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#define KALVRIN_ARCH_X86_64 1
#elif defined(__aarch64__)
#define KALVRIN_ARCH_AARCH64 1
#else
#define KALVRIN_ARCH_GENERIC 1
#endif

namespace kalvrin::platform {

// Sets the unit that computes REAL as every run needs it, whatever the process inherited.
void PrepareFloatingPoint();

// The instruction that a signal interrupted, and the stack pointer at that moment; nullptr where
// the processor's registers are unknown.
const void* ProgramCounter(const ucontext_t& context);
const void* StackPointer(const ucontext_t& context);

// A set of at most four bytes, the form of the blanks, compared with many bytes at a time. A set
// of fewer members repeats one of them.
struct SmallSet {
  std::array<unsigned char, 4> members;
};

// Passes over whole vectors of members of `set`, from `from` on: returns the start of the first
// vector that holds any other byte, or of the last bytes before `to` that fill no vector.
const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to);

// The quotient and the remainder of (high x 2^64 + low) / divisor, for high < divisor, so that
// the quotient fits 64 bits: the software REAL's quotient, the decimal conversion and the big
// integer divide so. x86-64 does it in one instruction, which the compiler's 128-bit division, a
// call to a general routine, never uses. Inline, in the arithmetic that calls it.
struct Division {
  std::uint64_t quotient, remainder;
};
inline Division DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(KALVRIN_ARCH_X86_64)
  Division d;
  asm("divq %4" : "=a"(d.quotient), "=d"(d.remainder) : "0"(low), "1"(high), "rm"(divisor));
  return d;
#else
  __extension__ typedef unsigned __int128 Dividend;
  const Dividend dividend = Dividend{high} << 64 | low;
  const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
  return {quotient, low - quotient * divisor};
#endif
}

}  // namespace kalvrin::platform

#endif  // kalvrin/platform/arch.h

namespace kalvrin::decimal {

void BigInteger::Append(std::uint64_t limb) {
  Grow(size_ + 1);
  limbs_[size_ - 1] = limb;
}

void BigInteger::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
  U128 carry = addend;
  for (std::size_t i = 0; i < size_; ++i) {
    const U128 t = U128{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint64_t>(t);
    carry = t >> 64;
  }
  if (carry != 0) Append(static_cast<std::uint64_t>(carry));
}

void BigInteger::MultiplyByPowerOfFive(std::int32_t n) {
  constexpr auto kLargest = static_cast<std::int32_t>(kSmallPowersOfFive.size() - 1);
  for (; n >= kLargest; n -= kLargest) MultiplyAdd(kSmallPowersOfFive[kLargest], 0);
  if (n > 0) MultiplyAdd(kSmallPowersOfFive[static_cast<std::size_t>(n)], 0);
}

void BigInteger::ShiftLeft(std::int32_t bits) {
  if (size_ == 0 || bits == 0) return;
  const auto limbs = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  const std::size_t old_size = size_;
  Grow(old_size + limbs + 1);
  // From the top down, so that every limb is moved before it is overwritten.
  if (rest == 0) {
    limbs_[old_size + limbs] = 0;
    for (std::size_t i = old_size; i-- > 0;) limbs_[i + limbs] = limbs_[i];
  } else {
    limbs_[old_size + limbs] = limbs_[old_size - 1] >> (64 - rest);
    for (std::size_t i = old_size - 1; i > 0; --i) {
      limbs_[i + limbs] = limbs_[i] << rest | limbs_[i - 1] >> (64 - rest);
    }
    limbs_[limbs] = limbs_[0] << rest;
  }
  std::fill(limbs_, limbs_ + limbs, std::uint64_t{0});
  Trim();
}

std::uint64_t BigInteger::DivideBy(std::uint64_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = size_; i-- > 0;) {
    const platform::Division d = platform::DivideWide(remainder, limbs_[i], divisor);
    limbs_[i] = d.quotient;
    remainder = d.remainder;
  }
  Trim();
  return remainder;
}

std::uint64_t BigInteger::BitsAt(std::int32_t offset) const {
  const auto limb = static_cast<std::size_t>(offset / 64);
  const int rest = offset % 64;
  const std::uint64_t low = limb < size_ ? limbs_[limb] : 0;
  const std::uint64_t high = limb + 1 < size_ ? limbs_[limb + 1] : 0;
  return rest == 0 ? low : (low >> rest) | (high << (64 - rest));
}

void BigInteger::KeepLowBits(std::int32_t bits) {
  const auto limbs = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  if (limbs >= size_) return;
  size_ = limbs + 1;
  limbs_[limbs] &= (std::uint64_t{1} << rest) - 1;
  Trim();
}

void BigInteger::Add(const BigInteger& other) {
  const std::size_t own_size = size_;
  if (own_size < other.size_) {
    Grow(other.size_);
    std::fill(limbs_ + own_size, limbs_ + size_, std::uint64_t{0});
  }
  std::uint64_t carry = 0;
  std::size_t i = 0;
  for (; i < other.size_; ++i) {
    const U128 sum = U128{limbs_[i]} + other.limbs_[i] + carry;
    limbs_[i] = extended::Low(sum);
    carry = extended::High(sum);
  }
  for (; carry != 0 && i < size_; ++i) carry = ++limbs_[i] == 0 ? 1 : 0;
  if (carry != 0) Append(carry);
}

void BigInteger::SubtractEitherWay(const BigInteger& other) {
  const bool below = Compare(*this, other) < 0;
  const BigInteger& larger = below ? other : *this;
  const BigInteger& smaller = below ? *this : other;
  // Each limb is read before the same limb of this is written, whichever of the two this is.
  const std::size_t smaller_size = smaller.size_, size = larger.size_;
  std::uint64_t borrow = 0;
  std::size_t i = 0;
  for (; i < smaller_size; ++i) {
    const U128 difference = U128{larger.limbs_[i]} - smaller.limbs_[i] - borrow;
    limbs_[i] = extended::Low(difference);
    borrow = extended::High(difference) & 1;  // all ones after a borrow
  }
  for (; i < size; ++i) {
    const std::uint64_t limb = larger.limbs_[i];
    limbs_[i] = limb - borrow;
    borrow = borrow != 0 && limb == 0 ? 1 : 0;
  }
  size_ = size;
  Trim();
}

std::int32_t BigInteger::BitLength() const {
  if (size_ == 0) return 0;
  return static_cast<std::int32_t>(64 * size_) - __builtin_clzll(limbs_[size_ - 1]);
}

int BigInteger::CompareWithPowerOfTwo(std::int32_t exponent) const {
  const std::int32_t length = BitLength();
  if (length != exponent + 1) return length < exponent + 1 ? -1 : 1;
  for (std::size_t i = 0; i + 1 < size_; ++i) {
    if (limbs_[i] != 0) return 1;
  }
  return (limbs_[size_ - 1] & (limbs_[size_ - 1] - 1)) != 0 ? 1 : 0;
}

int Compare(const BigInteger& a, const BigInteger& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (std::size_t i = a.size_; i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/big_integer.cpp
// --- kalvrin/decimal/exact_path.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_exact_path_cpp
#define KALVRIN_INLINED_kalvrin_decimal_exact_path_cpp
// The exact path, for the rare texts whose value lies too close to a midpoint between two
// neighbouring values of the format for the power-of-five bounds to tell the side. The
// midpoint h = (2k + 1) x 2^(q - 1) above the candidate k x 2^q is compared with the value
// M x 10^E of all the significant digits: M x 5^E x 2^E against (2k + 1) x 2^(q - 1), each
// side multiplied by what makes both integers.



namespace kalvrin::decimal {
namespace {

// The significant digits as an integer, 19 at a time.
void AssignDigits(BigInteger& m, const ScanRecord& text, const Significand& s) {
  m.Assign(0);
  std::size_t i = s.first;
  const std::size_t end = s.first + s.count;
  while (i < end) {
    std::uint64_t chunk = 0, scale = 1;
    for (int k = 0; k < 19 && i < end; ++k, ++i) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(DigitAt(text, i) - '0');
      scale *= 10;
    }
    m.MultiplyAdd(scale, chunk);
  }
}

}  // namespace

Result ExactPath(const ScanRecord& text, const Significand& s, const Fields& candidate) {
  // Static: two of them would take all of a small stack.
  static BigInteger value, midpoint;
  const Dyadic c = extended::MagnitudeOf(candidate);
  const U128 odd = (c.significand << 1) | 1;
  const int midpoint_exponent = c.exponent - 1;
  // The exponent of the last significant digit.
  const std::int32_t e = s.exponent - static_cast<std::int32_t>(s.count - s.leading_count);

  AssignDigits(value, text, s);
  midpoint.Assign(odd);
  if (e >= 0) {
    value.MultiplyByPowerOfFive(e);
  } else {
    midpoint.MultiplyByPowerOfFive(-e);
  }
  if (e >= midpoint_exponent) {
    value.ShiftLeft(e - midpoint_exponent);
  } else {
    midpoint.ShiftLeft(midpoint_exponent - e);
  }
  const int side = Compare(value, midpoint);
  if (side < 0) return {candidate};
  return NormaliseRoundAndPack(text.negative, {odd, midpoint_exponent}, side > 0);
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/exact_path.cpp
// --- kalvrin/decimal/fast_path.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_fast_path_cpp
#define KALVRIN_INLINED_kalvrin_decimal_fast_path_cpp
// The fast path: at most 19 significant digits (below 2^64) and a decimal exponent e within
// -27..27, so that 5^|e| is below 2^63. Then the value w x 10^e is w x 5^e x 2^e, an exact
// 128-bit product for e >= 0, and for e < 0 a quotient by 5^-e whose remainder is known
// exactly. Either way the result is rounded once.



namespace kalvrin::decimal {
namespace {

constexpr std::int32_t kMaxExactPower = 27;
constexpr std::size_t kMaxFastDigits = 19;

// w / d x 2^exponent, with d > 1 odd and below 2^63: the numerator is scaled so that the
// quotient has exactly 64 bits, which one 128-by-64 division gives with its remainder.
Result RoundedQuotient(bool negative, std::uint64_t w, std::uint64_t d, int exponent) {
  int shift = 63 + BitLength(d) - BitLength(w);
  U128 numerator = U128{w} << shift;
  if (numerator < U128{d} << 63) {
    numerator <<= 1;
    ++shift;
  }
  const auto [quotient, remainder] =
      platform::DivideWide(extended::High(numerator), extended::Low(numerator), d);
  // One more bit of the quotient, from twice the remainder (below 2^64 since d < 2^63), and
  // whatever is left of it as the sticky fraction.
  const std::uint64_t twice = 2 * remainder;
  const bool next_bit = twice >= d;
  const std::uint64_t rest = next_bit ? twice - d : twice;
  return NormaliseRoundAndPack(
      negative, {(U128{quotient} << 1) | (next_bit ? 1 : 0), exponent - shift - 1}, rest != 0);
}

}  // namespace

bool FitsFastPath(const Significand& s) {
  return s.count <= kMaxFastDigits && s.exponent >= -kMaxExactPower && s.exponent <= kMaxExactPower;
}

Result FastPath(bool negative, const Significand& s) {
  const auto w = static_cast<std::uint64_t>(s.leading);
  if (s.exponent >= 0) {
    return NormaliseRoundAndPack(
        negative, {U128{w} * kSmallPowersOfFive[static_cast<std::size_t>(s.exponent)], s.exponent});
  }
  return RoundedQuotient(negative, w, kSmallPowersOfFive[static_cast<std::size_t>(-s.exponent)],
                         s.exponent);
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/fast_path.cpp
// --- kalvrin/decimal/format_fixed.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_format_fixed_cpp
#define KALVRIN_INLINED_kalvrin_decimal_format_fixed_cpp
// The value k x 2^q of a REAL in fixed notation. For q >= 0 the value is an integer, written
// whole from its big-integer digits. For q < 0 the integer part is below 2^64 and the fraction
// f / 2^b (b = -q) has exactly b digits after the point, found 19 at a time: 10^g f / 2^b is
// 5^g f / 2^(b - g), whose bits from b - g upwards are the next g digits. Rounding at the N-th
// digit then looks at the rest, f / 2^b against one half.
#include <cstring>




namespace kalvrin::decimal {
namespace {

constexpr int kChunkDigits = 19;
constexpr std::uint64_t kChunk = 10000000000000000000u;  // 10^19

// The text as far as the buffer holds it. Digits beyond the cut are only looked at: a carry
// from rounding reaches the written digits only across digits that are all nines.
class Output {
 public:
  Output(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}

  void Put(char c) {
    if (used_ < capacity_) buffer_[used_++] = c;
  }
  void PutDigit(char digit) {
    if (used_ < capacity_) {
      buffer_[used_++] = digit;
    } else if (digit != '9') {
      carry_stops_beyond_cut_ = true;
    }
  }
  // Whether any digit still to come can change the written text.
  bool Done() const { return used_ == capacity_ && carry_stops_beyond_cut_; }
  std::size_t used() const { return used_; }

  // Adds one unit in the last place: the last written digit, or one beyond the cut that
  // carries into them. The digits start at `first`; a carry out of the first one puts a new
  // digit 1 in front.
  void CarryOne(std::size_t first) {
    if (carry_stops_beyond_cut_) return;
    for (std::size_t i = used_; i-- > first;) {
      if (buffer_[i] == '.') continue;
      if (buffer_[i] != '9') {
        ++buffer_[i];
        return;
      }
      buffer_[i] = '0';
    }
    const std::size_t end = used_ < capacity_ ? used_ + 1 : used_;
    if (first >= end) return;
    std::memmove(buffer_ + first + 1, buffer_ + first, end - first - 1);
    buffer_[first] = '1';
    used_ = end;
  }

 private:
  char* buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  bool carry_stops_beyond_cut_ = false;
};

// `count` digits of `value`, with leading zeros; returns the last one.
char PutDigits(Output& out, std::uint64_t value, int count) {
  char digits[kChunkDigits + 1];
  for (int i = count; i-- > 0;) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  for (int i = 0; i < count; ++i) out.PutDigit(digits[i]);
  return digits[count - 1];
}

int DigitCount(std::uint64_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// Zeros until the count or the cut: they stop any carry, so nothing beyond the cut matters.
void PutZeros(Output& out, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count && !out.Done(); ++i) out.PutDigit('0');
}

// k x 2^q for q >= 0, exact.
void PutInteger(Output& out, std::uint64_t k, std::int32_t q) {
  // Static, like the chunks: 4933 digits make 260 of 19.
  static BigInteger integer;
  static std::uint64_t chunks[(4933 + kChunkDigits - 1) / kChunkDigits];
  integer.Assign(k, q);
  std::size_t count = 0;
  while (!integer.IsZero()) chunks[count++] = integer.DivideBy(kChunk);
  PutDigits(out, chunks[count - 1], DigitCount(chunks[count - 1]));
  for (std::size_t i = count - 1; i-- > 0;) PutDigits(out, chunks[i], kChunkDigits);
}

// The digits of f / 2^b after the point, rounded at the `count`-th; `last` is the digit
// before the point, whose parity decides a tie when count is 0. Returns whether the rounding
// goes up.
bool PutFraction(Output& out, std::uint64_t f, std::int32_t b, std::uint32_t count, char last) {
  static BigInteger fraction;
  fraction.Assign(f);
  // Past the b-th digit every digit is 0: the rounding then changes nothing.
  const bool exact = count >= static_cast<std::uint32_t>(b);
  const std::uint32_t digits = exact ? static_cast<std::uint32_t>(b) : count;
  std::uint32_t left = digits;
  while (left > 0) {
    if (out.Done()) return false;
    const int g = left < kChunkDigits ? static_cast<int>(left) : kChunkDigits;
    fraction.MultiplyAdd(kSmallPowersOfFive[static_cast<std::size_t>(g)], 0);
    b -= g;
    last = PutDigits(out, fraction.BitsAt(b), g);
    fraction.KeepLowBits(b);
    left -= static_cast<std::uint32_t>(g);
  }
  if (exact) {
    PutZeros(out, count - digits);
    return false;
  }
  const int side = fraction.CompareWithPowerOfTwo(b - 1);
  return side > 0 || (side == 0 && (last - '0') % 2 != 0);
}

}  // namespace

std::size_t FormatFixed(const Fields& value, std::uint32_t fraction_digits, char* buffer,
                        std::size_t capacity) {
  Output out(buffer, capacity);
  if (value.negative) out.Put('-');
  const std::size_t first_digit = out.used();
  const std::uint64_t k = value.significand;
  const int q = extended::MagnitudeOf(value).exponent;
  if (q >= 0) {
    PutInteger(out, k, q);
    if (fraction_digits > 0) out.Put('.');
    PutZeros(out, fraction_digits);
    return out.used();
  }
  const std::int32_t b = -q;
  const std::uint64_t integer = b >= 64 ? 0 : k >> b;
  const std::uint64_t fraction = b >= 64 ? k : k & ((std::uint64_t{1} << b) - 1);
  const char last = PutDigits(out, integer, DigitCount(integer));
  if (fraction_digits > 0) out.Put('.');
  if (PutFraction(out, fraction, b, fraction_digits, last)) out.CarryOne(first_digit);
  return out.used();
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/format_fixed.cpp
// --- kalvrin/decimal/power_of_five_path.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_power_of_five_path_cpp
#define KALVRIN_INLINED_kalvrin_decimal_power_of_five_path_cpp
// The power-of-five path. The value W x 10^q is W x 5^q x 2^q; with 5^q known to 128 bits from
// below (a table entry for 5^(28k), rounded down, times an exact 5^r, r = q - 28k), the
// product of the leading digits w and that power is a lower bound L of the value, and adding
// the largest possible errors gives an upper bound U. Rounding is monotonic, so when L and U
// round alike every value between them does too. They differ only when a midpoint between
// two neighbouring values of the format lies between them, which the exact path settles.


namespace kalvrin::decimal {
namespace {

struct TruncatedPower {
  std::uint64_t high;
  std::uint64_t low;
  std::int32_t exponent;
};

// --- kalvrin/decimal/powers_of_five.inc
#ifndef KALVRIN_INLINED_kalvrin_decimal_powers_of_five_inc
#define KALVRIN_INLINED_kalvrin_decimal_powers_of_five_inc
// Generated by make_powers_of_five.py: do not edit.
// 5^(28k) for k = -179..176: {high 64 bits, low 64 bits, binary exponent}.
inline constexpr int kFirstPowerIndex = -179;
inline constexpr TruncatedPower kPowersOfFive[] = {
    {0xB491165AC6B0AD76u, 0x6DE87D653E43DF31u, -11765},
    {0xB6536903BF8F2BDAu, 0x2B55C9E70E00C557u, -11700},
    {0xB81A1EC0EBF12AF1u, 0xBAD933E1F4E65074u, -11635},
    {0xB9E5428330737362u, 0xBDDB2DFDE3F8A6E3u, -11570},
    {0xBBB4DF56BAF62972u, 0x692AA2588216D185u, -11505},
    {0xBD89006346A9A34Du, 0x88227FDFC13AB53Du, -11440},
    {0xBF61B0EC60C4F5DCu, 0x8EE3A73EE750B831u, -11375},
    {0xC13EFC51ADE7DF64u, 0xE05FE4207CA3D508u, -11310},
    {0xC320EE0F3029BB57u, 0xFF5733244E3B6BAAu, -11245},
    {0xC50791BD8DD72EDBu, 0x3C55F3F947FEF0E9u, -11180},
    {0xC6F2F31258E041C6u, 0xAFDE347F46FDB9DFu, -11115},
    {0xC8E31DE056F89C19u, 0x0915564D8AB057EEu, -11050},
    {0xCAD81E17CA6BA427u, 0x08B7D94AF9C24E41u, -10985},
    {0xCCD1FFC6BBA63E21u, 0x801E38463183FC88u, -10920},
    {0xCED0CF194377F1EBu, 0x77707CAB526FA3EBu, -10855},
    {0xD0D49859D60D40A3u, 0xCFADF6B2AA7C4F43u, -10790},
    {0xD2DD67F18EA4F7BAu, 0x6819FCBC5DBA0576u, -10725},
    {0xD4EB4A687C0253E8u, 0x9E601E707A2C3488u, -10660},
    {0xD6FE4C65ED9DCAF0u, 0x0910B187A046B5A4u, -10595},
    {0xD9167AB0C1965798u, 0xA8EDFFDCCFE4DB4Bu, -10530},
    {0xDB33E22FB3652809u, 0x9B246C227911DB44u, -10465},
    {0xDD568FE9AB559344u, 0xB17CD86E7FCECE75u, -10400},
    {0xDF7E91060EC33F46u, 0x5AAFDC42CA320902u, -10335},
    {0xE1ABF2CD11206610u, 0x1151250681D59705u, -10270},
    {0xE3DEC2A805C62CB4u, 0x38B47F50C3E4979Fu, -10205},
    {0xE6170E21B2910457u, 0x025A8E1E5DBB41D6u, -10140},
    {0xE854E2E6A34B1200u, 0xC9D524DFDFE4E2D9u, -10075},
    {0xEA984EC57DE69F13u, 0x66E849253E5DA0C2u, -10010},
    {0xECE15FAF578A9935u, 0x647E32D3C54DF9DDu, -9945},
    {0xEF3023B80A732D93u, 0xF5A7800F23EF67B8u, -9880},
    {0xF184A9168CA89077u, 0x07776B7971F752FDu, -9815},
    {0xF3DEFE25478E074Au, 0x0E85FC7F4EDBD3CAu, -9750},
    {0xF63F3162704B5070u, 0x48FE1D3430B5E548u, -9685},
    {0xF8A551706112897Cu, 0x4268A54F70BD28C4u, -9620},
    {0xFB116D15F344B9B0u, 0x953D136B9A19CDB5u, -9555},
    {0xFD83933EDA772C0Bu, 0x5052E9289F0F2333u, -9490},
    {0xFFFBD2FC005BC986u, 0x2C9AF917DDC988C9u, -9425},
    {0x813D1DC1F0C754D6u, 0x01B02378A405B421u, -9359},
    {0x827F6E1975A58A93u, 0xEC2CAA7B143CE01Au, -9294},
    {0x83C4E245ED051DC1u, 0xB782DB1FC6ABA49Bu, -9229},
    {0x850D821C0C86F175u, 0x753F080DAB88EE0Au, -9164},
    {0x86595584116CAF3Cu, 0x4250BE2EEBA87D15u, -9099},
    {0x87A86479F14D8EA3u, 0x9031FECC0841642Du, -9034},
    {0x88FAB70D8B44952Au, 0x3F1F93F1943CA9B6u, -8969},
    {0x8A505562D9997D8Au, 0x268889F30FC7A120u, -8904},
    {0x8BA947B223E5783Eu, 0x2C87F18B39478AA2u, -8839},
    {0x8D05964831B4FA23u, 0xED1E8AD53278B981u, -8774},
    {0x8E6549867DA7D11Au, 0x4054F5360249EBD1u, -8709},
    {0x8FC869E36910B987u, 0xBDFB5DAA8751F12Bu, -8644},
    {0x912EFFEA7015B2C5u, 0xC1187FA0C18ADBBEu, -8579},
    {0x9299143C5E525385u, 0x772CED20F3BE4933u, -8514},
    {0x9406AF8F83FD6265u, 0x4B4DE34E0EBC3E06u, -8449},
    {0x9577DAAFEB92FA15u, 0x8E08F0978AC01650u, -8384},
    {0x96EC9E7F9004839Bu, 0xAC73F0226EFF5EA1u, -8319},
    {0x986503F6936FD47Bu, 0xAE686CF29A7B688Du, -8254},
    {0x99E11423765EC1D0u, 0x2184706EA46A4C38u, -8189},
    {0x9B60D82B4F907CA1u, 0x202C9C950E81F6F2u, -8124},
    {0x9CE4594A044E0F1Bu, 0xDDADB80577B906BDu, -8059},
    {0x9E6BA0D2814B55A5u, 0x1F2A6E9BA997D195u, -7994},
    {0x9FF6B82EF415D222u, 0x60DBD8AA443B560Fu, -7929},
    {0xA185A8E10512BB3Fu, 0x2D22A5F73DE44D43u, -7864},
    {0xA3187C82120DACE6u, 0x7401C6F091F87727u, -7799},
    {0xA4AF3CC3695962A2u, 0x9314C38AF248CEACu, -7734},
    {0xA649F36E8583E81Au, 0x4D5B32F713D7F476u, -7669},
    {0xA7E8AA65499FAF6Du, 0x44ED06A6C73283F1u, -7604},
    {0xA98B6BA23E2300C7u, 0xB4B39DD9DDB8D317u, -7539},
    {0xAB324138CE5F3A23u, 0x43AB66AA259BB140u, -7474},
    {0xACDD3555869159D1u, 0xEC41C1793D69D0D1u, -7409},
    {0xAE8C523E528D5220u, 0x2F9B11C68554E06Eu, -7344},
    {0xB03FA252BD05A815u, 0x3CA5A7540D9D56C9u, -7279},
    {0xB1F7300C2F70E31Au, 0x6CC8610FE1204DB5u, -7214},
    {0xB3B305FE328E571Fu, 0x92E1BC1FBB33F18Du, -7149},
    {0xB5732ED6AF8BD6A7u, 0x2C9155C7F2F76A10u, -7084},
    {0xB737B55E31CDDE04u, 0xA908FD4A88728B6Au, -7019},
    {0xB900A478295BCCFFu, 0xC3BC70DAED20545Du, -6954},
    {0xBACE07232DF1C802u, 0x7C4C65D15C614C56u, -6889},
    {0xBC9FE87942B9DDF3u, 0x984B360DB52F4726u, -6824},
    {0xBE7653B01AAE13E5u, 0xEF84CC99CB4C5D17u, -6759},
    {0xC05154195DA4FBD5u, 0x2112BEF1B26149FEu, -6694},
    {0xC230F522EE0A7FC2u, 0xCFC147ADE4843A24u, -6629},
    {0xC41542572F468EACu, 0x4068E186399DC435u, -6564},
    {0xC5FE475D4CD35CFFu, 0x4668677D5F46C29Bu, -6499},
    {0xC7EC0FF98204EE6Eu, 0xEB22603AA63048D9u, -6434},
    {0xC9DEA80D6283A34Cu, 0x474B3CB1FE1D6A7Fu, -6369},
    {0xCBD61B98237B87D6u, 0xB23C80CFBE16ABC0u, -6304},
    {0xCDD276B6E582284Fu, 0xD6EA3B733029EF0Bu, -6239},
    {0xCFD3C5A4FF34B104u, 0x824F4075B7D3949Bu, -6174},
    {0xD1DA14BC489025EAu, 0x3736730A9E47FEF8u, -6109},
    {0xD3E57075670581EBu, 0xDA84BEAC12680510u, -6044},
    {0xD5F5E5681A4B9285u, 0x3D24E68DC1027246u, -5979},
    {0xD80B804B89F068DEu, 0x014DA5D423752D8Bu, -5914},
    {0xDA264DF693AC3E30u, 0x742AB8F3864562C8u, -5849},
    {0xDC465B601A77ADF0u, 0x8F5F77DFDC869AC6u, -5784},
    {0xDE6BB59F56672CDAu, 0x8C119F3680212413u, -5719},
    {0xE09669EC254DA8CFu, 0x60203BCBC6354D53u, -5654},
    {0xE2C6859F5C284230u, 0x43190B523F872B9Cu, -5589},
    {0xE4FC163319551441u, 0x10EAA1481B149E5Au, -5524},
    {0xE7372943179706FCu, 0x2A0969BF88679396u, -5459},
    {0xE977CC8D01E8A9B1u, 0x69D9C1F7D0B33E49u, -5394},
    {0xEBBE0DF0C8201AC5u, 0x131565BE33DDA91Au, -5329},
    {0xEE09FB70F46605EBu, 0x453DBEA8FF260AC2u, -5264},
    {0xF05BA3330181C750u, 0xCCFB1CC2EF1F44DEu, -5199},
    {0xF2B3137FB1FCC743u, 0x0AD3B225CC56A181u, -5134},
    {0xF5105AC3681F2716u, 0x5F8385B3A882FF4Cu, -5069},
    {0xF773878E7EC7DD45u, 0x2B566EF4CAF507B0u, -5004},
    {0xF9DCA895A3226409u, 0x166C15F456786C27u, -4939},
    {0xFC4BCCB22F3C2305u, 0x2B49C17CF287A651u, -4874},
    {0xFEC102E2857BC1F9u, 0x6C656C3B1F2C9D91u, -4809},
    {0x809E2D25367E4BF4u, 0x0CC90239661BB26Eu, -4743},
    {0x81DEF119B76837C8u, 0xFA70B9A2CA60B004u, -4678},
    {0x8322D5069A14EFDCu, 0xD0BE910FA323527Cu, -4613},
    {0x8469E0B6F2B8BD9Bu, 0x6A22490E8E9EC98Bu, -4548},
    {0x85B41C0945241144u, 0x5015E086841D2C28u, -4483},
    {0x87018EEFB53C6325u, 0x69138459B0FA72D4u, -4418},
    {0x8852417037EDF7DAu, 0x9A8A962EDA71E86Du, -4353},
    {0x89A63BA4C497B50Eu, 0x6C83AD1260FF20F4u, -4288},
    {0x8AFD85BB86F23727u, 0x9F2BBAD927B779D1u, -4223},
    {0x8C5827F711735B46u, 0xD82EF2860273DE8Du, -4158},
    {0x8DB62AAE902F73F6u, 0x28E92E707150BC1Eu, -4093},
    {0x8F17964DFC3961F2u, 0x416D7F9AB1E67580u, -4028},
    {0x907C73564F82CD82u, 0xC1E15A2C8FF4DF56u, -3963},
    {0x91E4CA5DB93DBFECu, 0x56700866B85D57FEu, -3898},
    {0x9350A40FD2C0DFA4u, 0x352E1FC6A1AADA9Au, -3833},
    {0x94C0092DD4EF9511u, 0x43CF71D5C4FD7868u, -3768},
    {0x9633028ECE2760D3u, 0xB070FBDE944761C0u, -3703},
    {0x97A9991FD8B3AFC0u, 0x387898A6E22F821Bu, -3638},
    {0x9923D5E451C97BF8u, 0xC66B5979A2CE2EF5u, -3573},
    {0x9AA1C1F6110C0DD0u, 0x8F8857E875E7774Eu, -3508},
    {0x9C236685A09C3276u, 0x801125C857604CA5u, -3443},
    {0x9DA8CCDA75B341B5u, 0xA5C58D5F91A476D7u, -3378},
    {0x9F31FE5329CB4F78u, 0x77BB986469851F56u, -3313},
    {0xA0BF0465B455E921u, 0x6E1F7F1642EBAAC8u, -3248},
    {0xA24FE89FA502C239u, 0x68758CBF71B19436u, -3183},
    {0xA3E4B4A65E97B76Au, 0xFAD2BE1679765F27u, -3118},
    {0xA57D7237525B9240u, 0xF77D1A9FF40226F3u, -3053},
    {0xA71A2B283C14FBA6u, 0x800CFAB80C4E2EB1u, -2988},
    {0xA8BAE9675E9F0EB7u, 0xAD3CB74FD4CAC6DEu, -2923},
    {0xAA5FB6FBC115010Bu, 0x850B0C5976B21027u, -2858},
    {0xAC089E056C965942u, 0x99DAEEEDE2E0EB1Bu, -2793},
    {0xADB5A8BDAAA53051u, 0x61363686961A41E5u, -2728},
    {0xAF66E177441FFDB2u, 0x2C638FCBB822F998u, -2663},
    {0xB11C529EC0D87268u, 0xC6F075C4B81FC72Du, -2598},
    {0xB2D606BAA7C8EA89u, 0x2EB30A609088263Eu, -2533},
    {0xB494086BBFEA00C3u, 0xB4E4BE5B6455EF96u, -2468},
    {0xB656626D51A9D353u, 0x384EFD538D690C57u, -2403},
    {0xB81D1F9569068D8Eu, 0x24D256C540A50309u, -2338},
    {0xB9E84AD5184DCD48u, 0x94CDE1BA3CFCA943u, -2273},
    {0xBBB7EF38BB827F2Du, 0x6D4AA5B50BB5DC0Du, -2208},
    {0xBD8C17E83C6AD135u, 0xAEBCC797B23B9BB6u, -2143},
    {0xBF64D0275747DE70u, 0x925624C0D7D93317u, -2078},
    {0xC1422355E038BB64u, 0x8035810006A8CFB6u, -2013},
    {0xC3241CF0094A8E70u, 0x8E5A2E5116BAF191u, -1948},
    {0xC50AC88EA93763C0u, 0x249494D1BF7C86ECu, -1883},
    {0xC6F631E782D57096u, 0xB0560C246F90E9E8u, -1818},
    {0xC8E664CD8D387DF8u, 0x1E2BD23627C69801u, -1753},
    {0xCADB6D313C8736FCu, 0x2FFFF1289A804C5Au, -1688},
    {0xCCD55720CB861B6Eu, 0xD95729515330F114u, -1623},
    {0xCED42EC885D9DBBEu, 0xA855E127113C887Bu, -1558},
    {0xD0D800731302E7A4u, 0x064B9E215703F17Fu, -1493},
    {0xD2E0D889C213FD60u, 0xE00BAD8DFC0D8C8Eu, -1428},
    {0xD4EEC394D6258BF8u, 0x28E54542D9B56DC9u, -1363},
    {0xD701CE3BD387BF47u, 0xC654D07271E6C39Fu, -1298},
    {0xD91A0545CDB51185u, 0xE287C2AD77EAD647u, -1233},
    {0xDB377599B6074244u, 0x84C663CEE6B86E7Cu, -1168},
    {0xDD5A2C3EAB3097CBu, 0xBD54467EEC6DD2BBu, -1103},
    {0xDF82365C497B5453u, 0xCB285CEB2FED040Du, -1038},
    {0xE1AFA13AFBD14D6Du, 0x82189C09A3A1EC21u, -973},
    {0xE3E27A444D8D98B7u, 0xFD1B1B2308169B25u, -908},
    {0xE61ACF033D1A45DFu, 0x6FB92487298E33BDu, -843},
    {0xE858AD248F5C22C9u, 0xD1B3400F8F9CFF68u, -778},
    {0xEA9C227723EE8BCBu, 0x465E15A979C1CADCu, -713},
    {0xECE53CEC4A314EBDu, 0xA4F8BF5635246428u, -648},
    {0xEF340A98172AACE4u, 0x86FB897116C87C34u, -583},
    {0xF18899B1BC3F8CA1u, 0xDC44E6C3CB279AC1u, -518},
    {0xF3E2F893DEC3F126u, 0x5A89DBA3C3EFCCFAu, -453},
    {0xF64335BCF065D37Du, 0x4D4617B5FF4A16D5u, -388},
    {0xF8A95FCF88747D94u, 0x75A44C6397CE912Au, -323},
    {0xFB158592BE068D2Eu, 0xEED6E2F0F0D56712u, -258},
    {0xFD87B5F28300CA0Du, 0x8BCA9D6E188853FCu, -193},
    {0x8000000000000000u, 0x0000000000000000u, -127},
    {0x813F3978F8940984u, 0x4000000000000000u, -62},
    {0x82818F1281ED449Fu, 0xBFF8F10E7A8921A4u, 3},
    {0x83C7088E1AAB65DBu, 0x792667C6DA79E0FAu, 68},
    {0x850FADC09923329Eu, 0x03E2CF6BC604DDB0u, 133},
    {0x865B86925B9BC5C2u, 0x0B8A2392BA45A9B2u, 198},
    {0x87AA9AFF79042286u, 0x90FB44D2F05D0842u, 263},
    {0x88FCF317F22241E2u, 0x441FECE3BDF81F03u, 328},
    {0x8A5296FFE33CC92Fu, 0x82BD6B70D99AAA6Fu, 393},
    {0x8BAB8EEFB6409C1Au, 0x1AD089B6C2F7548Eu, 458},
    {0x8D07E33455637EB2u, 0xDB0B487B6423E1E8u, 523},
    {0x8E679C2F5E44FF8Fu, 0x570F09EAA7EA7648u, 588},
    {0x8FCAC257558EE4E6u, 0x213A4F0AA5E8A7B1u, 653},
    {0x91315E37DB165AA9u, 0x2C0DE8DD3D020C0Cu, 718},
    {0x929B7871DE7F22B9u, 0x1C306F5D1B0B5FDFu, 783},
    {0x940919BBD4620B6Du, 0x250535BCC387778Eu, 848},
    {0x957A4AE1EBF7F3D3u, 0xA7EA9C8838CE9437u, 913},
    {0x96EF14C6454AA840u, 0x4CF76E8DF8D89498u, 978},
    {0x9867806127ECE4F4u, 0xBF1D49CACCCD5E68u, 1043},
    {0x99E396C13A3ACFF1u, 0xB0C5560A402AC0B2u, 1108},
    {0x9B63610BB9243E46u, 0x655494C5C95D77F2u, 1173},
    {0x9CE6E87CB0821C85u, 0xC3BFBAE0F3E130E2u, 1238},
    {0x9E6E366733F85561u, 0x02E008393FD60B55u, 1303},
    {0x9FF95435986594C9u, 0x6632249F8A06C2C6u, 1368},
    {0xA1884B69ADE24964u, 0x55E04DBA4B3BD4DDu, 1433},
    {0xA31B259CFA50498Fu, 0x7478A3CBBA44EC48u, 1498},
    {0xA4B1EC80F47C84ADu, 0x44B222741EB1EBBFu, 1563},
    {0xA64CA9DF3FD42CF6u, 0x8F96BEE42FDA4243u, 1628},
    {0xA7EB6799E8AEC999u, 0x1CF4A5C3BC09FA6Fu, 1693},
    {0xA98E2FABA12EA481u, 0x8AF70B7BE4ECB750u, 1758},
    {0xAB350C27FEB90ACCu, 0x3C4A575151B294DCu, 1823},
    {0xACE0073BB807DA80u, 0x8480950470D805EDu, 1888},
    {0xAE8F2B2CE3D5DBE9u, 0x870A8D87239D8F35u, 1953},
    {0xB042825B38276899u, 0xBCC0502652E7E71Du, 2018},
    {0xB1FA17404A30E5E8u, 0xDD929F09C3EFF5ACu, 2083},
    {0xB3B5F46FCEDC9C88u, 0x16C0208E3CC9E873u, 2148},
    {0xB5762497DBF17A9Eu, 0x1931B583A9431D7Eu, 2213},
    {0xB73AB28129DC51BBu, 0xBF0F83FB9A0D7ED7u, 2278},
    {0xB903A90F561D25E2u, 0xE30DB03E0F8DD286u, 2343},
    {0xBAD11341265A26CBu, 0x9F7165AE2B921943u, 2408},
    {0xBCA2FC30CC19F090u, 0x9EB5CB19647508C5u, 2473},
    {0xBE796F142926B4F1u, 0x8C9281465B0C0F44u, 2538},
    {0xC054773D149BF26Bu, 0x24BD4C00042AD125u, 2603},
    {0xC2342019A0A0627Eu, 0xEE1F4EA0CEC13421u, 2668},
    {0xC418753460CDCCA9u, 0x7EA30DBD7EA479E3u, 2733},
    {0xC6018234B1486FB5u, 0x46C1734E983D9305u, 2798},
    {0xC7EF52DEFE87B751u, 0x764F4CF916B4DECEu, 2863},
    {0xC9E1F3150DD1F818u, 0xA7C8570E77A19E03u, 2928},
    {0xCBD96ED6466CF081u, 0xBEB7FBDC1CBE8B37u, 2993},
    {0xCDD5D23FFB84D18Eu, 0xE373203B69F2EB6Au, 3058},
    {0xCFD7298DB6CB9672u, 0xDCE472C619AA3F63u, 3123},
    {0xD1DD811983D276D4u, 0x53C35AD3235D128Cu, 3188},
    {0xD3E8E55C3C1F43D0u, 0xE47DEFC14A406E4Fu, 3253},
    {0xD5F962EDD3FF8467u, 0x69FD88C48E1AC6B1u, 3318},
    {0xD80F0685A81B2A81u, 0xB7157C60A24A0569u, 3383},
    {0xDA29DCFACBC8BE72u, 0x22FC05BE6269F878u, 3448},
    {0xDC49F3445824E360u, 0xFB0B98F6BBC4F0CBu, 3513},
    {0xDE6F5679BBEF1BD9u, 0x35E3A416F04CA9AAu, 3578},
    {0xE09A13D30C2DBA62u, 0xC6C6C1764E047E15u, 3643},
    {0xE2CA38A9559AEEE3u, 0xC905DE537F07EC9Bu, 3708},
    {0xE4FFD276EEDCE658u, 0x87E8DCFC09DBC33Au, 3773},
    {0xE73AEED7CB8AF755u, 0x45A4713B13D24707u, 3838},
    {0xE97B9B89D001DAB3u, 0xB1A3642A8DA3CF4Fu, 3903},
    {0xEBC1E66D2608F4C9u, 0x5A1B25540EB6B8AAu, 3968},
    {0xEE0DDD84924AB88Cu, 0x2D4070F33B21AB7Bu, 4033},
    {0xF05F8EF5CAA2331Eu, 0x727544D538F3F31Eu, 4098},
    {0xF2B70909CD3FD35Cu, 0xA2BF0C63A814E04Eu, 4163},
    {0xF5145A2D38A78635u, 0x51528E351ACE7C2Bu, 4228},
    {0xF77790F0A48A45CEu, 0x08F13995CF9C2747u, 4293},
    {0xF9E0BC08FB7D3EBFu, 0xC167073AC21593D6u, 4358},
    {0xFC4FEA4FD590B40Au, 0x7A37993EB21444FAu, 4423},
    {0xFEC52AC3D3C8CFC1u, 0xBD4C24B2C0457430u, 4488},
    {0x80A046447E3D49F1u, 0xB7B1ADA9CDEBA84Du, 4554},
    {0x81E10F748C479223u, 0xC2CE91A881EDD191u, 4619},
    {0x8324F8AA08D7D411u, 0x0CC6866C5D69B2CBu, 4684},
    {0x846C09B028AE0395u, 0x04F609974DD3FFE9u, 4749},
    {0x85B64A659077660Eu, 0x7FE2B4308DCBF1A3u, 4814},
    {0x8703C2BC85483E07u, 0x38D0EF9AB8A8F2C8u, 4879},
    {0x88547ABB1D8E5BD9u, 0x1D73EF3EAAC3C964u, 4944},
    {0x89A87A7B727DC0D2u, 0x5C7015CD0E51679Au, 5009},
    {0x8AFFCA2BD1F88549u, 0x1E34291B1EF566C7u, 5074},
    {0x8C5A720EF0F33507u, 0x11C0B3BACD7601B3u, 5139},
    {0x8DB87A7C1E56D873u, 0x9E9383D73D486881u, 5204},
    {0x8F19EBDF7661E3E9u, 0xAC89BFA5E79484A6u, 5269},
    {0x907ECEBA168949B3u, 0x9CC5EE51962C011Au, 5334},
    {0x91E72BA251DAEE3Du, 0x564F722FCAA40DD4u, 5399},
    {0x93530B43E5E2C129u, 0x413407CFEEAC9743u, 5464},
    {0x94C276603013C119u, 0xC69F0B71EF89019Eu, 5529},
    {0x963575CE63B6332Du, 0x7EFA7D29C44E11B7u, 5594},
    {0x97AC127BC05C5A60u, 0xB450373470F0746Bu, 5659},
    {0x9926556BC8DEFE43u, 0x5A848859645D1C6Fu, 5724},
    {0x9AA447B87AE313B7u, 0x2C95A08E49A4C15Bu, 5789},
    {0x9C25F29286E9DDB6u, 0x51EDEA897B34601Fu, 5854},
    {0x9DAB5F4188ECDF77u, 0xDD5DAEBB2F169C8Bu, 5919},
    {0x9F3497244186FCA4u, 0xB50008D92529E91Fu, 5984},
    {0xA0C1A3B0CFAC27B5u, 0x13E15517552A7BC7u, 6049},
    {0xA2528E74EAF101FCu, 0xF09E780BCC8238D9u, 6114},
    {0xA3E761161E63D464u, 0x3C85A6192EBF4818u, 6179},
    {0xA580255203F84B47u, 0x3A5828869701A165u, 6244},
    {0xA71CE4FE80876383u, 0x3033D77325DAF287u, 6309},
    {0xA8BDAA0A0064FA44u, 0x8B231A70EB5444CEu, 6374},
    {0xAA627E7BB48C74C5u, 0x4251FF2792301CE5u, 6439},
    {0xAC0B6C73D065F8CCu, 0xFA1BDE1F473556A4u, 6504},
    {0xADB87E2BC825B270u, 0x2A73F1628AA4208Eu, 6569},
    {0xAF69BDF68FC6A740u, 0x7730E00421DA4D55u, 6634},
    {0xB11F3640DAA29ADEu, 0x9254AA6FBBB55F5Cu, 6699},
    {0xB2D8F1915BA88CA5u, 0x7F959CB702329D14u, 6764},
    {0xB496FA89063359F7u, 0xFC797C10226CDA5Bu, 6829},
    {0xB6595BE34F821493u, 0x40C3A071220F5567u, 6894},
    {0xB820207670D3A02Eu, 0x57854716B3F18898u, 6959},
    {0xB9EB5333AA272E9Bu, 0x11C48D02B8326BD3u, 7024},
    {0xBBBAFF2785A33595u, 0x209D5496B884CCFFu, 7089},
    {0xBD8F2F7A1BA47D6Du, 0x566765461BD2F61Bu, 7154},
    {0xBF67EF6F5776EBCAu, 0x7D7ACEBF8AADFB4Bu, 7219},
    {0xC1454A673CB9B1CEu, 0xB889018E4F6E9A52u, 7284},
    {0xC3274BDE2D708910u, 0x1556481F9C26F53Du, 7349},
    {0xC50DFF6D30C3AEFCu, 0xF85333A94848659Fu, 7414},
    {0xC6F970CA3A705279u, 0x67CE61CCFD48C510u, 7479},
    {0xC8E9ABC872EB2BC1u, 0x1A1AEAE7CF8A9D3Du, 7544},
    {0xCADEBC588036FAE3u, 0x9D3D9605B201EB8Au, 7609},
    {0xCCD8AE88CF70AD84u, 0x12E29F09D9061609u, 7674},
    {0xCED78E85DF12F0E4u, 0xEB3149759843E989u, 7739},
    {0xD0DB689A89F2F9B1u, 0xDF7601457CA20B35u, 7804},
    {0xD2E4493052F84F6Fu, 0x45BEEBB8A6B94A98u, 7869},
    {0xD4F23CCFB1916DF5u, 0xCBDCD02F23CC7690u, 7934},
    {0xD70550205EE713ECu, 0xD67AEFFBFCACC7B9u, 7999},
    {0xD91D8FE9A3D019CCu, 0x44289DD21B589D7Au, 8064},
    {0xDB3B0912A787B190u, 0x4881D9E963E4CE8Fu, 8129},
    {0xDD5DC8A2BF27F3F7u, 0x95AA118EC1D08317u, 8194},
    {0xDF85DBC1BDEAA4DDu, 0x36D5B4A1A707195Fu, 8259},
    {0xE1B34FB846321D04u, 0x72C4D2CAD73B0A7Bu, 8324},
    {0xE3E631F01B5C4C7Du, 0xE6331D95A376B8C8u, 8389},
    {0xE61E8FF47461CDA9u, 0xE20A88F1134F906Du, 8454},
    {0xE85C77724F4305C5u, 0x158950EF08DE22BEu, 8519},
    {0xEA9FF638C54554E1u, 0xC7C91D5C341ED39Du, 8584},
    {0xECE91A3960025C31u, 0x7CB5735C85C60AD7u, 8649},
    {0xEF37F1886F4B6690u, 0xF659EDE2159A45ECu, 8714},
    {0xF18C8A5D5FE30463u, 0x33A802CDAED28CF3u, 8779},
    {0xF3E6F313130EF0EFu, 0x78D946BAB954B82Fu, 8844},
    {0xF6473A2837045CAAu, 0xB325712DD8C98916u, 8909},
    {0xF8AD6E3FA030BD15u, 0xC9B1474D8F89C269u, 8974},
    {0xFB199E20A3614828u, 0xC8C37010926872B0u, 9039},
    {0xFD8BD8B770CB469Eu, 0x6B1D2745340E7B14u, 9104},
    {0x8002168AB7FBB6EEu, 0x3C67B6BBB284E49Eu, 9170},
    {0x81415538CE493BD5u, 0xF22E502FCDD4BCA2u, 9235},
    {0x8283B014721299BBu, 0xD00832554D9149C7u, 9300},
    {0x83C92EDF425B292Du, 0x7C1735FC3B813C8Cu, 9365},
    {0x8511D96E362C1A73u, 0xFA9D4D41A7042940u, 9430},
    {0x865DB7A9CCD2839Eu, 0x0367500A8E9A178Fu, 9495},
    {0x87ACD18E3E95BEDAu, 0x8F1672EC7D776C85u, 9560},
    {0x88FF2F2BADE74531u, 0xC9AC50475E25293Au, 9625},
    {0x8A54D8A6590D3496u, 0xE9CC6E8725EC5D92u, 9690},
    {0x8BADD636CC48B341u, 0x0879B2E5F6EE8B1Cu, 9755},
    {0x8D0A302A14796534u, 0x0DDC924865236FC7u, 9820},
    {0x8E69EEE1F23F2BE5u, 0x2F33C652BD12FAB7u, 9885},
    {0x8FCD1AD50D9B6AF0u, 0x62FE50CE55EED182u, 9950},
    {0x9133BC8F2A130FE5u, 0xAD6A6308A8E8B557u, 10015},
    {0x929DDCB15B529E4Eu, 0x4B07B86F1DB31283u, 10080},
    {0x940B83F23A55842Au, 0x9DBAA465EFE141A0u, 10145},
    {0x957CBB1E1B11FE52u, 0x6B3C9C8F4DA2A4D8u, 10210},
    {0x96F18B1742AAD751u, 0x888C9AB2FC5B3437u, 10275},
    {0x9869FCD61E284E93u, 0x8E33034A7A9E5D55u, 10340},
    {0x99E6196979B978F1u, 0xBA00864671D1053Fu, 10405},
    {0x9B65E9F6B87F6EFEu, 0xC7FDDFD9302C767Du, 10470},
    {0x9CE977BA0CE3A0BDu, 0x61D59D402AAE4FEAu, 10535},
    {0x9E70CC06B17AA9C6u, 0xDE85ADFE03E691B5u, 10600},
    {0x9FFBF04722750449u, 0x803C1CD864033781u, 10665},
    {0xA18AEDFD579EFCAFu, 0x40BBC431F624B546u, 10730},
    {0xA31DCEC2FEF14B30u, 0xA28A151725A55E10u, 10795},
    {0xA4B49C49B7B3BC11u, 0xFBB16E441EEC585Au, 10860},
    {0xA64F605B4E3352CDu, 0x5B8452AF2302FE13u, 10925},
    {0xA7EE24D9F80D57F7u, 0x9D2ACF5772F77020u, 10990},
    {0xA990F3C09110C544u, 0x82B84CABC828BF93u, 11055},
    {0xAB37D722D8B786ABu, 0xEE2722AD5F60D16Eu, 11120},
    {0xACE2D92DB0390B59u, 0x8D29DD5122E4278Du, 11185},
    {0xAE9204275937A4C0u, 0xA8C91282E5AF94EAu, 11250},
    {0xB045626FB50A35E7u, 0x58F8FDE02C03A6C6u, 11315},
};

#endif  // kalvrin/decimal/powers_of_five.inc

// The table's step: 5^r for every r below it is exact in 64 bits.
constexpr auto kStep = static_cast<std::int32_t>(kSmallPowersOfFive.size());

// A 256-bit unsigned integer.
struct Wide {
  U128 high;
  U128 low;
};

Wide Multiply(U128 a, U128 b) {
  constexpr U128 kLow64 = ~std::uint64_t{0};
  const U128 a0 = a & kLow64, a1 = a >> 64, b0 = b & kLow64, b1 = b >> 64;
  const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const U128 middle = (p00 >> 64) + (p01 & kLow64) + (p10 & kLow64);  // below 3 x 2^64
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & kLow64)};
}

Wide Add(Wide x, U128 y) {
  x.low += y;
  if (x.low < y) ++x.high;
  return x;
}

// The top 128 bits of x, the count of bits below them, and whether any of those is set.
struct Top {
  U128 bits;
  int shift;
  bool sticky;
};

Top TopBits(const Wide& x) {
  const int shift = BitLength(x.high);
  if (shift == 0) return {x.low, 0, false};
  if (shift == 128) return {x.high, 128, x.low != 0};
  return {(x.high << (128 - shift)) | (x.low >> shift), shift,
          (x.low & ((U128{1} << shift) - 1)) != 0};
}

Result Round(bool negative, const Wide& x, int exponent) {
  const Top top = TopBits(x);
  return NormaliseRoundAndPack(negative, {top.bits, exponent + top.shift}, top.sticky);
}

// 5^q = (P + e) x 2^exponent with 0 <= e < 3 and P in [2^127, 2^128): the table entry is low
// by less than 1 in its last place, and its product with 5^r, cut to 128 bits, loses less
// than one more place and multiplies the first error by 5^r / 2^shift < 2.
struct PowerBound {
  U128 significand;
  int exponent;
};

PowerBound PowerOfFive(std::int32_t q) {
  const std::int32_t k = q >= 0 ? q / kStep : -((-q + kStep - 1) / kStep);
  const auto r = static_cast<std::size_t>(q - k * kStep);
  const TruncatedPower& entry = kPowersOfFive[k - kFirstPowerIndex];
  const U128 t = (U128{entry.high} << 64) | entry.low;
  const Top top = TopBits(Multiply(t, kSmallPowersOfFive[r]));
  return {top.bits, entry.exponent + top.shift};
}

}  // namespace

Estimate PowerOfFivePath(bool negative, const Significand& s) {
  const PowerBound power = PowerOfFive(s.exponent);
  const U128 w = s.leading;
  // The value lies in [w x P, (w + t) x (P + 3)) times 2^(exponent + q), t = 1 for digits left
  // out. 3w fits 128 bits, since w < 10^38.
  const Wide lower = Multiply(w, power.significand);
  Wide upper = Add(lower, 3 * w);
  if (s.truncated) upper = Add(Add(upper, power.significand), 3);
  const int exponent = power.exponent + s.exponent;
  const Result low = Round(negative, lower, exponent);
  return {low, Round(negative, upper, exponent) == low};
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/power_of_five_path.cpp
// --- kalvrin/decimal/significand.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_significand_cpp
#define KALVRIN_INLINED_kalvrin_decimal_significand_cpp
// The first stage of reading: the significant digits of the scanned text, condensed to an
// integer of at most 38 digits, its decimal exponent, and whether nonzero digits were left out.
// One pass over each part of the text: the stages after it never look at a digit again, but
// for the rare texts that reach the exact path.


namespace kalvrin::decimal {
namespace {

constexpr std::size_t kDigitsPerWord = 19;

// The digits from the first nonzero one on, in two words of at most 19 digits each.
class Accumulator {
 public:
  void Take(std::string_view digits) {
    for (const char c : digits) {
      const auto digit = static_cast<std::uint64_t>(c - '0');
      if (count_ < kDigitsPerWord) {
        if (count_ == 0 && digit == 0) {  // a leading zero
          ++leading_zeros_;
          continue;
        }
        high_ = high_ * 10 + digit;
      } else if (count_ < kLeadingDigits) {
        low_ = low_ * 10 + digit;
        low_scale_ *= 10;
      } else {
        truncated_ = truncated_ || digit != 0;
      }
      ++count_;
    }
  }

  // All the digits taken, `fraction` of them after the point, times 10^exponent.
  Significand Result(std::size_t fraction, std::int32_t exponent) const {
    Significand s;
    if (count_ == 0) return s;  // zero
    s.first = leading_zeros_;
    s.count = count_;
    s.leading_count = count_ < kLeadingDigits ? count_ : kLeadingDigits;
    s.leading = U128{high_} * low_scale_ + low_;
    s.truncated = truncated_;
    // The digit after the leading ones is worth 10^(X - F + the digits after it).
    s.exponent = exponent - static_cast<std::int32_t>(fraction) +
                 static_cast<std::int32_t>(count_ - s.leading_count);
    return s;
  }

 private:
  std::size_t leading_zeros_ = 0;
  std::size_t count_ = 0;  // digits from the first nonzero one
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
  std::uint64_t low_scale_ = 1;
  bool truncated_ = false;
};

}  // namespace

Significand Summarise(const ScanRecord& text) {
  Accumulator digits;
  digits.Take(text.integer_digits);
  digits.Take(text.fraction_digits);
  return digits.Result(text.fraction_digits.size(), text.exponent);
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/significand.cpp
// --- kalvrin/decimal/to_binary.cpp
#ifndef KALVRIN_INLINED_kalvrin_decimal_to_binary_cpp
#define KALVRIN_INLINED_kalvrin_decimal_to_binary_cpp
// Decimal text to binary: the stages in their order, each taking what the one before could
// not decide.


namespace kalvrin::decimal {

Result ToBinary(const ScanRecord& text) {
  const Significand s = Summarise(text);
  if (s.count == 0 || s.Magnitude() < kMinMagnitude) return {{0, 0, text.negative}};
  if (s.Magnitude() > kMaxMagnitude) {
    return {extended::Infinity(text.negative), extended::Exception::kOverflow};
  }
  if (FitsFastPath(s)) return FastPath(text.negative, s);
  const Estimate estimate = PowerOfFivePath(text.negative, s);
  if (estimate.decided) return estimate.result;
  return ExactPath(text, s, estimate.result.value);
}

}  // namespace kalvrin::decimal

#endif  // kalvrin/decimal/to_binary.cpp
// --- kalvrin/globals.cpp
#ifndef KALVRIN_INLINED_kalvrin_globals_cpp
#define KALVRIN_INLINED_kalvrin_globals_cpp
// The library's globals, prepared by the start-up before main() runs.

// --- kalvrin/text.h
#ifndef KALVRIN_INLINED_kalvrin_text_h
#define KALVRIN_INLINED_kalvrin_text_h
// The library's texts: how the protocol that the checker is linked with reads and writes text,
// the library's own texts in each language, and values written as text for its messages, beside
// IntegerText, RealText and Format of kalvrin.h.

#include <cstddef>
#include <string_view>



namespace kalvrin {

// How the protocol reads its files and writes its messages; its start-up sets it, before any
// text is made. Zero, as before the start-up, is the native protocol in Russian.
struct TextForm {
  // Files and messages in UTF-8; otherwise in code page 866, with the texts of the native report.
  bool utf8 = false;
  Language language = Language::kDefault;
};
extern TextForm text_form;

// What TeamMessage was last given; empty when nothing was.
extern TString team_message;

// The protocol's form: UTF-8 or code page 866, and its language where the checker was built with
// none.
void SetTextForm(bool utf8, Language protocol_language);
inline bool English() {
  return text_form.language == Language::kEnglish;
}

// A text of the library's own, in each language.
struct Phrase {
  const char* russian;
  const char* english;
};
inline const char* Say(const Phrase& phrase) {
  return English() ? phrase.english : phrase.russian;
}

// A system error number in words, for the messages that say why the machine let a file down:
// "нет свободного дескриптора", or "ошибка системы " and the number for one without words.
TString ErrorText(int error);

// The shortest text with digits after the point that reads back as `value` itself, so that a value
// is shown as a program would write it: 0.5, 1000, 0.00001.
TString ShortestRealText(REAL value);

// The text in code page 866 as the native report writes it, at most TString::kMaxLength
// characters, in `out`: each character the code page lacks, and each byte that is not UTF-8, as
// "?". Bytes that came from a file in code page 866 come back as they were.
std::string_view CodePage866Of(std::string_view utf8, char (&out)[TString::kMaxLength]);
inline std::string_view CodePage866Of(const TString& text, char (&out)[TString::kMaxLength]) {
  return CodePage866Of(text.view(), out);
}

// Appends the character that begins at `at` in `utf8` to `out`, where `accepted` takes it, and
// moves `at` past it. Otherwise, and for every byte that is not part of a character, and for a
// control character, appends the escape \xNN of each byte. Returns the bytes appended; `out`
// has room for 16.
using CharacterFilter = bool (*)(char32_t c);
std::size_t AppendShown(std::string_view utf8, std::size_t& at, CharacterFilter accepted,
                        char* out);

}  // namespace kalvrin

#endif  // kalvrin/text.h

InStream inf, ouf, ans;
TString ResultName;

namespace kalvrin {

TextForm text_form;
TString team_message;

// A checker built by kalvrin_add_checker with a LANGUAGE defines its own, which takes the place
// of this one; a build by the compiler alone says it by a define.
#if defined(KALVRIN_LANGUAGE_ENGLISH)
[[gnu::weak]] extern const Language kBuiltLanguage = Language::kEnglish;
#elif defined(KALVRIN_LANGUAGE_RUSSIAN)
[[gnu::weak]] extern const Language kBuiltLanguage = Language::kRussian;
#else
[[gnu::weak]] extern const Language kBuiltLanguage = Language::kDefault;
#endif

}  // namespace kalvrin

#endif  // kalvrin/globals.cpp
// --- kalvrin/heap_readers.cpp
#ifndef KALVRIN_INLINED_kalvrin_heap_readers_cpp
#define KALVRIN_INLINED_kalvrin_heap_readers_cpp
// The readers whose values live on the heap: tokens and lines longer than a counted string, and
// sequences of numbers. They have a file of their own, so that a checker that never calls them
// links neither the heap nor the exceptions that std::string and std::vector may throw.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>


// --- kalvrin/number_syntax.h
#ifndef KALVRIN_INLINED_kalvrin_number_syntax_h
#define KALVRIN_INLINED_kalvrin_number_syntax_h
// The number syntax over a view of the text, for the readers, which hand it a token where it lies
// in the stream's buffer: no copy into a counted string is made unless a message quotes it. The
// rules and results are those of the public functions of kalvrin.h, which are these applied to
// the string's view. A view is at most 255 bytes long, like every token.

#include <cstddef>
#include <cstdint>
#include <string_view>



namespace kalvrin {

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code);
void ParseReal(std::string_view text, REAL& value, std::int16_t& code);
void ParseInt64(std::string_view text, std::int64_t& value, std::int16_t& code);
void ParseDecimal(std::string_view text, std::int64_t& value, std::int16_t& code);
// A real in plain decimal form alone, `[+-]? (D+ | D+ "." D+) ([eE] [+-]? D+)?`, with an
// exponent of at most 4998 in magnitude, converted as ParseReal converts it: true, with the
// exactly nearest REAL. False for every other text and for a value too large for REAL.
bool ParsePlainReal(std::string_view text, REAL& value);

// The token of most files of integers, an optional minus sign and 1 to 10 decimal digits within
// the 32-bit range, converted in one pass over its known length: true, with the value that
// ParseLongint gives it. False for every other token, on which ParseLongint decides.
[[gnu::always_inline]] inline bool ParseShortLongint(std::string_view token, std::int32_t& value) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::size_t length = token.size() - negative;
  if (length == 0 || length > 10) return false;
  const char* digit = token.data() + negative;
  std::uint64_t magnitude = 0;
  bool malformed = false;
  for (std::size_t k = 0; k < length; ++k) {
    const unsigned value_of_digit = static_cast<unsigned char>(digit[k]) - unsigned{'0'};
    malformed |= value_of_digit > 9;
    magnitude = magnitude * 10 + value_of_digit;
  }
  if (malformed || magnitude > std::uint64_t{2147483647} + negative) return false;
  value =
      static_cast<std::int32_t>(negative ? std::uint32_t{0} - static_cast<std::uint32_t>(magnitude)
                                         : static_cast<std::uint32_t>(magnitude));
  return true;
}

// The same for ParseDecimal's tokens of an optional minus sign and 1 to 18 digits, which always
// fit 64 bits; false for every other token, on which ParseDecimal decides.
[[gnu::always_inline]] inline bool ParseShortDecimal(std::string_view token, std::int64_t& value) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::size_t length = token.size() - negative;
  if (length == 0 || length > 18) return false;
  const char* digit = token.data() + negative;
  std::uint64_t magnitude = 0;
  bool malformed = false;
  for (std::size_t k = 0; k < length; ++k) {
    const unsigned value_of_digit = static_cast<unsigned char>(digit[k]) - unsigned{'0'};
    malformed |= value_of_digit > 9;
    magnitude = magnitude * 10 + value_of_digit;
  }
  if (malformed) return false;
  value = static_cast<std::int64_t>(negative ? std::uint64_t{0} - magnitude : magnitude);
  return true;
}

}  // namespace kalvrin

#endif  // kalvrin/number_syntax.h
// --- kalvrin/readers.h
#ifndef KALVRIN_INLINED_kalvrin_readers_h
#define KALVRIN_INLINED_kalvrin_readers_h
// What the readers share: the refusals that every token reader can end the run with.

#include <cstddef>
#include <cstdint>
#include <string_view>




namespace kalvrin::readers {

// The native report's texts.
inline constexpr Phrase kUnexpectedEnd = {" Неожиданный конец файла", " Unexpected end of file"};
inline constexpr Phrase kTooLong = {" Слишком длинная строка во входном файле",
                                    " Too long a token in the file"};

// What the readers expected, in the others' "expected ..., found ..."; the Russian text carries
// its own verb, which agrees with the noun.
inline constexpr Phrase kAWord = {"ожидалось слово", "a word"};
inline constexpr Phrase kAnInteger = {"ожидалось целое", "an integer"};
inline constexpr Phrase kALine = {"ожидалась строка", "a line"};

// What a reader expected, for its refusals: in the native report as `native` says, in the
// others as `what` of the value called `name`, within low..high where `range` says so. A reader
// with no `native` text, one that the native protocol never had, says where in every protocol.
// `index`, where it is not negative, follows the name: the item of a sequence, `d[3]`.
struct Wanted {
  enum class Range : std::uint8_t { kNone, kIntegers, kReals };
  const Phrase* native;
  const Phrase* what;
  const char* name = nullptr;
  Range range = Range::kNone;
  std::int64_t low = 0;
  std::int64_t high = 0;
  const REAL* real_low = nullptr;
  const REAL* real_high = nullptr;
  std::int64_t index = -1;
};

// The refusals, each ending the run through the stream: no token where one was wanted (the end
// of the data), a token longer than the reader takes, and a token that is not what was wanted.
// Outside the native protocol each names the stream, the line and the column where it stands.
[[noreturn, gnu::cold]] void RefuseEnd(InStream& stream, const Wanted& wanted);
[[noreturn, gnu::cold]] void RefuseTooLong(InStream& stream, const Wanted& wanted,
                                           std::string_view token);
// Outside the native protocol, a word longer than `limit` bytes, whose byte `beyond` is the
// first that does not fit.
[[noreturn, gnu::cold]] void RefuseLongerThan(InStream& stream, const Wanted& wanted,
                                              std::size_t limit, const char* beyond);
// A line longer than `limit` bytes, whose first byte that does not fit stands `at`.
[[noreturn, gnu::cold]] void RefuseLineLongerThan(InStream& stream, const Wanted& wanted,
                                                  std::size_t limit, SequentialFile::Location at);
// A value outside the range that `wanted` states.
[[noreturn, gnu::cold]] void RefuseOutOfRange(InStream& stream, const Wanted& wanted,
                                              std::string_view token);
[[noreturn, gnu::cold]] void RefuseToken(InStream& stream, const Wanted& wanted,
                                         std::string_view token);

// The token of ReadWord(before, after) where it lies in the file's buffer: a token that is read
// well is never copied. The view lasts until the stream reads again. Always inline, so that the
// scans are compiled for the blanks, which every reader passes; `want` says what the reader
// wanted only when the token is refused.
template <typename Want>
[[gnu::always_inline]] inline std::string_view TakeWord(InStream& stream, const CharSet& before,
                                                        const CharSet& after, const Want& want) {
  // A missing input or answer holds no token, like any exhausted stream.
  if (stream.cur == EofChar) RefuseEnd(stream, want());
  stream.skip(before);
  if (stream.cur == EofChar) RefuseEnd(stream, want());
  if (after.contains(stream.cur)) return {};  // only where the two sets differ
  const std::string_view token = stream.f.TakeRun(after, TString::kMaxLength + 1);
  if (token.size() > TString::kMaxLength) RefuseTooLong(stream, want(), token);
  stream.NextChar();
  return token;
}

template <typename Want>
[[gnu::always_inline]] inline std::string_view TakeToken(InStream& stream, const Want& want) {
  return TakeWord(stream, Blanks, Blanks, want);
}

}  // namespace kalvrin::readers

#endif  // kalvrin/readers.h


using kalvrin::readers::Wanted;

std::string InStream::ReadLongWord(std::size_t max_length, const char* name) {
  static constexpr kalvrin::Phrase kNone = {"", ""};
  const Wanted wanted{&kNone, &kalvrin::readers::kAWord, name};
  if (cur != EofChar) skip(Blanks);
  if (cur == EofChar) kalvrin::readers::RefuseEnd(*this, wanted);
  std::string token;
  // Piece by piece, each as long as the file hands over at once; a token longer than
  // `max_length` is refused as soon as its byte max_length + 1 is seen.
  for (;;) {
    const std::size_t room = max_length - token.size();
    const std::string_view piece =
        f.TakeRun(Blanks, std::min(room, kalvrin::SequentialFile::kMaxRun - 1) + 1);
    if (piece.size() > room) {
      if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kalvrin::readers::kTooLong));
      kalvrin::readers::RefuseLongerThan(*this, wanted, max_length, piece.data() + room);
    }
    token += piece;
    NextChar();
    if (Blanks.contains(cur) || cur == EofChar) return token;
  }
}

std::string InStream::ReadLine(std::size_t max_length, const char* name) {
  using namespace kalvrin::readers;
  static constexpr CharSet kLineEnds{'\n', '\r'};
  const Wanted wanted{nullptr, &kALine, name};
  if (cur == EofChar) RefuseEnd(*this, wanted);
  std::string line;
  for (;;) {
    if (cur == '\n') {
      NextChar();
      return line;
    }
    if (cur == EofChar) return line;
    if (cur == '\r') {
      // A carriage return ends the line only before a line feed or the end of the data.
      NextChar();
      if (cur == '\n' || cur == EofChar) continue;
      if (line.size() == max_length) {
        // The carriage return stands just before the current character, on its line.
        auto at = f.LocationOfLast();
        --at.column;
        RefuseLineLongerThan(*this, wanted, max_length, at);
      }
      line += '\r';
      continue;
    }
    const std::size_t room = max_length - line.size();
    const std::string_view piece =
        f.TakeRun(kLineEnds, std::min(room, kalvrin::SequentialFile::kMaxRun - 1) + 1);
    if (piece.size() > room) {
      RefuseLineLongerThan(*this, wanted, max_length, f.LocationOf(piece.data() + room));
    }
    line += piece;
    NextChar();
  }
}

std::vector<std::int64_t> InStream::ReadDecimals(std::size_t n, std::int64_t low, std::int64_t high,
                                                 const char* name) {
  using namespace kalvrin::readers;
  constexpr std::size_t kFirstShare = std::size_t{1} << 16;
  std::vector<std::int64_t> values;
  // Room for the whole count at once, so that no value is copied as the vector grows: memory that
  // is reserved and never written costs nothing. Where the system will not give that much (a
  // count far beyond the data, as a contestant may write it, under a judge's limit of memory),
  // a first share, and the vector grows with what is read.
  try {
    values.reserve(n);
  } catch (const std::length_error&) {
    values.reserve(kFirstShare);
  } catch (const std::bad_alloc&) {
    values.reserve(kFirstShare);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto want = [&] {
      return Wanted{nullptr, &kAnInteger, name,    Wanted::Range::kIntegers,    low,
                    high,    nullptr,     nullptr, static_cast<std::int64_t>(i)};
    };
    const std::string_view token = TakeToken(*this, want);
    std::int64_t value;
    if (!kalvrin::ParseShortDecimal(token, value)) {
      std::int16_t code;
      kalvrin::ParseDecimal(token, value, code);
      if (code != 0) RefuseToken(*this, want(), token);
    }
    if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
    values.push_back(value);
  }
  return values;
}

#endif  // kalvrin/heap_readers.cpp
// --- kalvrin/number_syntax.cpp
#ifndef KALVRIN_INLINED_kalvrin_number_syntax_cpp
#define KALVRIN_INLINED_kalvrin_number_syntax_cpp
// Number syntax: the text of one token turned into an integer or a REAL.
//
// The syntax is decided here alone, character by character. The value of a real is the exactly
// nearest REAL of M x 10^(X-F), ties to even, whatever the number of digits and the exponent:
// the scanner hands the digits and the exponent to the library's own decimal conversion, which
// gives the same fields on every processor and with either REAL.


#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>




namespace {

constexpr std::int32_t kMaxExponent = 4998;
// 10^19 - 1 is below 2^64.
constexpr std::size_t kMaxSignificantDigits = 19;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a decimal digit; above 9 for any other character.
unsigned DigitValue(char c) {
  return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The position, counted from 1, of the character at index `i`; the length plus one past the end.
std::int16_t Position(std::size_t i) {
  return static_cast<std::int16_t>(i + 1);
}

// Which integers a syntax reads: their type (32 or 64 bits), and whether "$" hexadecimal is one
// of their forms.
template <typename Integer>
struct IntegerSyntax {
  bool hexadecimal;
};

// Scans an integer (sign, then the decimal or, where allowed, the "$" form) starting at index `i`
// of `text`, with no leading spaces. On success returns 0, stores the value and leaves `i` on
// the first character after the number. Otherwise returns the nonzero position at which the
// scan stopped. Whether anything follows the number is the caller's affair.
//
// A decimal value must lie within the type's range. The "$" digits must write a number that
// fits the type's width; those bits are taken as two's complement, and a minus sign negates
// them within the width, so there is no range error.
template <typename Integer>
std::int16_t ScanInteger(std::string_view text, std::size_t& i, IntegerSyntax<Integer> syntax,
                         Integer& value) {
  using Word = std::make_unsigned_t<Integer>;
  constexpr Word kAllOnes = std::numeric_limits<Word>::max();
  const std::size_t n = text.size();
  // Without a branch: half the numbers of a file may be negative, in no order to predict.
  const char sign = i < n ? text[i] : '\0';
  const bool negative = sign == '-';
  i += static_cast<std::size_t>(negative || sign == '+');
  if (syntax.hexadecimal && i < n && text[i] == '$') {
    ++i;
    if (i >= n || HexDigitValue(text[i]) < 0) return Position(i);
    Word bits = 0;
    for (; i < n && HexDigitValue(text[i]) >= 0; ++i) {
      if (bits > (kAllOnes >> 4)) return Position(i);  // one more digit would not fit
      bits = static_cast<Word>(bits * 16 + static_cast<Word>(HexDigitValue(text[i])));
    }
    if (negative) bits = static_cast<Word>(Word{0} - bits);  // negation within the width
    value = static_cast<Integer>(bits);                      // two's complement
    return 0;
  }
  if (i >= n || !IsDigit(text[i])) return Position(i);
  // Leading zeros write nothing. Up to 19 more digits fit 64 bits, more than the range of any
  // Integer here, so the range is tested once, on the whole magnitude.
  while (i < n && text[i] == '0') ++i;
  const std::size_t end = std::min(n, i + kMaxSignificantDigits);
  std::uint64_t magnitude = 0;
  for (unsigned digit; i < end && (digit = DigitValue(text[i])) <= 9; ++i) {
    magnitude = magnitude * 10 + digit;
  }
  const std::uint64_t limit = negative ? std::uint64_t{kAllOnes / 2} + 1 : kAllOnes / 2;
  if (magnitude > limit || (i < n && IsDigit(text[i]))) return Position(i);  // out of range
  const auto word = static_cast<Word>(magnitude);
  value = static_cast<Integer>(negative ? static_cast<Word>(Word{0} - word) : word);
  return 0;
}

constexpr IntegerSyntax<std::int32_t> kLongint{.hexadecimal = true};
constexpr IntegerSyntax<std::int64_t> kInt64{.hexadecimal = true};
constexpr IntegerSyntax<std::int64_t> kDecimal{.hexadecimal = false};

std::size_t SkipSpaces(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The whole text, after leading spaces, as one integer of `syntax`.
template <typename Integer>
void ParseInteger(std::string_view text, IntegerSyntax<Integer> syntax, Integer& value,
                  std::int16_t& code) {
  value = 0;
  std::size_t i = SkipSpaces(text);
  Integer scanned = 0;
  code = ScanInteger(text, i, syntax, scanned);
  if (code != 0) return;
  if (i < text.size()) {
    code = Position(i);  // something left over
    return;
  }
  value = scanned;
}

}  // namespace

namespace kalvrin {

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code) {
  ParseInteger(text, kLongint, value, code);
}

void ParseInt64(std::string_view text, std::int64_t& value, std::int16_t& code) {
  ParseInteger(text, kInt64, value, code);
}

void ParseDecimal(std::string_view text, std::int64_t& value, std::int16_t& code) {
  ParseInteger(text, kDecimal, value, code);
}

void ParseReal(std::string_view text, REAL& value, std::int16_t& code) {
  value = 0;
  const std::size_t n = text.size();
  std::size_t i = SkipSpaces(text);

  kalvrin::decimal::ScanRecord record;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    record.negative = text[i] == '-';
    ++i;
  }
  auto take_digits = [&] {
    const char* start = text.data() + i;
    while (i < n && IsDigit(text[i])) ++i;
    return std::string_view(start, static_cast<std::size_t>(text.data() + i - start));
  };
  record.integer_digits = take_digits();
  const bool point = i < n && text[i] == '.';
  if (point) {
    ++i;
    record.fraction_digits = take_digits();
  }
  if (record.integer_digits.empty() && !point) {  // neither a digit nor the point
    code = Position(i);
    return;
  }

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const std::size_t exponent_start = i;
    code = ScanInteger(text, i, kLongint, record.exponent);
    if (code != 0) return;
    if (record.exponent < -kMaxExponent || record.exponent > kMaxExponent) {
      code = Position(exponent_start);
      return;
    }
  }
  if (i < n) {
    code = Position(i);  // something left over
    return;
  }

  const kalvrin::extended::Result converted = kalvrin::decimal::ToBinary(record);
  if (converted.exception != kalvrin::extended::Exception::kNone) {  // an overflow
    code = Position(n);
    return;
  }
  code = 0;
  const kalvrin::extended::Fields& f = converted.value;
  value = REAL::FromBits(f.negative, f.biased_exponent, f.significand);
}

bool ParsePlainReal(std::string_view text, REAL& value) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  kalvrin::decimal::ScanRecord record;
  const auto take_sign = [&] {
    const bool negative = i < n && text[i] == '-';
    i += static_cast<std::size_t>(negative || (i < n && text[i] == '+'));
    return negative;
  };
  const auto take_digits = [&] {
    const std::size_t start = i;
    while (i < n && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };
  record.negative = take_sign();
  record.integer_digits = take_digits();
  if (record.integer_digits.empty()) return false;
  if (i < n && text[i] == '.') {
    ++i;
    record.fraction_digits = take_digits();
    if (record.fraction_digits.empty()) return false;
  }
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const bool negative = take_sign();
    const std::string_view digits = take_digits();
    if (digits.empty()) return false;
    std::int32_t exponent = 0;
    // Past 4998 the exponent is refused, so it need not be taken further.
    for (const char digit : digits) {
      exponent =
          std::min(exponent * 10 + static_cast<std::int32_t>(DigitValue(digit)), kMaxExponent + 1);
    }
    if (exponent > kMaxExponent) return false;
    record.exponent = negative ? -exponent : exponent;
  }
  if (i < n) return false;
  const kalvrin::extended::Result converted = kalvrin::decimal::ToBinary(record);
  if (converted.exception != kalvrin::extended::Exception::kNone) return false;  // an overflow
  const kalvrin::extended::Fields& f = converted.value;
  value = REAL::FromBits(f.negative, f.biased_exponent, f.significand);
  return true;
}

}  // namespace kalvrin

void ParseLongint(std::string_view text, std::int32_t& value, std::int16_t& code) {
  kalvrin::ParseLongint(text, value, code);
}

void ParseReal(std::string_view text, REAL& value, std::int16_t& code) {
  kalvrin::ParseReal(text, value, code);
}

void ParseInt64(std::string_view text, std::int64_t& value, int& code) {
  std::int16_t position;
  kalvrin::ParseInt64(text, value, position);
  code = position;
}

void ParseDecimal(std::string_view text, std::int64_t& value, int& code) {
  std::int16_t position;
  kalvrin::ParseDecimal(text, value, position);
  code = position;
}

#endif  // kalvrin/number_syntax.cpp
// --- kalvrin/platform/arch/aarch64.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_arch_aarch64_cpp
#define KALVRIN_INLINED_kalvrin_platform_arch_aarch64_cpp
// AArch64: REAL is the software type, which tests each result itself, and the blank scan uses
// ASIMD (NEON), which every AArch64 processor has.


#if defined(KALVRIN_ARCH_AARCH64)

#include <arm_neon.h>

#include <cstddef>

namespace kalvrin::platform {
namespace {

constexpr std::ptrdiff_t kVector = 16;

// Each of the 16 bytes at `at` that is a member becomes 0xFF, every other one 0.
uint8x16_t Members(const uint8x16_t (&members)[4], const unsigned char* at) {
  const uint8x16_t bytes = vld1q_u8(at);
  return vorrq_u8(vorrq_u8(vceqq_u8(bytes, members[0]), vceqq_u8(bytes, members[1])),
                  vorrq_u8(vceqq_u8(bytes, members[2]), vceqq_u8(bytes, members[3])));
}

bool AllMembers(uint8x16_t matches) {
  return vminvq_u8(matches) == 0xFF;
}

}  // namespace

// Nothing to set: the software REAL does not use the unit, and rounds and tests every result
// itself.
void PrepareFloatingPoint() {}

const void* ProgramCounter(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.pc);
}

const void* StackPointer(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.sp);
}

const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to) {
  uint8x16_t members[4];
  for (int k = 0; k < 4; ++k) members[k] = vdupq_n_u8(set.members[k]);
  // Four vectors at a time while the run goes on; the vector that ends it is found below.
  while (to - from >= 4 * kVector) {
    const uint8x16_t all = vandq_u8(
        vandq_u8(Members(members, from), Members(members, from + kVector)),
        vandq_u8(Members(members, from + 2 * kVector), Members(members, from + 3 * kVector)));
    if (!AllMembers(all)) break;
    from += 4 * kVector;
  }
  while (to - from >= kVector && AllMembers(Members(members, from))) from += kVector;
  return from;
}

}  // namespace kalvrin::platform

#endif

#endif  // kalvrin/platform/arch/aarch64.cpp
// --- kalvrin/platform/arch/generic.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_arch_generic_cpp
#define KALVRIN_INLINED_kalvrin_platform_arch_generic_cpp
// Any other processor: REAL is the software type, the registers of an interrupted program are
// unknown, and the blank scan takes a word of eight bytes at a time.


#if defined(KALVRIN_ARCH_GENERIC)

// --- kalvrin/platform/arch/words.h
#ifndef KALVRIN_INLINED_kalvrin_platform_arch_words_h
#define KALVRIN_INLINED_kalvrin_platform_arch_words_h
// The blank scan of the generic platform: eight bytes at a time in a 64-bit word, with nothing
// but integer arithmetic, so that it works on any processor.

#include <cstdint>
#include <cstring>



namespace kalvrin::platform::words {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;

// The high bit of each byte of `word` that equals `byte`, and no other bit. Exact for every byte
// by itself: no carry passes from one byte to the next, as it would in a subtraction.
constexpr std::uint64_t Equal(std::uint64_t word, unsigned char byte) {
  const std::uint64_t differences = word ^ (kEachByte * byte);
  // A byte's high bit comes out set exactly when one of its bits is: (low 7 bits + 0x7F)
  // carries into it, or it was set already.
  const std::uint64_t nonzero = ((differences & kLowBits) + kLowBits) | differences;
  return ~nonzero & kHighBits;
}

constexpr bool AllMembers(const SmallSet& set, std::uint64_t word) {
  return (Equal(word, set.members[0]) | Equal(word, set.members[1]) | Equal(word, set.members[2]) |
          Equal(word, set.members[3])) == kHighBits;
}

// SkipVectors, with a word of eight bytes for a vector.
inline const unsigned char* SkipWords(const SmallSet& set, const unsigned char* from,
                                      const unsigned char* to) {
  for (std::uint64_t word; to - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (!AllMembers(set, word)) break;
  }
  return from;
}

}  // namespace kalvrin::platform::words

#endif  // kalvrin/platform/arch/words.h

namespace kalvrin::platform {

// Nothing to set: the software REAL does not use the unit, and rounds and tests every result
// itself.
void PrepareFloatingPoint() {}

// A run-time error raised by a signal is then reported at location 0, and no fault is known to
// be the stack's exhaustion.
const void* ProgramCounter(const ucontext_t& /*context*/) {
  return nullptr;
}

const void* StackPointer(const ucontext_t& /*context*/) {
  return nullptr;
}

const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to) {
  return words::SkipWords(set, from, to);
}

}  // namespace kalvrin::platform

#endif

#endif  // kalvrin/platform/arch/generic.cpp
// --- kalvrin/platform/arch/x86_64.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_arch_x86_64_cpp
#define KALVRIN_INLINED_kalvrin_platform_arch_x86_64_cpp
// x86-64: the x87 unit computes the hardware REAL. The blank scan uses AVX2 where the processor
// has it, and SSE2, which every x86-64 processor has, elsewhere. The C library asks the processor
// for its features once at every start, for its own string functions; its answer is read here,
// so that nothing more is asked of the processor at run time.


#if defined(KALVRIN_ARCH_X86_64)

#include <immintrin.h>

#include <cstdint>

#if __has_include(<sys/platform/x86.h>)
// The C library's header spells its results _Bool, which only GCC takes in C++.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#define KALVRIN_KNOWS_CPU_FEATURES 1
#endif

namespace kalvrin::platform {
namespace {

// x87 control word: exception masks in bits 0-5, precision control in 8-9, rounding in 10-11.
constexpr std::uint16_t kAllMasked64BitNearest = 0x037F;
constexpr std::uint16_t kInvalidMask = 0x0001;
constexpr std::uint16_t kZeroDivideMask = 0x0004;
constexpr std::uint16_t kOverflowMask = 0x0008;
// Trapped: every REAL stays finite, and no operation passes a failure on as a special value.
constexpr std::uint16_t kTrapped = kInvalidMask | kZeroDivideMask | kOverflowMask;

void SetControl(std::uint16_t control) {
  asm volatile("fldcw %0" : : "m"(control));
}
void ClearFlags() {
  asm volatile("fnclex");
}

constexpr std::ptrdiff_t kVector = 16;
constexpr int kAllMembers = 0xFFFF;

// Each of the 16 bytes at `at` that is a member becomes 0xFF, every other one 0.
__m128i Members(const __m128i (&members)[4], const unsigned char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  return _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, members[0]), _mm_cmpeq_epi8(bytes, members[1])),
      _mm_or_si128(_mm_cmpeq_epi8(bytes, members[2]), _mm_cmpeq_epi8(bytes, members[3])));
}

bool HasAvx2() {
#if defined(KALVRIN_KNOWS_CPU_FEATURES)
  return CPU_FEATURE_ACTIVE(AVX2);
#else
  return false;
#endif
}

// With AVX2, a set whose members all lie below 128 and differ in their low four bits (the blanks
// do) is looked up in a table of 16 by each byte's low bits, 32 bytes at a time: one shuffle and
// one comparison a vector.
class NibbleTable {
 public:
  // False when the set has not that form.
  bool Of(const SmallSet& set) {
    for (unsigned char& entry : table_) entry = kNoMember;
    for (const unsigned char member : set.members) {
      unsigned char& entry = table_[member % 16];
      if (member >= 128 || (entry != kNoMember && entry != member)) return false;
      entry = member;
    }
    return true;
  }

  [[gnu::target("avx2")]] const unsigned char* Skip(const unsigned char* from,
                                                    const unsigned char* to) const {
    const __m256i table =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table_)));
    while (to - from >= 4 * kWide) {
      const __m256i all = _mm256_and_si256(
          _mm256_and_si256(Matches(table, from), Matches(table, from + kWide)),
          _mm256_and_si256(Matches(table, from + 2 * kWide), Matches(table, from + 3 * kWide)));
      if (_mm256_movemask_epi8(all) != -1) break;
      from += 4 * kWide;
    }
    while (to - from >= kWide && _mm256_movemask_epi8(Matches(table, from)) == -1) from += kWide;
    return from;
  }

 private:
  // No byte below 128 equals it, whatever its low bits; the shuffle gives 0 for a byte from 128.
  static constexpr unsigned char kNoMember = 0x80;
  static constexpr std::ptrdiff_t kWide = 32;

  // Each of the 32 bytes at `at` that is a member becomes 0xFF, every other one 0.
  [[gnu::target("avx2")]] static __m256i Matches(__m256i table, const unsigned char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes);
  }

  alignas(16) unsigned char table_[16];
};

}  // namespace

// The x87 unit itself, rather than what the environment handed over: some systems start a
// process with a 53-bit precision control, and every area computed under it would be wrong.
// Round to nearest, the 64-bit significand; overflow, division by zero and invalid operations
// trapped: the first operation whose result exceeds the largest REAL ends the run with run-time
// error 205, a division by zero with 200, an invalid operation with 207.
void PrepareFloatingPoint() {
  ClearFlags();
  SetControl(kAllMasked64BitNearest & ~kTrapped);
}

const void* ProgramCounter(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.gregs[REG_RIP]);
}

const void* StackPointer(const ucontext_t& context) {
  return reinterpret_cast<const void*>(context.uc_mcontext.gregs[REG_RSP]);
}

const unsigned char* SkipVectors(const SmallSet& set, const unsigned char* from,
                                 const unsigned char* to) {
  NibbleTable nibbles;
  if (HasAvx2() && nibbles.Of(set)) return nibbles.Skip(from, to);
  __m128i members[4];
  for (int k = 0; k < 4; ++k) members[k] = _mm_set1_epi8(static_cast<char>(set.members[k]));
  // Four vectors at a time while the run goes on; the vector that ends it is found below.
  while (to - from >= 4 * kVector) {
    const __m128i all = _mm_and_si128(
        _mm_and_si128(Members(members, from), Members(members, from + kVector)),
        _mm_and_si128(Members(members, from + 2 * kVector), Members(members, from + 3 * kVector)));
    if (_mm_movemask_epi8(all) != kAllMembers) break;
    from += 4 * kVector;
  }
  while (to - from >= kVector && _mm_movemask_epi8(Members(members, from)) == kAllMembers) {
    from += kVector;
  }
  return from;
}

}  // namespace kalvrin::platform

#endif

#endif  // kalvrin/platform/arch/x86_64.cpp
// --- kalvrin/platform/channels.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_channels_cpp
#define KALVRIN_INLINED_kalvrin_platform_channels_cpp
// The judging system's standard output and standard error. Some judging systems read a verdict
// there, so the library keeps its own copies of both descriptors and decides, per protocol, where
// the checker's own writes go: a debug print must never corrupt an outcome.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

// --- kalvrin/platform/internal.h
#ifndef KALVRIN_INLINED_kalvrin_platform_internal_h
#define KALVRIN_INLINED_kalvrin_platform_internal_h
// What the platform layer's parts share among themselves.

#include <sys/types.h>

#include <csignal>
#include <cstddef>

// Where the executable is loaded: its ELF header.
extern "C" const char __ehdr_start[];  // NOLINT(bugprone-reserved-identifier)

namespace kalvrin::platform {

void KeepCommandLine(int argc, char** argv);
// `stack_top`: an address above every frame that can exhaust the stack.
void PrepareSignals(const void* stack_top);

// The entry of the executable's routine that holds the code address `address`; `address`
// itself where the executable has no table of its routines.
const void* RoutineHolding(const void* address);

// Opens `path` as open(2) does, never inherited by a program the checker starts. The descriptor
// is never one of the three standard ones: a file opened while one of them is closed would take
// its number, and be read as the standard input or written as the judging system's channel.
// -1 when the file cannot be opened.
int OpenFile(const char* path, int flags, mode_t mode = 0);

// Writes all of `bytes`, going on after interruptions; false when the descriptor refuses them.
bool WriteFully(int descriptor, const char* bytes, std::size_t size);

// Set while text goes to the console, so that a keyboard break can close the line it cuts.
extern volatile std::sig_atomic_t console_busy;

}  // namespace kalvrin::platform

#endif  // kalvrin/platform/internal.h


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

#endif  // kalvrin/platform/channels.cpp
// --- kalvrin/platform/command_line.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_command_line_cpp
#define KALVRIN_INLINED_kalvrin_platform_command_line_cpp
// The command line, as the C library handed it to the first code of a run: already split into
// arguments; and the environment, for the judging systems that speak through it.
#include <cstdlib>




namespace kalvrin::platform {
namespace {

int argument_count = 0;
char** arguments = nullptr;

}  // namespace

void KeepCommandLine(int argc, char** argv) {
  argument_count = argc;
  arguments = argv;
}

int ParamCount() {
  return argument_count - 1;
}

const char* Argument(int position) {
  if (position < 1 || position >= argument_count) return "";
  return arguments[position];
}

const char* EnvironmentValue(const char* name) {
  return std::getenv(name);
}

}  // namespace kalvrin::platform

#endif  // kalvrin/platform/command_line.cpp
// --- kalvrin/platform/console.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_console_cpp
#define KALVRIN_INLINED_kalvrin_platform_console_cpp
// The console is the standard error stream. Text is code page 866 shown as UTF-8; control bytes
// appear as their PC glyphs, so that no byte from a file can reach a terminal as a control or
// escape sequence. Colours and the bell go only to a terminal. A line, with its colours, is held
// until it ends and then written at once: one system call, and a reader of the stream never sees
// half of it.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>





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

#endif  // kalvrin/platform/console.cpp
// --- kalvrin/platform/errors.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_errors_cpp
#define KALVRIN_INLINED_kalvrin_platform_errors_cpp
// The system's error numbers in words, for the messages that say why the machine let a file
// down: a jury reads them to mend the judge, not the task.
#include <cerrno>



namespace kalvrin::platform {

const char* ErrorWords(int error, bool english) {
  switch (error) {
    case EMFILE:
    case ENFILE:
      return english ? "no free descriptor" : "нет свободного дескриптора";
    case ENOMEM:
      return english ? "out of memory" : "не хватает памяти";
    case ENAMETOOLONG:
      return english ? "name too long" : "слишком длинное имя";
    case EIO:
      return english ? "input/output error" : "ошибка ввода-вывода";
    case EBADF:
      return english ? "descriptor not open" : "дескриптор не открыт";
    case EISDIR:
      return english ? "is a directory" : "это каталог";
    case ENOENT:
      return english ? "no such file or directory" : "нет такого файла или каталога";
    case ENOTDIR:
      return english ? "a part of the path is not a directory" : "часть пути не каталог";
    case EACCES:
    case EPERM:
      return english ? "permission denied" : "доступ запрещён";
    case EROFS:
      return english ? "read-only file system" : "файловая система только для чтения";
    case ENOSPC:
      return english ? "no space left on device" : "нет места на устройстве";
    case EDQUOT:
      return english ? "disk quota exceeded" : "превышена квота";
    case EFBIG:
      return english ? "file too large" : "превышен предел размера файла";
    default:
      return nullptr;
  }
}

}  // namespace kalvrin::platform

#endif  // kalvrin/platform/errors.cpp
// --- kalvrin/platform/files.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_files_cpp
#define KALVRIN_INLINED_kalvrin_platform_files_cpp
// Files by name: the input files that the streams read, and the result file.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>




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

#endif  // kalvrin/platform/files.cpp
// --- kalvrin/platform/routines.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_routines_cpp
#define KALVRIN_INLINED_kalvrin_platform_routines_cpp
// The executable's routines, found by any address of their code. The table of frames that
// unwinding uses (.eh_frame_hdr) holds the entry of every routine, sorted; reading it takes no
// lock and no memory, so it serves inside a signal handler too.
#include <link.h>

#include <cstdint>
#include <cstring>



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

#endif  // kalvrin/platform/routines.cpp
// --- kalvrin/platform/runtime.cpp
#ifndef KALVRIN_INLINED_kalvrin_platform_runtime_cpp
#define KALVRIN_INLINED_kalvrin_platform_runtime_cpp
// How a run ends outside the verdicts: the process's exit, run-time errors (a failed range
// check, a trapped real overflow, an exhausted stack) and the keyboard break.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>




// --- kalvrin/run_error.h
#ifndef KALVRIN_INLINED_kalvrin_run_error_h
#define KALVRIN_INLINED_kalvrin_run_error_h
// Run-time errors: the end of a run whose own check has failed, outside every verdict. One line
// goes to the standard output, "Runtime error NNN at XXXX:XXXX.", and the error's number becomes
// the exit status.

#include <cstdint>

namespace kalvrin {

// The numbers of the run-time errors that the library can raise.
enum RunErrorCode : std::uint8_t {
  kDivisionByZero = 200,
  kRangeCheck = 201,
  kStackOverflow = 202,
  kRealOverflow = 205,
  kInvalidRealOperation = 207,
  kIntegerOverflow = 215,
};

// Ends the run with run-time error `code`, reported at `place`: a code address of the program
// that identifies the failing check.
[[noreturn]] void RunError(RunErrorCode code, const void* place);

// Run-time error 201 at `place`.
[[noreturn]] inline void RangeError(const void* place) {
  RunError(kRangeCheck, place);
}

}  // namespace kalvrin

#endif  // kalvrin/run_error.h

namespace kalvrin::platform {

volatile std::sig_atomic_t console_busy = 0;

bool WriteFully(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

namespace {

RunErrorCode RunErrorFor(int fpe_code) {
  switch (fpe_code) {
    case FPE_FLTOVF:
      return kRealOverflow;
    case FPE_FLTDIV:
    case FPE_INTDIV:
      return kDivisionByZero;
    case FPE_INTOVF:
      return kIntegerOverflow;
    default:
      return kInvalidRealOperation;
  }
}

// Writes `value` as `count` digits in `base`, with leading zeros and upper-case letters.
void PutDigits(char* at, int count, std::uint32_t value, std::uint32_t base) {
  for (int k = count - 1; k >= 0; --k, value /= base) at[k] = "0123456789ABCDEF"[value % base];
}

// The code address relative to where the executable is loaded, so that the same check gives the
// same location from run to run; 0 where the address is unknown.
std::uint32_t LocationOf(const void* address) {
  if (address == nullptr) return 0;
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address) -
                                    reinterpret_cast<std::uintptr_t>(__ehdr_start));
}

void OnFloatingPointTrap(int, siginfo_t* info, void* context) {
  RunError(RunErrorFor(info->si_code), ProgramCounter(*static_cast<const ucontext_t*>(context)));
}

void OnKeyboardBreak(int, siginfo_t*, void*) {
  if (console_busy) WriteFully(2, "^C\n", 3);
  ::_exit(255);
}

// An address above every fault of an exhausted stack: the boot's own frame.
std::uintptr_t stack_top = 0;
// A frame being built is written from just below the stack pointer (a call, a push, the red
// zone below it); some compilers probe a few pages ahead of it. Further below, a fault is the
// program's own.
constexpr std::uintptr_t kBelowStackPointer = 64 * 1024;
// What a fault that is not the stack's did before: death by the signal, or a sanitizer's report.
struct sigaction program_fault_action {};

// A fault of the stack itself, as it grows past its limit: between the stack pointer, or just
// below it, and the top. The limit itself is not asked for, since an emulator's guest stack
// ignores the limit that the process is given. A fault sent by another process is none.
bool IsStackExhaustion(const siginfo_t& info, const void* stack_pointer) {
  if (info.si_code <= 0 || stack_pointer == nullptr) return false;
  const auto fault = reinterpret_cast<std::uintptr_t>(info.si_addr);
  return fault < stack_top &&
         fault + kBelowStackPointer >= reinterpret_cast<std::uintptr_t>(stack_pointer);
}

void OnSegmentationFault(int, siginfo_t* info, void* context) {
  const auto& machine = *static_cast<const ucontext_t*>(context);
  // Reported at the routine that was running, whichever of its instructions met the limit: the
  // kernel places the stack at a random offset, so where the limit falls within a frame
  // changes from run to run.
  if (IsStackExhaustion(*info, StackPointer(machine))) {
    RunError(kStackOverflow, RoutineHolding(ProgramCounter(machine)));
  }
  // Any other fault comes again as the instruction runs once more, and ends the run as it would
  // have without this handler.
  ::sigaction(SIGSEGV, &program_fault_action, nullptr);
}

// The handlers run on a stack of their own: an exhausted stack has no room left for them. In
// static storage, which cannot fail to be there, and whose untouched pages cost no memory.
void UseAlternateStack() {
  alignas(16) static char alternate_stack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  ::sigaltstack(&stack, nullptr);
}

void Handle(int signal, void (*handler)(int, siginfo_t*, void*), struct sigaction* previous) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  action.sa_sigaction = handler;
  ::sigaction(signal, &action, previous);
}

}  // namespace

void PrepareSignals(const void* top) {
  stack_top = reinterpret_cast<std::uintptr_t>(top);
  UseAlternateStack();
  Handle(SIGINT, OnKeyboardBreak, nullptr);
  Handle(SIGFPE, OnFloatingPointTrap, nullptr);
  Handle(SIGSEGV, OnSegmentationFault, &program_fault_action);
  // A judging system that stops reading the console must not end the run before its verdict,
  // and a file-size limit makes a write fail like any other rather than end the run unreported.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

void PrepareProcess(int argc, char** argv, const void* top) {
  KeepCommandLine(argc, argv);
  PrepareFloatingPoint();
  PrepareSignals(top);
}

void Exit(std::uint8_t status) {
  ::_exit(status);
}

// Formatted by hand: it may run inside a signal handler, where no stdio function is safe.
void RunError(std::uint8_t code, const void* address) {
  const std::uint32_t offset = LocationOf(address);
  char line[] = "Runtime error NNN at XXXX:XXXX.\r\n";
  PutDigits(line + 14, 3, code, 10);
  PutDigits(line + 21, 4, offset >> 16, 16);
  PutDigits(line + 26, 4, offset & 0xFFFF, 16);
  WriteStandardOutput({line, sizeof line - 1});
  ::_exit(code);
}

}  // namespace kalvrin::platform

namespace kalvrin {

void RunError(RunErrorCode code, const void* place) {
  platform::RunError(code, place);
}

}  // namespace kalvrin

#endif  // kalvrin/platform/runtime.cpp
// --- kalvrin/protocol/common.cpp
#ifndef KALVRIN_INLINED_kalvrin_protocol_common_cpp
#define KALVRIN_INLINED_kalvrin_protocol_common_cpp
// --- kalvrin/protocol/common.h
#ifndef KALVRIN_INLINED_kalvrin_protocol_common_h
#define KALVRIN_INLINED_kalvrin_protocol_common_h
// What the protocols share: the verdict as a judging system is told it, the one line of UTF-8
// that carries it, and the exit status that encodes it.

#include <cstdint>
#include <string_view>





namespace kalvrin::protocol {

// The comment of an accepted answer that extra data follow, whatever comment came with it.
const TString& ExtraData();

// A wrong number of arguments: a checker failure whose comment shows the right command line,
// `arguments`.
[[noreturn]] void WrongCommandLine(const char* arguments);

// Sends the checker's own writes to its standard output and error where `out` and `err` say,
// away from the channels that carry the verdict. Where that cannot be done, the run ends at once
// as a checker failure, reported on the judge's channels as they were given.
void KeepCheckerWritesApart(platform::CheckerWrites out, platform::CheckerWrites err);

// Opens inf, ouf and ans, in that order, on the files that the judging system named.
void OpenStreams(const char* input, const char* output, const char* answer);
// The same with ouf on the process's standard input, called `output_name` in messages.
void OpenStreamsOutputOnStandardInput(const char* input, const TString& output_name,
                                      const char* answer);

// The verdict as it is reported: extra data after an accepted answer is a presentation error
// with its own comment. The texts are not copied: a report may run on the little stack that a
// limit leaves.
struct Outcome {
  TResult res;  // never _Dirt
  const TString& name;
  const TString& comment;
};
// The outcome refers to `msg`, or to texts of the library's own.
Outcome Settle(TResult res, const TString& msg);

// A protocol's exit status for each verdict that an outcome can carry, each given by its name:
// an exit status has no default, so a table that leaves a verdict out does not compile, and Of
// maps every verdict of TResult (a switch that lacks one is refused with -Wswitch).
class ExitStatus {
 public:
  consteval ExitStatus(int status) : status_(InRange(status)) {}  // NOLINT
  constexpr std::uint8_t status() const { return status_; }

 private:
  static consteval std::uint8_t InRange(int status) {
    if (status < 0 || status > 255) throw "an exit status is a number from 0 to 255";
    return static_cast<std::uint8_t>(status);
  }
  std::uint8_t status_;
};
struct ExitStatuses {
  ExitStatus accepted, partly_correct, wrong_answer, presentation_error, failure;

  constexpr std::uint8_t Of(TResult res) const {
    switch (res) {
      case _OK:
        return accepted.status();
      case _PC:
        return partly_correct.status();
      case _WA:
        return wrong_answer.status();
      case _PE:
      case _Dirt:
        return presentation_error.status();
      case _Fail:
        break;
    }
    return failure.status();
  }
};

// Whether a judging system takes the character `c` in a message.
using CharacterFilter = kalvrin::CharacterFilter;
bool AnyCharacter(char32_t c);

// The comment without the spaces that begin it.
std::string_view CommentOf(const Outcome& outcome);

// The verdict's name and its comment, joined by one space, as one line of UTF-8 ended by "\n".
// A control character, a byte that is not UTF-8 and a character that `accepted` refuses appear
// as the escapes \xNN of their bytes, so that the line is always one line of valid UTF-8 that
// the judge takes. The text lives until the next call, of this or of ShownText.
std::string_view MessageLine(const Outcome& outcome, CharacterFilter accepted = AnyCharacter);
// UTF-8 text shown the same way, with a line end after it when `line_end` is set.
std::string_view ShownText(std::string_view utf8, CharacterFilter accepted, bool line_end);

// The report of a judging system that reads the verdict from the exit status alone and shows the
// message line that the checker writes to its standard output.
[[noreturn]] void ReportOnStandardOutput(TResult res, const TString& msg,
                                         const ExitStatuses& statuses);

}  // namespace kalvrin::protocol

#endif  // kalvrin/protocol/common.h

// --- kalvrin/open.h
#ifndef KALVRIN_INLINED_kalvrin_open_h
#define KALVRIN_INLINED_kalvrin_open_h
// How a start-up opens the three streams: by the whole path that the judging system gave,
// whatever its length, or on the standard input.



namespace kalvrin {

// Opens `stream` in role `mode` on the file `path`; messages call it `name`. Ends the run when
// an output cannot be opened; an input or answer that cannot be opened is an empty stream.
void OpenStream(InStream& stream, const char* path, const TString& name, TMode mode);
// The same, with the path as its name, cut to 255 bytes.
void OpenStream(InStream& stream, const char* path, TMode mode);
// Opens `stream` on the process's standard input, called `name` in messages.
void OpenStandardInput(InStream& stream, const TString& name, TMode mode);

}  // namespace kalvrin

#endif  // kalvrin/open.h


namespace kalvrin::protocol {
void WrongCommandLine(const char* arguments) {
  TString text = Say({"Программа должна запускаться с параметрами: ",
                      "The checker must be run with the arguments: "});
  QUIT(_Fail, text.Append(arguments));
}

namespace {

[[gnu::noinline]] TString WritesNotKeptApart(int failure) {
  TString text = Say({"Невозможно отделить вывод программы проверки от вердикта (",
                      "Cannot keep the checker's own output apart from the verdict ("});
  text += ErrorText(failure);
  text.Append(")");
  return text;
}

// Opens the three streams in their order, ouf as `open_output` says; each is unopened until its
// own opening has run.
template <typename OpenOutput>
void OpenInOrder(const char* input, OpenOutput open_output, const char* answer) {
  inf.opened = ouf.opened = ans.opened = false;
  OpenStream(inf, input, _Input);
  open_output(ouf);
  OpenStream(ans, answer, _Answer);
}

}  // namespace

void KeepCheckerWritesApart(platform::CheckerWrites out, platform::CheckerWrites err) {
  const int failure = platform::RouteCheckerWrites(out, err);
  if (failure != 0) QUIT(_Fail, WritesNotKeptApart(failure));
}

void OpenStreams(const char* input, const char* output, const char* answer) {
  OpenInOrder(
      input, [output](InStream& stream) { OpenStream(stream, output, _Output); }, answer);
}

void OpenStreamsOutputOnStandardInput(const char* input, const TString& output_name,
                                      const char* answer) {
  OpenInOrder(
      input, [&output_name](InStream& stream) { OpenStandardInput(stream, output_name, _Output); },
      answer);
}

const TString& ExtraData() {
  static constexpr TString kRussian = "Лишняя информация в выходном файле";
  static constexpr TString kEnglish = "Extra data in the output file";
  return English() ? kEnglish : kRussian;
}

Outcome Settle(TResult res, const TString& msg) {
  struct Names {
    TString accepted, partly_correct, wrong_answer, presentation_error, failure;
  };
  static constexpr Names kRussian{"ok", "PC Частично-верный ответ", "WA Неверный ответ",
                                  "PE Неверный формат вывода", "Облом"};
  static constexpr Names kEnglish{"ok", "PC Partly correct", "WA Wrong answer",
                                  "PE Presentation error", "FAIL Check failed"};
  const Names& names = English() ? kEnglish : kRussian;
  switch (res) {
    case _OK:
      return {res, names.accepted, msg};
    case _PC:
      return {res, names.partly_correct, msg};
    case _WA:
      return {res, names.wrong_answer, msg};
    case _PE:
      return {res, names.presentation_error, msg};
    case _Dirt:
      return {_PE, names.presentation_error, ExtraData()};
    case _Fail:
    default:
      return {_Fail, names.failure, msg};
  }
}

bool AnyCharacter(char32_t) {
  return true;
}

std::string_view CommentOf(const Outcome& outcome) {
  std::string_view comment = outcome.comment.view();
  while (comment.starts_with(' ')) comment.remove_prefix(1);
  return comment;
}

namespace {

// Room for a name, a space and a text, every byte of which may become an escape of four, and a
// line end.
char shown[4 * (2 * TString::kCapacity + 1) + 1];

std::size_t AppendAllShown(std::string_view utf8, CharacterFilter accepted, std::size_t size) {
  for (std::size_t at = 0; at < utf8.size();) size += AppendShown(utf8, at, accepted, shown + size);
  return size;
}

}  // namespace

std::string_view ShownText(std::string_view utf8, CharacterFilter accepted, bool line_end) {
  std::size_t size = AppendAllShown(utf8, accepted, 0);
  if (line_end) shown[size++] = '\n';
  return {shown, size};
}

// The verdict's name and the comment, one space between them: the comment's own leading spaces
// are the native report's, which puts a space before every comment.
std::string_view MessageLine(const Outcome& outcome, CharacterFilter accepted) {
  std::size_t size = AppendAllShown(outcome.name.view(), accepted, 0);
  if (const std::string_view comment = CommentOf(outcome); !comment.empty()) {
    shown[size++] = ' ';
    size = AppendAllShown(comment, accepted, size);
  }
  shown[size++] = '\n';
  return {shown, size};
}

void ReportOnStandardOutput(TResult res, const TString& msg, const ExitStatuses& statuses) {
  const Outcome outcome = Settle(res, msg);
  platform::WriteStandardOutput(MessageLine(outcome));
  platform::Exit(statuses.Of(outcome.res));
}

}  // namespace kalvrin::protocol

#endif  // kalvrin/protocol/common.cpp
// --- kalvrin/protocol/quit.cpp
#ifndef KALVRIN_INLINED_kalvrin_protocol_quit_cpp
#define KALVRIN_INLINED_kalvrin_protocol_quit_cpp
// QUIT, the one way in which a run that has reached a verdict ends, and QuitScore, which ends it
// with a score. What every protocol shares happens here: an accepted or scored answer is refused
// when the output holds more than blanks, an unknown verdict or a fraction that is no score is
// the checker's failure. The protocol then tells the judging system.
#include <optional>








void QUIT(TResult res, const TString& msg) {
  if (res == _OK) {
    ouf.skip(Blanks);
    if (!ouf.eof()) QUIT(_Dirt, kalvrin::protocol::ExtraData());
  }
  if (res > _Dirt) {
    // Constants, so that this frame, which every report passes, holds no text of its own.
    static constexpr TString kUnknownRussian = "Неизвестный код ???";
    static constexpr TString kUnknownEnglish = "Unknown verdict ???";
    QUIT(_Fail, kalvrin::English() ? kUnknownEnglish : kUnknownRussian);
  }
  // What the checker printed itself comes before the verdict, wherever it goes.
  kalvrin::platform::FlushCheckerWrites();
  kalvrin::protocol::Report(res, msg);
}

void QuitScore(REAL fraction, const TString& msg) {
  const std::optional<kalvrin::protocol::Score> score = kalvrin::protocol::Score::Of(fraction);
  if (!score) QUIT(_Fail, kalvrin::protocol::NoScore(fraction));
  // A score is earned by an answer, and data after it refuse the answer as they refuse an
  // accepted one.
  if (!score->nothing()) {
    ouf.skip(Blanks);
    if (!ouf.eof()) QUIT(_Dirt, kalvrin::protocol::ExtraData());
  }
  kalvrin::platform::FlushCheckerWrites();
  kalvrin::protocol::ReportScore(*score, msg);
}

#endif  // kalvrin/protocol/quit.cpp
// --- kalvrin/protocol/score.cpp
#ifndef KALVRIN_INLINED_kalvrin_protocol_score_cpp
#define KALVRIN_INLINED_kalvrin_protocol_score_cpp


#include <cstdint>
#include <optional>
#include <string>
#include <string_view>





namespace kalvrin::protocol {
namespace {

using ScoreProduct = extended::U128;

// A significand's lowest bit is worth 2 to the biased exponent less this.
constexpr int kExponentOfOne = extended::kBias + 63;

// The digits of `value` with `decimals` of them after the point, trailing zeros of the fraction
// and a point left without digits dropped.
std::string DecimalText(ScoreProduct value, std::uint32_t decimals) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace

std::optional<Score> Score::Of(REAL fraction) {
  const std::uint16_t exponent = fraction.biased_exponent();
  const std::uint64_t significand = fraction.significand();
  if (exponent == extended::kNotFinite) return std::nullopt;
  if (significand == 0) return Nothing();
  if (fraction.negative()) return std::nullopt;
  // The value is significand / 2^shift; a subnormal one has the exponent of the smallest normal.
  const int shift = kExponentOfOne - (exponent == 0 ? 1 : exponent);
  if (shift < 64 && (shift < 0 || significand > std::uint64_t{1} << shift)) return std::nullopt;
  if (shift < 64 && significand == std::uint64_t{1} << shift) return Whole();
  if (shift >= 128) return Score(1);
  const ScoreProduct scaled = ScoreProduct{significand} * kWhole;
  std::uint64_t billionths = static_cast<std::uint64_t>(scaled >> shift);
  const ScoreProduct rest = scaled & ((ScoreProduct{1} << shift) - 1);
  const ScoreProduct half = ScoreProduct{1} << (shift - 1);
  if (rest > half || (rest == half && (billionths & 1) != 0)) ++billionths;
  if (billionths == 0) return Score(1);
  if (billionths >= kWhole) return Score(kWhole - 1);
  return Score(static_cast<std::uint32_t>(billionths));
}

std::string Score::FractionText() const {
  return DecimalText(billionths_, 9);
}

std::optional<Decimal> PositiveDecimalOf(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto digits_only = [](std::string_view s) {
    for (const char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  if (whole.empty() || whole.size() > 9 || part.size() > 9 || !digits_only(whole) ||
      !digits_only(part) || (point != std::string_view::npos && part.empty())) {
    return std::nullopt;
  }
  Decimal decimal{.units = 0, .decimals = static_cast<std::uint32_t>(part.size())};
  for (const char c : whole) decimal.units = decimal.units * 10 + static_cast<unsigned>(c - '0');
  for (const char c : part) decimal.units = decimal.units * 10 + static_cast<unsigned>(c - '0');
  if (decimal.units == 0) return std::nullopt;
  return decimal;
}

std::string PointsText(const Score& score, const Decimal& maximum) {
  return DecimalText(ScoreProduct{score.billionths()} * maximum.units, maximum.decimals + 9);
}

std::uint32_t FlooredPoints(const Score& score, std::uint32_t maximum) {
  return static_cast<std::uint32_t>(std::uint64_t{score.billionths()} * maximum / Score::kWhole);
}

TString NoScore(REAL fraction) {
  if (fraction.biased_exponent() == extended::kNotFinite) {
    return Say({"Оценка не является конечным числом: ожидалась доля от 0 до 1",
                "The score is no finite number: expected a fraction from 0 to 1"});
  }
  // Enough digits to tell a value just above 1 from 1 itself.
  std::string text(RealText(fraction, 24).view());
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return Format(Say({"Оценка {} вне промежутка от 0 до 1", "The score {} is outside 0 to 1"}),
                text);
}

}  // namespace kalvrin::protocol

#endif  // kalvrin/protocol/score.cpp
// --- kalvrin/readers.cpp
#ifndef KALVRIN_INLINED_kalvrin_readers_cpp
#define KALVRIN_INLINED_kalvrin_readers_cpp
// Tokens and the numbers they hold. A token is a run of characters that are neither blanks nor
// the end of the data; a reader either returns a well-formed value or ends the run.


#include <cstddef>
#include <cstdint>
#include <string_view>





namespace kalvrin::readers {
namespace {

// Each reader's value: in the native report's refusal " Вместо "T" ожидалось ..." (Instead of
// "T" expected ...), and in the others' "expected ..., found "T"".
constexpr Phrase kNativeLongint = {"дл. целое", "a long integer"};
constexpr Phrase kNativeReal = {"вещественное", "a real number"};
constexpr Phrase kNativeInt64 = {"64-битное целое", "a 64-bit integer"};
constexpr Phrase kNativeDecimal = {"десятичное целое", "a decimal integer"};
constexpr Phrase kNativeInteger = {"целое", "an integer"};
constexpr Phrase kALongint = {"ожидалось 32-битное целое", "a 32-bit integer"};
constexpr Phrase kARealNumber = {"ожидалось вещественное число", "a real number"};
constexpr Phrase kACharacter = {"ожидался символ", "a character"};

constexpr Phrase kTooBigForInteger = {" Слишком большое число (ожидалось целое)",
                                      " Too large a number (an integer expected)"};

// Appends " от 1 до 6" (from 1 to 6) where the reader has a range.
void AppendRange(TString& text, const Wanted& wanted) {
  if (wanted.range == Wanted::Range::kNone) return;
  text.Append(Say({" от ", " from "}));
  if (wanted.range == Wanted::Range::kIntegers) {
    text.AppendInteger(wanted.low);
  } else {
    text += ShortestRealText(*wanted.real_low);
  }
  text.Append(Say({" до ", " to "}));
  if (wanted.range == Wanted::Range::kIntegers) {
    text.AppendInteger(wanted.high);
  } else {
    text += ShortestRealText(*wanted.real_high);
  }
}

// Where the stream is, as a refusal ends: the stream, with the file's name for the input and the
// answer, the line and the column.
void AppendWhere(TString& text, const InStream& stream, SequentialFile::Location at) {
  switch (stream.mode) {
    case _Input:
      text.Append(Say({"входной файл ", "input file "})) += stream.name;
      break;
    case _Answer:
      text.Append(Say({"файл ответа ", "answer file "})) += stream.name;
      break;
    default:
      text.Append(Say({"вывод", "output"}));
      break;
  }
  text.Append(Say({", строка ", ", line "})).AppendInteger(static_cast<std::int64_t>(at.line));
  text.Append(Say({", столбец ", ", column "})).AppendInteger(static_cast<std::int64_t>(at.column));
}

enum class Found : std::uint8_t { kToken, kEnd, kTooLong, kLineTooLong };

// In the native report a message holds 255 characters: a refused token is quoted up to here, so
// that the location after it is kept.
constexpr std::size_t kNativeQuotedBytes = 40;

// Whether the refusal is in the native report's own form, which the native protocol has always
// had: the readers that it never had say where in it too.
bool InNativeForm(const Wanted& wanted) {
  return !text_form.utf8 && wanted.native != nullptr;
}

// "k: expected an integer from 1 to 6, found "0" (output, line 2, column 3)": the reason first,
// so that a judge that shows only the start of a message shows it.
[[gnu::noinline]] TString Located(const InStream& stream, const Wanted& wanted, Found found,
                                  std::string_view token, SequentialFile::Location at,
                                  std::size_t limit) {
  TString text;
  // The native report joins a reader's message to others, so it begins with a space there.
  if (!text_form.utf8) text += ' ';
  if (wanted.name != nullptr) text.Append(wanted.name);
  if (wanted.index >= 0) text.Append("[").AppendInteger(wanted.index).Append("]");
  if (wanted.name != nullptr || wanted.index >= 0) text.Append(": ");
  text.Append(Say({"", "expected "})).Append(Say(*wanted.what));
  AppendRange(text, wanted);
  switch (found) {
    case Found::kToken:
      text.Append(Say({", найдено \"", ", found \""}));
      if (!text_form.utf8 && token.size() > kNativeQuotedBytes) {
        text.AppendBytes(token.substr(0, kNativeQuotedBytes)).Append("...");
      } else {
        text.AppendBytes(token);
      }
      text.Append("\"");
      break;
    case Found::kEnd:
      text.Append(Say({", найден конец файла", ", found the end of the file"}));
      break;
    case Found::kTooLong:
      text.Append(Say({", найдено слово длиннее ", ", found a word longer than "}))
          .AppendInteger(static_cast<std::int64_t>(limit));
      text.Append(Say({" байт", " bytes"}));
      break;
    case Found::kLineTooLong:
      text.Append(Say({", найдена строка длиннее ", ", found a line longer than "}))
          .AppendInteger(static_cast<std::int64_t>(limit));
      text.Append(Say({" байт", " bytes"}));
      break;
  }
  text.Append(" (");
  AppendWhere(text, stream, at);
  text.Append(")");
  return text;
}

[[noreturn]] void RefuseLocated(InStream& stream, const Wanted& wanted, Found found,
                                std::string_view token, SequentialFile::Location at,
                                std::size_t limit = TString::kMaxLength) {
  // The stream's own QUIT would add the file's name, which the location already holds.
  ::QUIT(stream.mode == _Output ? _PE : _Fail, Located(stream, wanted, found, token, at, limit));
}

// The native report's refusal: the token quoted, then what was expected. Joined in a function
// of its own, so that the pieces are off the stack before the report runs.
[[gnu::noinline]] TString NativeRefusal(std::string_view token, const Phrase& expected,
                                        const Wanted* range = nullptr) {
  TString text;
  text.Append(Say({" Вместо \"", " Instead of \""})).AppendBytes(token);
  text.Append(Say({"\" ожидалось ", "\" expected "})).Append(Say(expected));
  if (range != nullptr) AppendRange(text, *range);
  return text;
}

std::int64_t DecimalOf(InStream& stream, std::string_view token, const Wanted& wanted) {
  std::int64_t value;
  std::int16_t code;
  ParseDecimal(token, value, code);
  if (code != 0) RefuseToken(stream, wanted, token);
  return value;
}

REAL RealOf(InStream& stream, std::string_view token, const Wanted& wanted) {
  REAL value;
  std::int16_t code;
  ParseReal(token, value, code);
  if (code != 0) RefuseToken(stream, wanted, token);
  return value;
}

}  // namespace

void RefuseEnd(InStream& stream, const Wanted& wanted) {
  if (InNativeForm(wanted)) stream.QUIT(_PE, Say(kUnexpectedEnd));
  RefuseLocated(stream, wanted, Found::kEnd, {}, stream.f.LocationOfNext());
}

void RefuseTooLong(InStream& stream, const Wanted& wanted, std::string_view token) {
  if (InNativeForm(wanted)) stream.QUIT(_PE, Say(kTooLong));
  RefuseLocated(stream, wanted, Found::kTooLong, {}, stream.f.LocationOf(token.data()));
}

void RefuseToken(InStream& stream, const Wanted& wanted, std::string_view token) {
  if (InNativeForm(wanted)) stream.QUIT(_PE, NativeRefusal(token, *wanted.native));
  RefuseLocated(stream, wanted, Found::kToken, token, stream.f.LocationOf(token.data()));
}

void RefuseLongerThan(InStream& stream, const Wanted& wanted, std::size_t limit,
                      const char* beyond) {
  RefuseLocated(stream, wanted, Found::kTooLong, {}, stream.f.LocationOf(beyond), limit);
}

void RefuseLineLongerThan(InStream& stream, const Wanted& wanted, std::size_t limit,
                          SequentialFile::Location at) {
  RefuseLocated(stream, wanted, Found::kLineTooLong, {}, at, limit);
}

// A value outside the reader's range: in the native report "целое от 1 до 6" (an integer from 1
// to 6) or "вещественное от ..." (a real number from ...).
void RefuseOutOfRange(InStream& stream, const Wanted& wanted, std::string_view token) {
  if (InNativeForm(wanted)) {
    const Phrase& kind = wanted.range == Wanted::Range::kReals ? kNativeReal : kNativeInteger;
    stream.QUIT(_PE, NativeRefusal(token, kind, &wanted));
  }
  RefuseLocated(stream, wanted, Found::kToken, token, stream.f.LocationOf(token.data()));
}

}  // namespace kalvrin::readers

using kalvrin::readers::Wanted;

TString InStream::ReadWord(const CharSet& Before, const CharSet& After) {
  static constexpr kalvrin::Phrase kNone = {"", ""};
  return TString::FromBytes(kalvrin::readers::TakeWord(*this, Before, After, [] {
    return Wanted{&kNone, &kalvrin::readers::kAWord};
  }));
}

// The reader of long lists of numbers: its token is taken inline, without a call.
std::int32_t InStream::ReadLongint() {
  return ReadLongint(nullptr);
}

std::int32_t InStream::ReadLongint(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeLongint, &kALongint, name}; };
  const std::string_view token = TakeToken(*this, want);
  std::int32_t value;
  if (kalvrin::ParseShortLongint(token, value)) return value;
  std::int16_t code;
  kalvrin::ParseLongint(token, value, code);
  if (code != 0) RefuseToken(*this, want(), token);
  return value;
}

std::int16_t InStream::ReadInteger() {
  return ReadInteger(nullptr);
}

// The token is a long integer first, as in ReadLongint, and then one within 16 bits.
std::int16_t InStream::ReadInteger(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] {
    return Wanted{&kNativeLongint, &kAnInteger, name, Wanted::Range::kIntegers, -32768, 32767};
  };
  const std::string_view token = TakeToken(*this, want);
  std::int32_t value;
  if (!kalvrin::ParseShortLongint(token, value)) {
    std::int16_t code;
    kalvrin::ParseLongint(token, value, code);
    if (code != 0) RefuseToken(*this, want(), token);
  }
  if (value < -32768 || value > 32767) {
    if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kTooBigForInteger));
    RefuseToken(*this, want(), token);
  }
  return static_cast<std::int16_t>(value);
}

REAL InStream::ReadReal() {
  return ReadReal(nullptr);
}

REAL InStream::ReadReal(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeReal, &kARealNumber, name}; };
  return RealOf(*this, TakeToken(*this, want), want());
}

bool InStream::OnlyBlanksLeft() {
  skip(Blanks);
  return eof();
}

TString InStream::ReadRestOfLine() {
  using namespace kalvrin::readers;
  static constexpr kalvrin::Phrase kNone = {"", ""};
  const Wanted wanted{&kNone, &kALine};
  if (cur == EofChar) RefuseEnd(*this, wanted);
  char line[TString::kMaxLength];
  std::size_t count = 0;
  while (cur != '\n' && cur != EofChar) {
    const char c = cur;
    NextChar();
    // A carriage return is known to end the line only once the character after it is seen.
    if (c == '\r' && (cur == '\n' || cur == EofChar)) break;
    if (count == TString::kMaxLength) {
      if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kTooLong));
      // The character that does not fit stands just before the current one.
      auto at = cur == EofChar ? f.LocationOfNext() : f.LocationOfLast();
      --at.column;
      RefuseLocated(*this, wanted, Found::kTooLong, {}, at);
    }
    line[count++] = c;
  }
  if (cur == '\n') NextChar();
  return TString::FromBytes({line, count});
}

char InStream::ReadCharacter() {
  using namespace kalvrin::readers;
  static constexpr kalvrin::Phrase kNone = {"", ""};
  if (cur == EofChar) RefuseEnd(*this, Wanted{&kNone, &kACharacter});
  const char c = cur;
  NextChar();
  return c;
}

std::int64_t InStream::ReadInt64(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeInt64, &kNativeInt64, name}; };
  const std::string_view token = TakeToken(*this, want);
  std::int64_t value;
  std::int16_t code;
  kalvrin::ParseInt64(token, value, code);
  if (code != 0) RefuseToken(*this, want(), token);
  return value;
}

std::int64_t InStream::ReadDecimal(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{&kNativeDecimal, &kNativeDecimal, name}; };
  return DecimalOf(*this, TakeToken(*this, want), want());
}

std::int64_t InStream::ReadDecimal(std::int64_t low, std::int64_t high, const char* name) {
  using namespace kalvrin::readers;
  const auto want = [&] {
    return Wanted{&kNativeDecimal, &kAnInteger, name, Wanted::Range::kIntegers, low, high};
  };
  const std::string_view token = TakeToken(*this, want);
  const std::int64_t value = DecimalOf(*this, token, want());
  if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
  return value;
}

REAL InStream::ReadReal(REAL low, REAL high, const char* name) {
  using namespace kalvrin::readers;
  const auto want = [&] {
    return Wanted{&kNativeReal, &kARealNumber, name, Wanted::Range::kReals, 0, 0, &low, &high};
  };
  const std::string_view token = TakeToken(*this, want);
  const REAL value = RealOf(*this, token, want());
  if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
  return value;
}

REAL InStream::ReadPlainReal(const char* name) {
  using namespace kalvrin::readers;
  const auto want = [name] { return Wanted{nullptr, &kARealNumber, name}; };
  const std::string_view token = TakeToken(*this, want);
  REAL value;
  if (!kalvrin::ParsePlainReal(token, value)) RefuseToken(*this, want(), token);
  return value;
}

REAL InStream::ReadPlainReal(REAL low, REAL high, const char* name) {
  using namespace kalvrin::readers;
  const auto want = [&] {
    return Wanted{nullptr, &kARealNumber, name, Wanted::Range::kReals, 0, 0, &low, &high};
  };
  const std::string_view token = TakeToken(*this, want);
  REAL value;
  if (!kalvrin::ParsePlainReal(token, value)) RefuseToken(*this, want(), token);
  if (value < low || value > high) RefuseOutOfRange(*this, want(), token);
  return value;
}

bool InStream::AtLineEnd() {
  static constexpr CharSet kSpaces{' ', '\t'};
  skip(kSpaces);
  if (cur == '\r') return f.AtEnd() || f.Peek() == '\n';
  return cur == '\n' || cur == EofChar;
}

#endif  // kalvrin/readers.cpp
// --- kalvrin/real/soft.cpp
#ifndef KALVRIN_INLINED_kalvrin_real_soft_cpp
#define KALVRIN_INLINED_kalvrin_real_soft_cpp
// The arithmetic of the software REAL. Each operation computes its exact result, or enough of
// it: the significand with the bits below its last place, and a sticky bit for whatever lies
// further down. The format's RoundAndPack then rounds it once, so that subnormal results,
// overflow and ties are decided in one place for every operation.
// --- kalvrin/real/soft.h
#ifndef KALVRIN_INLINED_kalvrin_real_soft_h
#define KALVRIN_INLINED_kalvrin_real_soft_h
// REAL computed in software: the x87 80-bit extended format bit for bit on any processor, with
// exactly the operations of the hardware REAL, so that a checker which builds here builds there.
//
// Each operation is rounded by itself to nearest, ties to even, to the 64-bit significand, with
// gradual underflow, as the x87 unit does with precision control at 64 bits. No processor traps
// here: each operation tests its own outcome, and an overflow, a division by zero or an invalid
// operation ends the run with the run-time error at the operation's place in the caller's code.
//
// The arithmetic itself (namespace soft) returns a result together with the exception that it
// raises, so that it can be tested without ending the run; only the operators of SoftReal turn
// an exception into a run-time error.

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>



namespace kalvrin {
namespace soft {

using extended::Fields;
using extended::Result;

// The operations, correctly rounded. Operands are the fields of finite values in the form the
// x87 unit gives them (a normal value has its integer bit set, a subnormal one has not). An
// exception comes back with the value the x87 unit gives when it is masked; no REAL ever holds
// such a value, since the operators end the run instead.
Result Add(Fields a, Fields b);
Result Subtract(Fields a, Fields b);
Result Multiply(Fields a, Fields b);
Result Divide(Fields a, Fields b);
Result SquareRoot(Fields a);

constexpr Fields FieldsOfMagnitude(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return {};
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, static_cast<std::uint16_t>(extended::kBias + 63 - shift), negative};
}

// Exact: every integer of up to 64 bits fits the significand.
template <std::integral I>
constexpr Fields FieldsOfInteger(I value) {
  if constexpr (std::is_signed_v<I>) {
    const auto bits = static_cast<std::uint64_t>(value);  // two's complement
    return value < 0 ? FieldsOfMagnitude(true, 0 - bits) : FieldsOfMagnitude(false, bits);
  } else {
    return FieldsOfMagnitude(false, value);
  }
}

// 2^n for 0 <= n <= 8192, exactly.
consteval long double PowerOfTwo(int n) {
  long double power = 1, factor = 2;
  for (;;) {
    if ((n & 1) != 0) power *= factor;
    n >>= 1;
    if (n == 0) return power;
    factor *= factor;
  }
}

// Brings a positive finite `m` into [1, 2) by exact steps of powers of two, and returns the
// binary exponent that was taken out. Each step stays within the normal range, so none rounds.
consteval int TakeBinaryExponent(long double& m) {
  int exponent = 0;
  for (int step = 8192; step >= 1; step /= 2) {
    const long double power = PowerOfTwo(step);
    for (; m >= power; exponent += step) m /= power;
    for (; m < 1; exponent -= step) m *= power;
  }
  return exponent;
}

// The REAL of a floating-point constant of the source. Where long double is the x87 format
// itself (x86) it is taken exactly; where it is wider (binary128 on AArch64) it is rounded to
// nearest. That second rounding of a decimal literal agrees with rounding the decimal value
// itself, unless the wide value lies exactly halfway between two REALs: the literal's own side
// of the midpoint is lost then, so such a constant is refused at compile time.
consteval Fields FieldsOfConstant(long double constant) {
  static_assert(std::numeric_limits<long double>::digits <= 128,
                "the bits below a REAL's last place must fit one 64-bit word");
  constexpr long double kMax = std::numeric_limits<long double>::max();
  if (!(constant >= -kMax && constant <= kMax)) throw "a REAL constant must be a finite number";
  if (constant == 0) {
    return {0, 0, std::bit_cast<std::uint64_t>(static_cast<double>(constant)) >> 63 != 0};
  }
  const bool negative = constant < 0;
  long double m = negative ? -constant : constant;
  const int exponent = TakeBinaryExponent(m);
  m *= PowerOfTwo(63);
  const auto significand = static_cast<std::uint64_t>(m);
  const auto extra =
      static_cast<std::uint64_t>((m - static_cast<long double>(significand)) * PowerOfTwo(64));
  const extended::Unpacked aligned =
      extended::AlignToGrid({negative, exponent + extended::kBias, significand, extra});
  if (aligned.extra == extended::kHalf) {
    throw "this constant lies halfway between two REALs here: write it with more digits or in "
          "hexadecimal";
  }
  const Result rounded = extended::RoundAligned(aligned);
  if (rounded.exception != extended::Exception::kNone) {
    throw "this constant exceeds the largest REAL";
  }
  return rounded.value;
}

}  // namespace soft

class SoftReal {
 public:
  constexpr SoftReal() = default;
  template <std::integral I>
  constexpr SoftReal(I value) : fields_(soft::FieldsOfInteger(value)) {}  // NOLINT
  // Constants written in the source, such as 0.5 or 1e-5L; a variable of a floating-point type
  // does not convert, since another platform would round it differently.
  consteval SoftReal(double constant) : fields_(soft::FieldsOfConstant(constant)) {}       // NOLINT
  consteval SoftReal(long double constant) : fields_(soft::FieldsOfConstant(constant)) {}  // NOLINT

  // The value of the given fields: the sign, the biased exponent (0 for zero and subnormal
  // values) and the significand with its explicit integer bit.
  static SoftReal FromBits(bool negative, std::uint16_t biased_exponent,
                           std::uint64_t significand) {
    return SoftReal(extended::Fields{
        .significand = significand, .biased_exponent = biased_exponent, .negative = negative});
  }
  bool negative() const { return fields_.negative; }
  std::uint16_t biased_exponent() const { return fields_.biased_exponent; }
  std::uint64_t significand() const { return fields_.significand; }

  [[gnu::always_inline]] friend SoftReal operator+(SoftReal a, SoftReal b) {
    return SoftReal(Sum(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator-(SoftReal a, SoftReal b) {
    return SoftReal(Difference(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator*(SoftReal a, SoftReal b) {
    return SoftReal(Product(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend SoftReal operator/(SoftReal a, SoftReal b) {
    return SoftReal(Quotient(a.fields_, b.fields_));
  }
  [[gnu::always_inline]] friend constexpr SoftReal operator-(SoftReal a) {
    a.fields_.negative = !a.fields_.negative;
    return a;
  }
  [[gnu::always_inline]] SoftReal& operator+=(SoftReal b) { return *this = *this + b; }
  [[gnu::always_inline]] SoftReal& operator-=(SoftReal b) { return *this = *this - b; }
  [[gnu::always_inline]] SoftReal& operator*=(SoftReal b) { return *this = *this * b; }
  [[gnu::always_inline]] SoftReal& operator/=(SoftReal b) { return *this = *this / b; }

  [[gnu::always_inline]] friend constexpr SoftReal fabs(SoftReal a) {
    a.fields_.negative = false;
    return a;
  }
  [[gnu::always_inline]] friend SoftReal sqrt(SoftReal a) { return SoftReal(Root(a.fields_)); }

  // Exact, with +0 equal to -0.
  friend constexpr bool operator==(SoftReal a, SoftReal b) {
    return a.fields_ == b.fields_ || (a.IsZero() && b.IsZero());
  }
  friend constexpr bool operator!=(SoftReal a, SoftReal b) { return !(a == b); }
  friend constexpr bool operator<(SoftReal a, SoftReal b) { return Less(a, b); }
  friend constexpr bool operator<=(SoftReal a, SoftReal b) { return !Less(b, a); }
  friend constexpr bool operator>(SoftReal a, SoftReal b) { return Less(b, a); }
  friend constexpr bool operator>=(SoftReal a, SoftReal b) { return !Less(a, b); }

 private:
  constexpr explicit SoftReal(extended::Fields fields) : fields_(fields) {}

  // Out of line on purpose, like the checks of CheckedArray: the return address of each is the
  // operation in the caller's code, where a failure is reported.
  [[gnu::noinline]] static extended::Fields Sum(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Difference(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Product(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Quotient(extended::Fields a, extended::Fields b);
  [[gnu::noinline]] static extended::Fields Root(extended::Fields a);

  constexpr bool IsZero() const { return fields_.significand == 0; }
  // The order of magnitudes is that of the exponent and then the significand.
  static constexpr bool MagnitudeBelow(SoftReal a, SoftReal b) {
    const extended::Fields &x = a.fields_, &y = b.fields_;
    if (x.biased_exponent != y.biased_exponent) return x.biased_exponent < y.biased_exponent;
    return x.significand < y.significand;
  }
  static constexpr bool Less(SoftReal a, SoftReal b) {
    if (a.fields_.negative != b.fields_.negative) {
      return a.fields_.negative && !(a.IsZero() && b.IsZero());
    }
    return a.fields_.negative ? MagnitudeBelow(b, a) : MagnitudeBelow(a, b);
  }

  extended::Fields fields_;
};

}  // namespace kalvrin

#endif  // kalvrin/real/soft.h

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>





namespace kalvrin {
namespace soft {
namespace {

using extended::Exception;
using extended::High;
using extended::kBias;
using extended::kHalf;
using extended::Low;
using extended::NormaliseRoundAndPack;
using extended::RoundAndPack;
using extended::ShiftRightJamming;
using extended::U128;
using extended::Unpack;
using extended::Unpacked;
using platform::DivideWide;

bool MagnitudeBelow(const Unpacked& a, const Unpacked& b) {
  return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

Result Zero(bool negative) {
  return {{0, 0, negative}};
}

Result Invalid() {
  return {{std::uint64_t{3} << 62, extended::kNotFinite, true}, Exception::kInvalid};
}

// The exponent of the last bit of an unpacked significand, unbiased.
std::int32_t LastBitExponent(const Unpacked& u) {
  return u.exponent - kBias - 63;
}

// The bits below the last place of a quotient or a root, when what is known of them is whether
// they are zero and whether they exceed half a unit. Neither can be exactly half a unit, and
// rounding asks no more.
std::uint64_t ExtraBits(bool nonzero, bool above_half) {
  if (!nonzero) return 0;
  return above_half ? kHalf | 1 : 1;
}

Result SumWithZero(const Unpacked& a, const Unpacked& b) {
  if (b.significand != 0) return RoundAndPack(b);
  if (a.significand != 0) return RoundAndPack(a);
  return Zero(a.negative && b.negative);  // -0 only from -0 + -0
}

Result Sum(Unpacked a, Unpacked b) {
  if (a.significand == 0 || b.significand == 0) return SumWithZero(a, b);
  if (MagnitudeBelow(a, b)) std::swap(a, b);
  // One bit of headroom above the larger operand and 63 below its last place; of the smaller
  // one, shifted by the gap, whatever falls below those survives as the sticky bit.
  const U128 larger = U128{a.significand} << 63;
  const U128 smaller = ShiftRightJamming(U128{b.significand} << 63, a.exponent - b.exponent);
  const std::int32_t exponent = LastBitExponent(a) - 63;
  if (a.negative == b.negative) {
    return NormaliseRoundAndPack(a.negative, {larger + smaller, exponent});
  }
  if (larger == smaller) return Zero(false);  // x + -x is +0 when rounding to nearest
  return NormaliseRoundAndPack(a.negative, {larger - smaller, exponent});
}

Unpacked Negated(Unpacked u) {
  u.negative = !u.negative;
  return u;
}

// floor(sqrt(n)) for n in [2^126, 2^128). First the root g of the upper 64 bits: from the
// table's 7 bits, two of Newton's steps give 28 and more; the iteration stays above the root
// whatever the start, so a few decrements end it. Then one step of Newton's, written as
// g x 2^32 + (n - g^2 x 2^64) / (2 g x 2^32) so that it divides 64 bits by 32, lands within a
// few units of the root, which a few steps either way end.
std::uint64_t IntegerSquareRoot(U128 n) {
  // For each leading byte b of a 64-bit number from 2^62 up: ceil(sqrt((b + 1) x 2^8)), so that
  // kStarts[b] x 2^24 is at least the root of every number that begins with that byte.
  static constexpr auto kStarts = [] {
    std::array<std::uint16_t, 256> starts{};
    for (std::uint32_t b = 64; b < 256; ++b) {
      std::uint32_t root = 0;
      while (root * root < (b + 1) << 8) ++root;
      starts[b] = static_cast<std::uint16_t>(root);
    }
    return starts;
  }();
  const std::uint64_t top = High(n);
  std::uint64_t g = std::uint64_t{kStarts[top >> 56]} << 24;
  for (int step = 0; step < 2; ++step) g = (g + top / g) / 2;  // below 2^32 from the first on
  while (g * g > top) --g;
  const std::uint64_t rest = (top - g * g) << 31 | Low(n) >> 33;  // (n - g^2 x 2^64) / 2^33
  const U128 estimate = (U128{g} << 32) + rest / g;
  auto root = static_cast<std::uint64_t>(std::min<U128>(estimate, ~std::uint64_t{0}));
  while (U128{root} * root > n) --root;
  while (root != ~std::uint64_t{0} && U128{root + 1} * (root + 1) <= n) ++root;
  return root;
}

}  // namespace

Result Add(Fields a, Fields b) {
  return Sum(Unpack(a), Unpack(b));
}

Result Subtract(Fields a, Fields b) {
  return Sum(Unpack(a), Negated(Unpack(b)));
}

Result Multiply(Fields x, Fields y) {
  const Unpacked a = Unpack(x), b = Unpack(y);
  const bool negative = a.negative != b.negative;
  if (a.significand == 0 || b.significand == 0) return Zero(negative);
  return NormaliseRoundAndPack(
      negative, {U128{a.significand} * b.significand, LastBitExponent(a) + LastBitExponent(b)});
}

Result Divide(Fields x, Fields y) {
  const Unpacked a = Unpack(x), b = Unpack(y);
  const bool negative = a.negative != b.negative;
  if (b.significand == 0) {
    if (a.significand == 0) return Invalid();
    return {extended::Infinity(negative), Exception::kDivisionByZero};
  }
  if (a.significand == 0) return Zero(negative);
  // The quotient of the significands scaled into [2^63, 2^64): its 64 bits, and the remainder
  // for the rest. The rest is never exactly half: a quotient of 64-bit significands that ended
  // in a 65th bit would need a dividend of 65 bits.
  const int shift = a.significand < b.significand ? 64 : 63;
  const U128 dividend = U128{a.significand} << shift;
  const auto [quotient, remainder] = DivideWide(High(dividend), Low(dividend), b.significand);
  return RoundAndPack({negative, a.exponent - b.exponent + kBias + 63 - shift, quotient,
                       ExtraBits(remainder != 0, remainder > b.significand - remainder)});
}

Result SquareRoot(Fields x) {
  const Unpacked a = Unpack(x);
  if (a.significand == 0) return Zero(a.negative);  // sqrt(-0) is -0
  if (a.negative) return Invalid();
  // The radicand scaled into [2^126, 2^128) by a shift that leaves an even exponent to halve.
  const int shift = (a.exponent & 1) != 0 ? 63 : 64;
  const U128 radicand = U128{a.significand} << shift;
  const std::uint64_t root = IntegerSquareRoot(radicand);
  const U128 remainder = radicand - U128{root} * root;
  // The root's fraction exceeds one half exactly when the remainder exceeds the root, since
  // (root + 1/2)^2 = root^2 + root + 1/4.
  return RoundAndPack({false, kBias + 63 + (a.exponent - kBias - 63 - shift) / 2, root,
                       ExtraBits(remainder != 0, remainder > root)});
}

}  // namespace soft

namespace {

RunErrorCode RunErrorFor(extended::Exception exception) {
  switch (exception) {
    case extended::Exception::kDivisionByZero:
      return kDivisionByZero;
    case extended::Exception::kInvalid:
      return kInvalidRealOperation;
    default:
      return kRealOverflow;
  }
}

// The value, or the end of the run at `place` when the operation raised an exception.
extended::Fields ValueOrEnd(const extended::Result& result, const void* place) {
  if (result.exception != extended::Exception::kNone) {
    RunError(RunErrorFor(result.exception), place);
  }
  return result.value;
}

}  // namespace

extended::Fields SoftReal::Sum(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Add(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Difference(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Subtract(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Product(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Multiply(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Quotient(extended::Fields a, extended::Fields b) {
  return ValueOrEnd(soft::Divide(a, b), __builtin_return_address(0));
}
extended::Fields SoftReal::Root(extended::Fields a) {
  return ValueOrEnd(soft::SquareRoot(a), __builtin_return_address(0));
}

}  // namespace kalvrin

#endif  // kalvrin/real/soft.cpp
// --- kalvrin/run_end.cpp
#ifndef KALVRIN_INLINED_kalvrin_run_end_cpp
#define KALVRIN_INLINED_kalvrin_run_end_cpp


#include <cstdlib>
#include <exception>




namespace kalvrin {
namespace {

// Every exit() runs this, main() returning included; QUIT never does, since it ends the process
// by itself.
void EndWithoutVerdict() {
  QUIT(_Fail, Say({"Программа проверки закончилась без QUIT: main() вернула управление или "
                   "вызвала exit()",
                   "The checker ended without QUIT: main() returned or called exit()"}));
}

// The what() of the exception that is leaving main(), when it is a standard exception; nullptr
// for any other, and when std::terminate was called without one.
const char* UncaughtExceptionText() {
  if (!std::current_exception()) return nullptr;
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return nullptr;
  }
}

// Joined in a function of its own, so that the pieces are off the stack before the report runs.
[[gnu::noinline]] TString UncaughtException(const char* what) {
  TString text = Say({"Необработанное исключение", "Uncaught exception"});
  if (what != nullptr) text.Append(": ").Append(what);
  return text;
}

}  // namespace

void EndWithUncaughtException() {
  QUIT(_Fail, UncaughtException(UncaughtExceptionText()));
}

void CatchEndsWithoutVerdict() {
  std::atexit(EndWithoutVerdict);
  std::set_terminate(EndWithUncaughtException);
}

}  // namespace kalvrin

#endif  // kalvrin/run_end.cpp
// --- kalvrin/sequential_file.cpp
#ifndef KALVRIN_INLINED_kalvrin_sequential_file_cpp
#define KALVRIN_INLINED_kalvrin_sequential_file_cpp
// A stream's file, read once through its fixed buffer: what the buffer holds, where the data end,
// and the scans over runs of bytes. The platform opens, reads and closes the file; this file
// decides what the bytes mean.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>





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

#endif  // kalvrin/sequential_file.cpp
// --- kalvrin/stream.cpp
#ifndef KALVRIN_INLINED_kalvrin_stream_cpp
#define KALVRIN_INLINED_kalvrin_stream_cpp
// An input stream's characters: opening, the current character, skipping, and the verdict
// that charges a failure to whoever wrote the file.





namespace kalvrin {
namespace {

// The texts of the stream's failures, each joined in a function of its own, so that the pieces
// are off the stack before the report runs: a report may have only the little stack that a
// limit leaves.
[[gnu::noinline]] TString MissingFile(const TString& name) {
  TString text = Say({" Отсутствует файл ", " Missing file "});
  text += name;
  return text;
}

[[gnu::noinline]] TString Unopenable(const InStream& stream) {
  TString text = Say({" Невозможно открыть файл ", " Cannot open the file "});
  text += stream.name;
  text.Append(" (");
  text += ErrorText(stream.f.error());
  text.Append(")");
  return text;
}

[[gnu::noinline]] TString ReadFailure(const TString& name) {
  TString text = Say({"Ошибка чтения ", "Read error "});
  text += name;
  return text;
}

[[gnu::noinline]] TString WithFileName(const TString& msg, const TString& name) {
  TString text = msg;
  text.Append(" (");
  text += name;
  text.Append(")");
  return text;
}

// The role and the name are stored first, so that a missing output is reported with them. A
// missing input or answer is an empty stream, which fails only when it is looked at; a file that
// the machine did not let the checker open or read fails the checker at once.
void Begin(InStream& stream, const TString& name, TMode mode, SequentialFile::State state) {
  stream.name = name;
  stream.mode = mode;
  switch (state) {
    case SequentialFile::State::kMissing:
      if (mode == _Output) stream.QUIT(_PE, MissingFile(name));
      stream.cur = EofChar;
      break;
    case SequentialFile::State::kUnopenable:
      ::QUIT(_Fail, Unopenable(stream));
    case SequentialFile::State::kReadable:
    case SequentialFile::State::kReadFailed:
      // Not the end of the data, so that NextChar makes the first byte current, or finds the end.
      stream.cur = ' ';
      stream.NextChar();
      break;
  }
  stream.opened = true;
}

}  // namespace

void OpenStream(InStream& stream, const char* path, const TString& name, TMode mode) {
  Begin(stream, name, mode, stream.f.Open(path));
}

void OpenStream(InStream& stream, const char* path, TMode mode) {
  OpenStream(stream, path, TString::FromBytes(path), mode);
}

void OpenStandardInput(InStream& stream, const TString& name, TMode mode) {
  Begin(stream, name, mode, stream.f.OpenStandardInput());
}

}  // namespace kalvrin

void InStream::init(const TString& fname, TMode m) {
  if (m > _Answer) kalvrin::RangeError(__builtin_return_address(0));
  // The name's bytes as the file system knows them.
  char bytes[TString::kMaxLength];
  const std::string_view name_bytes =
      kalvrin::text_form.utf8 ? fname.view() : kalvrin::CodePage866Of(fname, bytes);
  char path[TString::kCapacity + 1];
  name_bytes.copy(path, name_bytes.size());
  path[name_bytes.size()] = '\0';
  kalvrin::OpenStream(*this, path, fname, m);
}

// Named alone, as the missing output is: the message is the checker's, not a reader's.
void InStream::FailMissing() const {
  ::QUIT(_Fail, kalvrin::MissingFile(name));
}

char InStream::EndOfData() {
  if (f.state() == kalvrin::SequentialFile::State::kReadFailed) {
    QUIT(_Fail, kalvrin::ReadFailure(name));
  }
  return EofChar;
}

void InStream::QUIT(TResult res, const TString& msg) {
  if (mode != _Output) ::QUIT(_Fail, kalvrin::WithFileName(msg, name));
  if (res > _Dirt) kalvrin::RangeError(__builtin_return_address(0));
  ::QUIT(res, msg);
}

#endif  // kalvrin/stream.cpp
// --- kalvrin/text.cpp
#ifndef KALVRIN_INLINED_kalvrin_text_cpp
#define KALVRIN_INLINED_kalvrin_text_cpp
// The library's text: bytes from files made text, text made code page 866 for the native report,
// values written as text, and Format.


#include <cstddef>
#include <cstdint>
#include <string_view>






namespace kalvrin {
namespace {

constexpr char32_t kMalformed = 0xFFFFFFFF;  // no character at all

// The character that starts at `i`, which is moved past it. A malformed sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF) gives
// kMalformed and is passed over as far as it looked well-formed.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : -1;
  if (extra < 0) return kMalformed;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k, ++i) {
    if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kMalformed;
    c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return kMalformed;
  return c;
}

// Control characters: C0, DEL and C1. None reaches a judge raw.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool AnyCharacter(char32_t) {
  return true;
}

std::size_t AppendEscape(unsigned char byte, char* out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out[0] = '\\';
  out[1] = 'x';
  out[2] = kDigits[byte >> 4];
  out[3] = kDigits[byte & 15];
  return 4;
}

}  // namespace

std::size_t AppendShown(std::string_view utf8, std::size_t& at, CharacterFilter accepted,
                        char* out) {
  const std::size_t from = at;
  const char32_t c = DecodeUtf8(utf8, at);
  if (c != kMalformed && !IsControl(c) && accepted(c)) {
    for (std::size_t i = from; i < at; ++i) out[i - from] = utf8[i];
    return at - from;
  }
  if (c == kMalformed) at = from + 1;  // each stray byte is escaped by itself
  std::size_t size = 0;
  for (std::size_t i = from; i < at; ++i) {
    size += AppendEscape(static_cast<unsigned char>(utf8[i]), out + size);
  }
  return size;
}

std::string_view CodePage866Of(std::string_view utf8, char (&bytes)[TString::kMaxLength]) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < utf8.size() && size < TString::kMaxLength;) {
    const int byte = cp866::Encode(DecodeUtf8(utf8, i));
    bytes[size++] = byte < 0 ? '?' : static_cast<char>(byte);
  }
  return {bytes, size};
}

void SetTextForm(bool utf8, Language protocol_language) {
  text_form.utf8 = utf8;
  text_form.language = kBuiltLanguage == Language::kDefault ? protocol_language : kBuiltLanguage;
}

TString ErrorText(int error) {
  const char* words = platform::ErrorWords(error, English());
  if (words != nullptr) return words;
  TString text = Say({"ошибка системы ", "system error "});
  text.AppendInteger(error);
  return text;
}

TString ShortestRealText(REAL value) {
  for (std::uint32_t digits = 0;; ++digits) {
    const TString text = RealText(value, digits);
    REAL read;
    std::int16_t code;
    ParseReal(text.view(), read, code);
    const bool same = code == 0 && read.negative() == value.negative() &&
                      read.biased_exponent() == value.biased_exponent() &&
                      read.significand() == value.significand();
    if (same || text.size() == TString::kMaxLength) return text;
  }
}

TString FormatArgument::Text(int digits) const {
  switch (kind_) {
    case Kind::kSigned:
      return IntegerText(static_cast<std::int64_t>(integer_));
    case Kind::kUnsigned:
      if (integer_ > static_cast<std::uint64_t>(INT64_MAX)) {
        TString text = IntegerText(static_cast<std::int64_t>(integer_ / 10));
        text += static_cast<char>('0' + integer_ % 10);
        return text;
      }
      return IntegerText(static_cast<std::int64_t>(integer_));
    case Kind::kCharacter: {
      const char c = static_cast<char>(integer_);
      return TString::FromBytes({&c, 1});
    }
    case Kind::kBoolean:
      return integer_ != 0 ? "true" : "false";
    case Kind::kReal:
      return digits < 0 ? ShortestRealText(*real_)
                        : RealText(*real_, static_cast<std::uint32_t>(digits));
    case Kind::kText:
      return *text_;
    case Kind::kUtf8:
      break;
  }
  return TString::FromUtf8(utf8_);
}

TString FormatList(std::string_view pattern, const FormatArgument* arguments, std::size_t count) {
  TString text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i);
      const std::string_view placeholder = close == std::string_view::npos
                                               ? std::string_view()
                                               : pattern.substr(i + 1, close - i - 1);
      int digits = -1;
      bool valid = close != std::string_view::npos;
      if (valid && !placeholder.empty()) {
        valid =
            placeholder.size() > 2 && placeholder.substr(0, 2) == ":." && placeholder.size() <= 6;
        digits = 0;
        for (std::size_t k = 2; valid && k < placeholder.size(); ++k) {
          valid = placeholder[k] >= '0' && placeholder[k] <= '9';
          digits = digits * 10 + (placeholder[k] - '0');
        }
      }
      if (valid && next < count) {
        text += arguments[next++].Text(digits);
        i = close;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace kalvrin

TString TString::FromBytes(std::string_view bytes) {
  TString text;
  text.AppendBytes(bytes);
  return text;
}

TString& TString::AppendBytes(std::string_view bytes) {
  char shown[16];
  for (std::size_t i = 0; i < bytes.size();) {
    if (!kalvrin::text_form.utf8) {
      const auto byte = static_cast<unsigned char>(bytes[i++]);
      if (byte < 0x80) {
        *this += static_cast<char>(byte);
        continue;
      }
      Append({shown, kalvrin::cp866::AppendUtf8(kalvrin::cp866::kGlyph[byte], shown)});
      continue;
    }
    Append({shown, kalvrin::AppendShown(bytes, i, kalvrin::AnyCharacter, shown)});
  }
  return *this;
}

TString& TString::AppendInteger(std::int64_t value) {
  // The magnitude in unsigned arithmetic, where that of the most negative value fits.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) magnitude = 0 - magnitude;
  char reversed[20];
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *this += '-';
  while (count > 0) *this += reversed[--count];
  return *this;
}

TString IntegerText(std::int64_t value) {
  TString text;
  text.AppendInteger(value);
  return text;
}

TString RealText(REAL value, std::uint32_t digits) {
  char text[TString::kMaxLength];
  const kalvrin::decimal::Fields fields{.significand = value.significand(),
                                        .biased_exponent = value.biased_exponent(),
                                        .negative = value.negative()};
  const std::size_t size = kalvrin::decimal::FormatFixed(fields, digits, text, sizeof text);
  return TString::FromUtf8({text, size});
}

void TeamMessage(const TString& text) {
  kalvrin::team_message = text;
}

#endif  // kalvrin/text.cpp
// --- kalvrin/tolerance.cpp
#ifndef KALVRIN_INLINED_kalvrin_tolerance_cpp
#define KALVRIN_INLINED_kalvrin_tolerance_cpp
// Tolerance of reals, decided exactly. Every finite REAL is m x 2^e with an integer m of 64 bits,
// and the product of two is the same with m of 128 bits, so the difference of two values and a
// tolerance are all integers once placed on a common grid of powers of two: the comparison is
// then made in integer arithmetic, where nothing rounds and nothing overflows.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>





namespace {

using kalvrin::decimal::BigInteger;
using kalvrin::extended::Dyadic;

Dyadic MagnitudeOf(REAL x) {
  return kalvrin::extended::MagnitudeOf({.significand = x.significand(),
                                         .biased_exponent = x.biased_exponent(),
                                         .negative = x.negative()});
}

Dyadic Product(const Dyadic& a, const Dyadic& b) {
  return {a.significand * b.significand, a.exponent + b.exponent};
}

bool IsNegative(REAL x) {
  return x.negative() && x.significand() != 0;
}

// The powers of two on which every term of one decision is an integer: from the lowest bit of a
// nonzero term up.
class Grid {
 public:
  Grid(std::initializer_list<Dyadic> terms) {
    bool any = false;
    for (const Dyadic& d : terms) {
      if (d.significand == 0) continue;
      low_ = any ? std::min(low_, d.exponent) : d.exponent;
      any = true;
    }
  }

  void Place(BigInteger& integer, const Dyadic& d) const {
    integer.Assign(d.significand, d.significand == 0 ? 0 : d.exponent - low_);
  }

 private:
  std::int32_t low_ = 0;
};

}  // namespace

bool WithinTolerance(REAL found, REAL expected, REAL absolute, REAL relative) {
  // Only REAL::FromBits makes a value that is not finite; no such value is close to anything.
  for (const REAL x : {found, expected, absolute, relative}) {
    if (x.biased_exponent() == kalvrin::extended::kNotFinite) return false;
  }
  const Dyadic s = MagnitudeOf(found);
  const Dyadic a = MagnitudeOf(expected);
  const Dyadic by_absolute = MagnitudeOf(absolute);
  const Dyadic by_relative = Product(MagnitudeOf(relative), a);
  const Grid grid{s, a, by_absolute, by_relative};
  // Static, since a checker's stack may be small.
  static BigInteger distance, tolerance;
  grid.Place(distance, s);
  grid.Place(tolerance, a);
  if (found.negative() == expected.negative()) {
    distance.SubtractEitherWay(tolerance);
  } else {
    distance.Add(tolerance);
  }
  // A negative tolerance admits nothing; -0 is 0.
  for (const auto& [sign, bound] : {std::pair{absolute, by_absolute}, {relative, by_relative}}) {
    if (IsNegative(sign)) continue;
    grid.Place(tolerance, bound);
    if (Compare(distance, tolerance) <= 0) return true;
  }
  return false;
}

#endif  // kalvrin/tolerance.cpp
// --- kalvrin/validator/arguments.cpp
#ifndef KALVRIN_INLINED_kalvrin_validator_arguments_cpp
#define KALVRIN_INLINED_kalvrin_validator_arguments_cpp
// The arguments that a validator declares, and the reading of its call into them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// --- kalvrin/validator.h
#ifndef KALVRIN_INLINED_kalvrin_validator_h
#define KALVRIN_INLINED_kalvrin_validator_h
// Input validators: a program that reads a test's input in the exact reading mode, where every
// byte counts, and either accepts it or refuses it at the first byte that breaks the layout.
//
// A validator defines one function, which reads the whole input and returns when it is valid:
//
//   void Validate(kalvrin::ExactStream& in) {
//     const std::int64_t n = in.ReadInteger("n", 1, n_max());
//     in.ReadEndOfLine();
//     ...
//   }
//
// and is linked with one of the library's validator modes, which supply main(): the ICPC-format
// validator (the test on standard input, exit 42 when it is valid and 43 when it is not) or the
// plain run, which checks each file that its command line names. After Validate returns, the
// input must be at its end: bytes left over are refused. A refusal ends the reading of the file
// at once; it is the library's, so Validate must not catch every exception (`catch (...)`).
//
// Arguments: a validator declares the values it takes at namespace scope, as IntegerArgument and
// Flag objects, and reads them in Validate. The call gives them as `name=value` and `name`;
// everything after an argument `--` is not the validator's own (in the ICPC format, the test's
// `args`).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>



namespace kalvrin {

// The form of a decimal number in a layout: an optional minus sign, the integer digits ("0", or
// digits without a leading zero), then a point and from `min_fraction_digits` to
// `max_fraction_digits` digits (no point when there are none: both 0 is an integer's form), then,
// where `exponent` allows it, "e" or "E", an optional minus sign and digits without a leading
// zero. Never "+", a lone point ("5.", ".5"), or a negative zero ("-0", "-0.00"). The value must
// lie within `low`..`high`, compared exactly as decimal numbers; they are decimal texts in the same
// syntax, such as "-1000000" and "1e6".
struct DecimalForm {
  std::string_view low;
  std::string_view high;
  std::uint32_t min_fraction_digits = 0;
  std::uint32_t max_fraction_digits = 0;
  bool exponent = false;
};

// The refusal of an input, where it was found: the line and the column of its first byte,
// counted in bytes from 1, the name of the value (empty for a separator), and the whole message.
struct Refusal {
  std::uint64_t line;
  std::uint64_t column;
  std::string name;
  std::string message;
};

// A fault of the validator or of its call rather than of the input: a malformed argument, an
// argument that is not declared, a form whose range is not a number, a file that cannot be read.
// The run ends with exit status 1 and `reason`.
struct CallFault {
  std::string reason;
};

// One input, read exactly: nothing is skipped, and every separator is asked for. Each reader
// either returns a well-formed value or throws the Refusal of the byte where the input breaks the
// layout. Byte 26 is a byte like any other, never the end of the data.
class ExactStream {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 17;
  // The longest number token that is read: a longer one is refused whole.
  static constexpr std::size_t kMaxNumberLength = TString::kMaxLength;

  ExactStream() = default;
  ~ExactStream() { Close(); }
  ExactStream(const ExactStream&) = delete;
  ExactStream& operator=(const ExactStream&) = delete;

  // Reads the file `path`; false, with the system's error number, when it cannot be opened. Closes
  // what was read before, as the others do.
  bool Open(const char* path, int& error);
  // Reads the process's standard input; a read that fails is a CallFault.
  void OpenStandardInput();
  // Reads a copy of the bytes of `text`: a value given in a call, or a test's input.
  void OpenText(std::string_view text);
  void Close();

  // Exactly one space, one line feed, the end of the input.
  void ReadSpace() {
    if (!Ensure(1) || *next_ != ' ') RefuseSeparator(kSpace);
    ++next_;
  }
  void ReadEndOfLine() {
    if (!Ensure(1) || *next_ != '\n') RefuseSeparator(kLineFeed);
    StartLine(++next_);
  }
  void ReadEnd();
  // Whether the input is at its end, and whether the next byte is `byte`: for layouts whose next
  // item depends on what comes, such as a list ended by the end of the file.
  bool AtEnd() { return !Ensure(1); }
  bool Next(char byte) { return Ensure(1) && *next_ == static_cast<unsigned char>(byte); }

  // An integer from `low` to `high`: "0", or an optional minus sign and digits without a leading
  // zero; never "+" or "-0". 64 bits.
  std::int64_t ReadInteger(std::string_view name, std::int64_t low, std::int64_t high) {
    Ensure(kMaxNumberLength + 1);
    const unsigned char* p = next_;
    const bool negative = *p == '-';
    p += negative;
    const unsigned char* const digits = p;
    std::uint64_t magnitude = 0;
    for (unsigned digit; p - digits < 19 && (digit = *p - unsigned{'0'}) <= 9; ++p) {
      magnitude = magnitude * 10 + digit;
    }
    // The byte after the digits is the sentinel 0 where the data end.
    const std::uint64_t largest = (std::uint64_t{1} << 63) - !negative;
    if (p == digits || *p > ' ' || magnitude > largest || (*digits == '0' && p - digits > 1) ||
        (negative && magnitude == 0)) {
      RefuseInteger(name, low, high);
    }
    const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    if (value < low || value > high) RefuseInteger(name, low, high);
    MarkValue(next_);
    next_ = p;
    return value;
  }
  // A decimal number of `form`, the nearest REAL to its exact value (ties to even).
  REAL ReadDecimal(std::string_view name, const DecimalForm& form);
  // A token of `min_length` to `max_length` bytes, each a member of `bytes` (never a line feed),
  // ended by a byte at or below a space (a separator, a control byte) or by the end of the input,
  // which are not consumed.
  std::string ReadToken(std::string_view name, const CharSet& bytes, std::size_t min_length,
                        std::size_t max_length);
  // A whole line of `min_length` to `max_length` bytes, each a member of `bytes`, and the line
  // feed that ends it, which is consumed and not returned.
  std::string ReadLine(std::string_view name, const CharSet& bytes, std::size_t min_length,
                       std::size_t max_length);

  // Refuses the input at the last value read, with the validator's own reason: for what the
  // layout's values must meet together, such as "m must not exceed n".
  [[noreturn]] void Refuse(std::string_view name, std::string_view reason) const;
  void Check(bool condition, std::string_view name, std::string_view reason) const {
    if (!condition) Refuse(name, reason);
  }

  // Where the next byte is, counted in bytes from 1.
  std::uint64_t line() const { return line_; }
  std::uint64_t column() const { return Offset(next_) - line_start_ + 1; }

 private:
  enum Separator : std::uint8_t { kSpace, kLineFeed, kEnd };
  // After the data, so that a scan stops at the end without testing for it: no number or token
  // goes on through a byte 0.
  static constexpr std::size_t kSlack = 1;

  // Makes at least `count` bytes available at next_, reading on where the buffer holds fewer,
  // unless the data end first; whether one byte at least is there.
  bool Ensure(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count && !ended_) Load(count);
    return next_ < end_;
  }
  void Load(std::size_t count);
  std::uint64_t Offset(const unsigned char* p) const {
    return before_ + static_cast<std::uint64_t>(p - start_);
  }
  void StartLine(const unsigned char* p) {
    ++line_;
    line_start_ = Offset(p);
  }
  void MarkValue(const unsigned char* p) {
    value_line_ = line_;
    value_column_ = Offset(p) - line_start_ + 1;
  }
  // The bytes from next_ up to the first at or below a space, or the end: the token as a refusal
  // quotes it.
  std::string_view TokenAhead();
  // The bytes of `bytes` from next_ on, up to a line feed, a byte outside them or the end, across
  // loads; at most max_length + 1 of them, so that a run too long is seen as such.
  std::string TakeBytes(const CharSet& bytes, std::size_t max_length);

  [[noreturn, gnu::cold]] void RefuseSeparator(Separator expected);
  [[noreturn, gnu::cold]] void RefuseInteger(std::string_view name, std::int64_t low,
                                             std::int64_t high);
  [[noreturn]] void RefuseAt(std::uint64_t column, std::string_view name, std::string_view expected,
                             std::string_view found) const;

  int descriptor_ = -1;
  bool owned_ = false;  // the descriptor is closed by Close
  bool ended_ = true;
  // The data in the buffer: [next_, end_), with *end_ == 0.
  const unsigned char* start_ = buffer_;
  const unsigned char* next_ = buffer_;
  const unsigned char* end_ = buffer_;
  std::uint64_t before_ = 0;  // the offset in the input of start_
  std::uint64_t line_ = 1;
  std::uint64_t line_start_ = 0;  // the offset of the current line's first byte
  std::uint64_t value_line_ = 1;
  std::uint64_t value_column_ = 1;
  std::string text_;  // what OpenText reads
  unsigned char buffer_[kBufferSize + kSlack] = {};
};

// A value that the validator takes from its call as `name=value`: an integer from `low` to `high`
// in the form of ExactStream::ReadInteger. Declared at namespace scope, before main() reads the
// call; without `fallback`, a call that does not give it is a fault.
class IntegerArgument {
 public:
  IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high);
  IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high,
                  std::int64_t fallback);
  std::int64_t operator()() const { return value_; }

 private:
  friend class ArgumentList;
  std::string_view name_;
  std::int64_t low_, high_, fallback_, value_;
  bool required_, given_ = false;
};

// A flag that the call gives as its name alone; false unless given.
class Flag {
 public:
  explicit Flag(std::string_view name);
  bool operator()() const { return given_; }

 private:
  friend class ArgumentList;
  std::string_view name_;
  bool given_ = false;
};

// The declared arguments, and the reading of a call's words into them.
class ArgumentList {
 public:
  // Where the arguments end and what follows them means.
  enum class Rest : std::uint8_t {
    // Every word is the validator's own, up to a "--", after which words are ignored (the ICPC
    // format's test `args`).
    kIgnoredAfterSeparator,
    // The leading words that are declared arguments, up to a "--" or the first other word, are the
    // validator's own; every word after them is a file to check.
    kFiles,
  };
  // Reads `words` into the declared arguments; returns the words after them (the files), or throws
  // the CallFault of the first word that is wrong.
  static std::vector<std::string_view> Read(const std::vector<std::string_view>& words, Rest rest);
  // The declared arguments as the call writes them, for the usage text: "n_max=1..1000 small".
  static std::string Usage();
  // Forgets the values given (for tests).
  static void Reset();
};

}  // namespace kalvrin

// The validator's own check of one input, defined by the validator: it reads the input from `in`
// and returns when it is valid.
void Validate(kalvrin::ExactStream& in);

#endif  // kalvrin/validator.h
// --- kalvrin/validator/join.h
#ifndef KALVRIN_INLINED_kalvrin_validator_join_h
#define KALVRIN_INLINED_kalvrin_validator_join_h
// Texts of the validators' messages, joined from pieces.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kalvrin::validator {

// The pieces one after the other. (GCC 12 warns falsely of an overlap where a literal is joined
// with `+` to a string made on the spot.)
inline std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace kalvrin::validator

#endif  // kalvrin/validator/join.h

namespace kalvrin {
namespace {

using validator::Join;

std::string QuotedWord(std::string_view word) {
  return Join({"\"", word, "\""});
}

struct Declared {
  std::string_view name;
  IntegerArgument* integer;  // one of the two
  Flag* flag;
};

struct Declarations {
  std::vector<Declared> list;
  // A declaration that cannot be taken, kept until the call is read: a global's constructor
  // has no one to tell.
  std::string fault;
  bool call_read = false;
};

// Made on first use, so that it is there for any global's constructor, whatever their order.
Declarations& TheDeclarations() {
  static Declarations declarations;
  return declarations;
}

void Declare(std::string_view name, IntegerArgument* integer, Flag* flag) {
  Declarations& d = TheDeclarations();
  if (!d.fault.empty()) return;
  const std::string quoted = QuotedWord(name);
  if (d.call_read) {
    d.fault = Join({"the argument ", quoted,
                    " is declared after the call was read: declare it at namespace scope"});
  } else if (name.empty() || name == "--" || name.find('=') != std::string_view::npos) {
    d.fault = Join({"an argument's name must be a word without \"=\", not ", quoted});
  } else {
    for (const auto& earlier : d.list) {
      if (earlier.name == name) d.fault = Join({"the argument ", quoted, " is declared twice"});
    }
  }
  d.list.push_back({name, integer, flag});
}

const Declared* Find(std::string_view name) {
  for (const auto& declared : TheDeclarations().list) {
    if (declared.name == name) return &declared;
  }
  return nullptr;
}

[[noreturn]] void Fault(const std::string& reason) {
  throw CallFault{Join({reason, " (this validator takes: ", ArgumentList::Usage(), ")"})};
}

// The value of `word` (name=value) for `argument`, in the form of ExactStream::ReadInteger.
std::int64_t IntegerValue(std::string_view word, std::string_view value, std::int64_t low,
                          std::int64_t high) {
  static ExactStream parser;
  parser.OpenText(value);
  try {
    const std::int64_t number = parser.ReadInteger("", low, high);
    parser.ReadEnd();
    return number;
  } catch (const Refusal&) {
    Fault(Join({"the argument ", QuotedWord(word), " must give an integer from ",
                std::to_string(low), " to ", std::to_string(high)}));
  }
}

}  // namespace

IntegerArgument::IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high)
    : name_(name), low_(low), high_(high), fallback_(low), value_(low), required_(true) {
  Declare(name, this, nullptr);
}

IntegerArgument::IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high,
                                 std::int64_t fallback)
    : name_(name), low_(low), high_(high), fallback_(fallback), value_(fallback), required_(false) {
  Declare(name, this, nullptr);
}

Flag::Flag(std::string_view name) : name_(name) {
  Declare(name, nullptr, this);
}

std::vector<std::string_view> ArgumentList::Read(const std::vector<std::string_view>& words,
                                                 Rest rest) {
  Declarations& d = TheDeclarations();
  d.call_read = true;
  if (!d.fault.empty()) throw CallFault{d.fault};
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "--") {
      ++i;
      break;
    }
    const std::size_t equals = word.find('=');
    const Declared* declared = Find(word.substr(0, equals));
    if (declared == nullptr) {
      if (rest == Rest::kFiles && equals == std::string_view::npos) break;  // the first file
      Fault(Join(
          {"unknown argument ", QuotedWord(word),
           rest == Rest::kFiles ? "" : "; the test's own args must follow an argument \"--\""}));
    }
    if (declared->flag != nullptr) {
      if (equals != std::string_view::npos)
        Fault(Join({"the flag ", QuotedWord(word), " takes no value"}));
      if (declared->flag->given_) Fault(Join({"the flag ", QuotedWord(word), " is given twice"}));
      declared->flag->given_ = true;
      continue;
    }
    IntegerArgument& argument = *declared->integer;
    if (equals == std::string_view::npos) {
      Fault(Join({"the argument ", QuotedWord(word), " needs a value: ", word, "=VALUE"}));
    }
    if (argument.given_)
      Fault(Join({"the argument ", QuotedWord(argument.name_), " is given twice"}));
    argument.value_ = IntegerValue(word, word.substr(equals + 1), argument.low_, argument.high_);
    argument.given_ = true;
  }
  for (const auto& declared : d.list) {
    if (declared.integer != nullptr && declared.integer->required_ && !declared.integer->given_) {
      Fault(Join({"the argument ", QuotedWord(declared.name), " is required"}));
    }
  }
  if (rest == Rest::kIgnoredAfterSeparator) return {};
  return {words.begin() + static_cast<std::ptrdiff_t>(i), words.end()};
}

std::string ArgumentList::Usage() {
  std::string usage;
  for (const auto& declared : TheDeclarations().list) {
    if (!usage.empty()) usage += ' ';
    usage += declared.name;
    if (declared.integer != nullptr) {
      usage += Join({"=", std::to_string(declared.integer->low_), "..",
                     std::to_string(declared.integer->high_)});
    }
  }
  return usage.empty() ? "no arguments" : usage;
}

void ArgumentList::Reset() {
  Declarations& d = TheDeclarations();
  d.call_read = false;
  for (const auto& declared : d.list) {
    if (declared.flag != nullptr) declared.flag->given_ = false;
    if (declared.integer != nullptr) {
      declared.integer->given_ = false;
      declared.integer->value_ = declared.integer->fallback_;
    }
  }
}

}  // namespace kalvrin

#endif  // kalvrin/validator/arguments.cpp
// --- kalvrin/validator/exact.cpp
#ifndef KALVRIN_INLINED_kalvrin_validator_exact_cpp
#define KALVRIN_INLINED_kalvrin_validator_exact_cpp
// The exact reading mode: the input's bytes through one buffer, each separator asked for, each
// number in the form that the layout states, and the refusal of the first byte that breaks it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>







namespace kalvrin {
namespace {

using validator::Join;

// --- The texts of refusals, in one place: "name: expected X, found Y (line L, column C)". ---

constexpr std::string_view kEndOfFile = "the end of the file";
constexpr std::size_t kQuotedBytes = 40;

// Bytes as a refusal quotes them: printable ASCII as it stands, every other byte escaped, cut
// after kQuotedBytes.
std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < kQuotedBytes; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    constexpr char kHex[] = "0123456789abcdef";
    if (byte == '"' || byte == '\\') {
      text += {'\\', static_cast<char>(byte)};
    } else if (byte == '\n') {
      text += "\\n";
    } else if (byte == '\r') {
      text += "\\r";
    } else if (byte == '\t') {
      text += "\\t";
    } else if (byte < ' ' || byte >= 127) {
      text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      text += static_cast<char>(byte);
    }
  }
  if (bytes.size() > kQuotedBytes) text += "...";
  return text + "\"";
}

std::string Located(std::string_view name, std::string_view text, std::uint64_t line,
                    std::uint64_t column) {
  return Join({name, name.empty() ? "" : ": ", text, " (line ", std::to_string(line), ", column ",
               std::to_string(column), ")"});
}

std::string ExpectedFound(std::string_view expected, std::string_view found) {
  return Join({"expected ", expected, ", found ", found});
}

std::string IntegerExpected(std::int64_t low, std::int64_t high) {
  constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
  if (low == kLowest && high == kHighest) return "an integer";
  return Join({"an integer from ", std::to_string(low), " to ", std::to_string(high)});
}

std::string DecimalExpected(const DecimalForm& form) {
  std::string text = Join({"a decimal from ", form.low, " to ", form.high});
  const std::string min = std::to_string(form.min_fraction_digits);
  const std::string max = std::to_string(form.max_fraction_digits);
  if (form.max_fraction_digits == 0) {
    text += " with no point";
  } else if (form.min_fraction_digits == form.max_fraction_digits) {
    text += Join({" with exactly ", max, " digits after the point"});
  } else if (form.min_fraction_digits == 0) {
    text += Join({" with at most ", max, " digits after the point"});
  } else {
    text += Join({" with ", min, " to ", max, " digits after the point"});
  }
  return text + (form.exponent ? " and an optional exponent" : "");
}

std::string LengthExpected(std::string_view what, std::size_t min, std::size_t max) {
  return Join({what, " of ", std::to_string(min), " to ", std::to_string(max), " bytes"});
}

std::string WithLength(std::string_view bytes) {
  return Join({std::to_string(bytes.size()), " bytes ", Quoted(bytes)});
}

constexpr std::string_view kSeparatorNames[] = {"a space", "a line feed", kEndOfFile};

// --- Decimal numbers compared exactly. ---

// A decimal number as 0.DIGITS x 10^point, with no leading or trailing zero in DIGITS: zero has
// none. Enough for every token, which is at most kMaxNumberLength bytes.
struct ExactDecimal {
  bool negative = false;
  std::int64_t point = 0;
  std::size_t length = 0;
  std::array<char, ExactStream::kMaxNumberLength> digits{};
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number that `text` writes as -?D*(.D*)?([eE][-+]?D+)?, with at least one digit; false for
// any other text or an exponent beyond 4998 in magnitude.
bool ReadExactDecimal(std::string_view text, ExactDecimal& number) {
  if (text.size() > ExactStream::kMaxNumberLength) return false;
  std::size_t i = 0;
  number = ExactDecimal{};
  number.negative = i < text.size() && text[i] == '-';
  i += number.negative;
  std::int64_t integer_digits = 0;
  bool any = false;
  bool significant = false;
  const auto take_digits = [&](bool integer) {
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      any = true;
      if (!significant && text[i] == '0') {
        if (!integer) --number.point;
        continue;
      }
      significant = true;
      number.digits[number.length++] = text[i];
      if (integer) ++integer_digits;
    }
  };
  take_digits(true);
  if (i < text.size() && text[i] == '.') {
    ++i;
    take_digits(false);
  }
  if (!any) return false;
  number.point += integer_digits;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    i += negative || (i < text.size() && text[i] == '+');
    std::int64_t exponent = 0;
    const std::size_t first = i;
    for (; i < text.size() && IsDigit(text[i]) && exponent <= 4998; ++i) {
      exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == first || exponent > 4998) return false;
    number.point += negative ? -exponent : exponent;
  }
  while (number.length > 0 && number.digits[number.length - 1] == '0') --number.length;
  if (number.length == 0) number.point = 0;
  return i == text.size();
}

int Compare(const ExactDecimal& a, const ExactDecimal& b) {
  const int sign_a = a.length == 0 ? 0 : a.negative ? -1 : 1;
  const int sign_b = b.length == 0 ? 0 : b.negative ? -1 : 1;
  if (sign_a != sign_b) return sign_a < sign_b ? -1 : 1;
  if (sign_a == 0) return 0;
  int magnitude = 0;
  if (a.point != b.point) {
    magnitude = a.point < b.point ? -1 : 1;
  } else {
    const int order = std::string_view(a.digits.data(), a.length)
                          .compare(std::string_view(b.digits.data(), b.length));
    magnitude = order < 0 ? -1 : order > 0 ? 1 : 0;
  }
  return sign_a * magnitude;
}

// Whether `token` is in the strict form of `form`: the syntax alone, not the range.
bool InForm(std::string_view token, const DecimalForm& form) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  i += i < n && token[i] == '-';
  const std::size_t integer = i;
  while (i < n && IsDigit(token[i])) ++i;
  if (i == integer || (token[integer] == '0' && i - integer > 1)) return false;
  std::size_t fraction_digits = 0;
  if (i < n && token[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < n && IsDigit(token[i])) ++i;
    fraction_digits = i - fraction;
    if (fraction_digits == 0) return false;
  }
  if (fraction_digits < form.min_fraction_digits || fraction_digits > form.max_fraction_digits) {
    return false;
  }
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    if (!form.exponent) return false;
    ++i;
    i += i < n && token[i] == '-';
    const std::size_t exponent = i;
    while (i < n && IsDigit(token[i])) ++i;
    if (i == exponent || (token[exponent] == '0' && i - exponent > 1)) return false;
  }
  return i == n;
}

ExactDecimal Bound(std::string_view text, std::string_view which) {
  ExactDecimal bound;
  if (!ReadExactDecimal(text, bound)) {
    throw CallFault{
        Join({"the decimal form's ", which, " bound ", Quoted(text), " is not a number"})};
  }
  return bound;
}

}  // namespace

// --- The buffer ---

bool ExactStream::Open(const char* path, int& error) {
  Close();
  const platform::OpenedFile file = platform::OpenForReading(path);
  if (file.descriptor < 0) {
    error = file.error;
    return false;
  }
  descriptor_ = file.descriptor;
  owned_ = true;
  ended_ = false;
  return true;
}

void ExactStream::OpenStandardInput() {
  Close();
  descriptor_ = platform::StandardInput();
  ended_ = false;
}

void ExactStream::OpenText(std::string_view text) {
  Close();
  text_ = text;
  // The string's own terminating 0 is the sentinel.
  start_ = next_ = reinterpret_cast<const unsigned char*>(text_.data());
  end_ = start_ + text_.size();
}

void ExactStream::Close() {
  if (owned_) platform::CloseFile(descriptor_);
  descriptor_ = -1;
  owned_ = false;
  ended_ = true;
  buffer_[0] = 0;
  start_ = next_ = end_ = buffer_;
  before_ = 0;
  line_ = value_line_ = value_column_ = 1;
  line_start_ = 0;
}

void ExactStream::Load(std::size_t count) {
  // What is left moves to the front, so that a number or a token stays in one piece.
  const auto kept = static_cast<std::size_t>(end_ - next_);
  before_ = Offset(next_);
  std::memmove(buffer_, next_, kept);
  std::size_t filled = kept;
  while (filled < count && !ended_) {
    int error = 0;
    const std::ptrdiff_t got =
        platform::ReadFile(descriptor_, buffer_ + filled, kBufferSize - filled, error);
    if (got < 0) throw CallFault{Join({"the input cannot be read: ", std::strerror(error)})};
    ended_ = got == 0;
    filled += static_cast<std::size_t>(got);
  }
  buffer_[filled] = 0;
  start_ = next_ = buffer_;
  end_ = buffer_ + filled;
}

std::string_view ExactStream::TokenAhead() {
  Ensure(kMaxNumberLength + 1);
  const unsigned char* p = next_;
  while (p<end_&& * p> ' ' && static_cast<std::size_t>(p - next_) <= kMaxNumberLength) ++p;
  return {reinterpret_cast<const char*>(next_), static_cast<std::size_t>(p - next_)};
}

std::string ExactStream::TakeBytes(const CharSet& bytes, std::size_t max_length) {
  std::string run;
  for (;;) {
    const unsigned char* p = next_;
    while (p < end_ && *p != '\n' && bytes.contains(static_cast<char>(*p)) &&
           run.size() + static_cast<std::size_t>(p - next_) <= max_length) {
      ++p;
    }
    run.append(reinterpret_cast<const char*>(next_), static_cast<std::size_t>(p - next_));
    next_ = p;
    if (p < end_ || ended_ || run.size() > max_length) return run;
    Load(1);
  }
}

// --- Refusals ---

void ExactStream::RefuseAt(std::uint64_t column, std::string_view name, std::string_view text,
                           std::string_view found) const {
  const std::string reason = found.empty() ? std::string(text) : ExpectedFound(text, found);
  throw Refusal{line_, column, std::string(name), Located(name, reason, line_, column)};
}

void ExactStream::RefuseSeparator(Separator expected) {
  std::string found(kEndOfFile);
  if (Ensure(1)) {
    const std::string_view token = TokenAhead();
    found =
        Quoted(token.empty() ? std::string_view(reinterpret_cast<const char*>(next_), 1) : token);
  }
  RefuseAt(column(), "", ExpectedFound(kSeparatorNames[expected], found), "");
}

void ExactStream::RefuseInteger(std::string_view name, std::int64_t low, std::int64_t high) {
  const std::string found = !Ensure(1)      ? std::string(kEndOfFile)
                            : *next_ <= ' ' ? Quoted({reinterpret_cast<const char*>(next_), 1})
                                            : Quoted(TokenAhead());
  RefuseAt(column(), name, IntegerExpected(low, high), found);
}

void ExactStream::Refuse(std::string_view name, std::string_view reason) const {
  throw Refusal{value_line_, value_column_, std::string(name),
                Located(name, reason, value_line_, value_column_)};
}

// --- Readers ---

void ExactStream::ReadEnd() {
  if (Ensure(1)) RefuseSeparator(kEnd);
}

REAL ExactStream::ReadDecimal(std::string_view name, const DecimalForm& form) {
  const std::string_view token = TokenAhead();
  const auto refuse = [&] {
    const std::string found = !Ensure(1)      ? std::string(kEndOfFile)
                              : token.empty() ? Quoted({reinterpret_cast<const char*>(next_), 1})
                                              : Quoted(token);
    RefuseAt(column(), name, DecimalExpected(form), found);
  };
  const ExactDecimal low = Bound(form.low, "low");
  const ExactDecimal high = Bound(form.high, "high");
  ExactDecimal number;
  if (token.size() > kMaxNumberLength || !InForm(token, form) || !ReadExactDecimal(token, number) ||
      (number.negative && number.length == 0) || Compare(number, low) < 0 ||
      Compare(number, high) > 0) {
    refuse();
  }
  REAL value;
  std::int16_t code;
  ParseReal(token, value, code);
  if (code != 0) refuse();  // beyond the largest REAL, with bounds beyond it too
  MarkValue(next_);
  next_ += token.size();
  return value;
}

std::string ExactStream::ReadToken(std::string_view name, const CharSet& bytes,
                                   std::size_t min_length, std::size_t max_length) {
  const std::uint64_t start = column();
  const std::string token = TakeBytes(bytes, max_length);
  const std::string expected = LengthExpected("a token", min_length, max_length);
  if (token.size() > max_length) RefuseAt(start, name, expected, WithLength(token));
  if (Ensure(1) && *next_ > ' ') {
    RefuseAt(column(), name, "a byte of the token's set",
             Quoted({reinterpret_cast<const char*>(next_), 1}));
  }
  if (token.size() < min_length) RefuseAt(start, name, expected, WithLength(token));
  value_line_ = line_;
  value_column_ = start;
  return token;
}

std::string ExactStream::ReadLine(std::string_view name, const CharSet& bytes,
                                  std::size_t min_length, std::size_t max_length) {
  const std::uint64_t start = column();
  const std::string line = TakeBytes(bytes, max_length);
  const std::string expected = LengthExpected("a line", min_length, max_length);
  if (line.size() > max_length) RefuseAt(start, name, expected, WithLength(line));
  if (!Ensure(1)) RefuseAt(column(), name, ExpectedFound("a line feed", kEndOfFile), "");
  if (*next_ != '\n') {
    RefuseAt(column(), name, "a byte of the line's set or a line feed",
             Quoted({reinterpret_cast<const char*>(next_), 1}));
  }
  if (line.size() < min_length) RefuseAt(start, name, expected, WithLength(line));
  value_line_ = line_;
  value_column_ = start;
  StartLine(++next_);
  return line;
}

}  // namespace kalvrin

#endif  // kalvrin/validator/exact.cpp
// --- kalvrin/validator/run.cpp
#ifndef KALVRIN_INLINED_kalvrin_validator_run_cpp
#define KALVRIN_INLINED_kalvrin_validator_run_cpp
// What both validator modes share: the call read after every argument is declared, each input
// read through one exact stream, and the ends of the run. A validator is linked with the library's
// streams and QUIT like a checker, and with this start-up and report in place of a protocol's.
// --- kalvrin/validator/run.h
#ifndef KALVRIN_INLINED_kalvrin_validator_run_h
#define KALVRIN_INLINED_kalvrin_validator_run_h
// The validator's two modes, each one main(): the ICPC-format validator and the plain run.

namespace kalvrin::validator {

// The ICPC format's input validator:
//   validator [arguments] [-- test's args] < input
// Exit 42 when the input is valid, 43 with the refusal on the standard error when it is not, 1
// with the reason when the call or the validator is at fault.
[[noreturn]] void RunIcpc();

// The plain run, for preparing tests outside any judge:
//   validator [arguments] [--] FILE...
// Checks every file and prints one line for each on the standard output: "FILE: valid", or the
// file's first refusal. Exit 0 when every file is valid, 43 when one at least is refused, 1 when
// the call is wrong or a file cannot be read.
[[noreturn]] void RunPlain();

}  // namespace kalvrin::validator

#endif  // kalvrin/validator/run.h

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>









namespace kalvrin {
namespace validator {
namespace {

constexpr std::uint8_t kValid = 42;
constexpr std::uint8_t kInvalid = 43;
constexpr std::uint8_t kAllValid = 0;
constexpr std::uint8_t kFault = 1;

std::vector<std::string_view> Words() {
  std::vector<std::string_view> words;
  for (int i = 1; i <= platform::ParamCount(); ++i) words.emplace_back(platform::Argument(i));
  return words;
}

ExactStream& Stream() {
  static ExactStream stream;
  return stream;
}

// What the validator printed itself comes first.
void WriteError(std::string_view line) {
  platform::FlushCheckerWrites();
  platform::WriteStandardError(Join({line, "\n"}));
}

void WriteOutput(std::string_view line) {
  platform::FlushCheckerWrites();
  platform::WriteStandardOutput(Join({line, "\n"}));
}

[[noreturn]] void EndWithFault(std::string_view reason) {
  WriteError(Join({"validator fault: ", reason}));
  platform::Exit(kFault);
}

// The input's first refusal; none when it is valid. Whatever Validate leaves unread is refused.
std::optional<Refusal> RefusalOf(ExactStream& in) {
  try {
    Validate(in);
    in.ReadEnd();
  } catch (const Refusal& refusal) {
    return refusal;
  }
  return std::nullopt;
}

}  // namespace

void RunIcpc() {
  try {
    ArgumentList::Read(Words(), ArgumentList::Rest::kIgnoredAfterSeparator);
    ExactStream& in = Stream();
    in.OpenStandardInput();
    if (const std::optional<Refusal> refusal = RefusalOf(in)) {
      WriteError(refusal->message);
      platform::Exit(kInvalid);
    }
  } catch (const CallFault& fault) {
    EndWithFault(fault.reason);
  }
  platform::Exit(kValid);
}

void RunPlain() {
  bool faults = false;
  bool refused = false;
  try {
    const std::vector<std::string_view> files =
        ArgumentList::Read(Words(), ArgumentList::Rest::kFiles);
    if (files.empty()) {
      EndWithFault(
          Join({"no file to check; call it as: validator [arguments] [--] FILE... "
                "(arguments: ",
                ArgumentList::Usage(), ")"}));
    }
    ExactStream& in = Stream();
    for (const std::string_view file : files) {
      const std::string path(file);
      int error = 0;
      if (!in.Open(path.c_str(), error)) {
        WriteOutput(Join({path, ": cannot be opened: ", std::strerror(error)}));
        faults = true;
        continue;
      }
      try {
        const std::optional<Refusal> refusal = RefusalOf(in);
        WriteOutput(Join({path, ": ", refusal ? std::string_view(refusal->message) : "valid"}));
        refused = refused || refusal.has_value();
      } catch (const CallFault& fault) {
        WriteOutput(Join({path, ": validator fault: ", fault.reason}));
        faults = true;
      }
      in.Close();
    }
  } catch (const CallFault& fault) {
    EndWithFault(fault.reason);
  }
  platform::Exit(faults ? kFault : refused ? kInvalid : kAllValid);
}

}  // namespace validator

// A validator reads its call in main(), once every argument is declared; its streams are the
// exact ones, so inf, ouf and ans stay closed. Its texts are UTF-8, in English.
void protocol::StartUp() {
  SetTextForm(true, Language::kEnglish);
}

// Only a validator that calls QUIT, or that ends without returning from Validate (exit(), an
// exception that leaves it), comes here: the validator is at fault, whatever the verdict.
void protocol::Report(TResult res, const TString& msg) {
  std::string_view line = MessageLine(Settle(res, msg));
  if (line.ends_with('\n')) line.remove_suffix(1);
  validator::EndWithFault(line);
}

// A score, like a verdict, is no validator's to give.
void protocol::ReportScore(const Score& score, const TString& msg) {
  Report(score.verdict(), msg);
}

}  // namespace kalvrin

#endif  // kalvrin/validator/run.cpp
// --- kalvrin/validator/icpc.cpp
#ifndef KALVRIN_INLINED_kalvrin_validator_icpc_cpp
#define KALVRIN_INLINED_kalvrin_validator_icpc_cpp
// The ICPC-format validator's main(): the test on standard input, exit 42 or 43.


int main() {
  kalvrin::validator::RunIcpc();
}

#endif  // kalvrin/validator/icpc.cpp

// --- layout.cpp
// The polygon task's input validator: "m n" on the first line with 1 <= m <= 10 and 1 <= n <= 10,
// then n lines "x y" of decimal numbers from -1000000 to 1000000 with at most six digits after the
// point, every line ended by a line feed and nothing after the last.
#include <cstdint>



namespace {

constexpr kalvrin::DecimalForm kCoordinate{
    .low = "-1000000", .high = "1000000", .min_fraction_digits = 0, .max_fraction_digits = 6};

}  // namespace

void Validate(kalvrin::ExactStream& in) {
  in.ReadInteger("m", 1, 10);
  in.ReadSpace();
  const std::int64_t n = in.ReadInteger("n", 1, 10);
  in.ReadEndOfLine();
  for (std::int64_t i = 0; i < n; ++i) {
    in.ReadDecimal("x", kCoordinate);
    in.ReadSpace();
    in.ReadDecimal("y", kCoordinate);
    in.ReadEndOfLine();
  }
  in.ReadEnd();
}
