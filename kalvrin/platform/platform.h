// The library's only way to the operating system: the command line, the console, files, the
// end of the process, run-time errors and the floating-point unit. The lowest layer of the
// library: it includes nothing of the layers above, and speaks in bytes, descriptors and the
// system's error numbers.
#pragma once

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
