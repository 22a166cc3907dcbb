// Runs a checker as a judging system would: in a fresh directory of fixture files, as a
// subprocess whose standard output and console (stderr) are captured apart, with the standard
// input and the working directory that the system gives, and with a time limit, so that a hung
// run fails its test instead of the whole suite.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

// The executables under test, built alongside the tests.
inline constexpr const char* kChecker2 = KALVRIN_E2E_CHECKER_2;
inline constexpr const char* kQuitWith = KALVRIN_E2E_QUIT_WITH;
inline constexpr const char* kRealError = KALVRIN_E2E_REAL_ERROR;
// The words put before a program's path to start it: in a cross build the emulator and its
// arguments, since the host cannot run the target's programs by itself; none in a native build.
inline const std::vector<std::string> kEmulator = {KALVRIN_E2E_EMULATOR};

// Built fluently, e.g. RunOptions().OnTerminal().Set("TERM", "xterm").Unset("NO_COLOR").
struct RunOptions {
  RunOptions& OnTerminal() {
    stderr_on_terminal = true;
    return *this;
  }
  RunOptions& Set(const std::string& name, const std::string& value) {
    environment[name] = value;
    return *this;
  }
  RunOptions& Unset(const std::string& name) {
    environment[name] = std::nullopt;
    return *this;
  }
  RunOptions& InputFromFile(std::string name) {
    input = Input::kFile;
    input_source = std::move(name);
    return *this;
  }
  RunOptions& InputFromPipe(std::string bytes) {
    input = Input::kPipe;
    input_source = std::move(bytes);
    return *this;
  }
  RunOptions& InputClosed() {
    input = Input::kClosed;
    return *this;
  }
  RunOptions& In(std::string directory) {
    working_directory = std::move(directory);
    return *this;
  }
  RunOptions& Signal(int number, std::chrono::milliseconds after) {
    signal = number;
    signal_after = after;
    return *this;
  }
  RunOptions& StackLimit(std::size_t bytes) {
    stack_limit = bytes;
    return *this;
  }
  RunOptions& EmptyEnvironment() {
    inherit_environment = false;
    return *this;
  }

  // The child's standard input: /dev/null, a file of the sandbox, a pipe that the test fills with
  // `input_source`, or no descriptor at all.
  enum class Input { kNothing, kFile, kPipe, kClosed };
  Input input = Input::kNothing;
  std::string input_source;  // the file's name, or the bytes of the pipe
  // Where the child runs, relative to the sandbox or absolute; empty for the sandbox itself.
  std::string working_directory;
  // stderr on a pseudo-terminal (in raw mode, so that bytes arrive untranslated) instead of a
  // pipe; the terminal's bytes are returned as `err`.
  bool stderr_on_terminal = false;
  // Variables to set (a value) or remove (nullopt); the rest of the environment is inherited,
  // unless `inherit_environment` is false.
  std::map<std::string, std::optional<std::string>> environment;
  bool inherit_environment = true;
  // The child's limit of its stack (RLIMIT_STACK); inherited when empty. The arguments
  // and the environment must take less than a quarter of it.
  std::optional<std::size_t> stack_limit;
  // A signal sent to the child once `signal_after` has passed, unless it has ended by then.
  std::optional<int> signal;
  std::chrono::milliseconds signal_after{200};
  // The child is killed once this has passed; the result then says `timed_out`.
  std::chrono::milliseconds timeout{10000};
};

struct RunResult {
  std::optional<int> exit_status;  // empty when the child ended by a signal
  std::optional<int> signal;       // the signal that ended it
  bool timed_out = false;
  std::string out;  // standard output
  std::string err;  // the console: stderr, from the pipe or the terminal
};

// For readable failure messages.
std::ostream& operator<<(std::ostream& os, const RunResult& result);
// Shows every byte that is not printable ASCII as \xNN.
std::string Escaped(std::string_view bytes);

// Whether `out` is exactly the line of run-time error `error`: "Runtime error NNN at XXXX:XXXX."
// and CR LF, with upper-case hexadecimal digits.
bool IsRunTimeErrorLine(const std::string& out, int error);

// Strict UTF-8, as Python decodes it: nullopt for any malformed sequence.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// Text conversion from the test's UTF-8 to the code page 866 of the library's files, by the
// library's own table; a character outside the code page fails the test.
std::string ToCp866(std::string_view utf8);

// A fresh temporary directory, removed with everything in it when the sandbox goes. Names
// given to its methods and the arguments of Run are relative to it (the child runs there);
// absolute paths such as /dev/full work as well.
class Sandbox {
 public:
  explicit Sandbox(std::string program = kChecker2);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::string& directory() const { return directory_; }
  std::string Path(std::string_view name) const;

  // Creates or replaces the file `name` with exactly `bytes`.
  void Write(std::string_view name, std::string_view bytes) const;
  void MakeDirectory(std::string_view name) const;
  void MakeFifo(std::string_view name) const;
  // The file's bytes; nullopt when it does not exist.
  std::optional<std::string> Read(std::string_view name) const;
  bool Exists(std::string_view name) const;

  RunResult Run(const std::vector<std::string>& arguments, const RunOptions& options = {}) const;
  RunResult Run(std::initializer_list<std::string> arguments,
                const RunOptions& options = {}) const {
    return Run(std::vector<std::string>(arguments), options);
  }

 private:
  std::string program_;
  std::string directory_;
};

}  // namespace e2e
