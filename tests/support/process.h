// Runs a program as a judging system would: as a subprocess whose standard output and console
// (stderr) are captured apart, with the standard input, the working directory, the environment
// and the limits that the system gives, and with a time limit, so that a hung run fails its
// test instead of the whole suite. The end-to-end tests and the fuzz harness run every checker
// through it.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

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
  RunOptions& DescriptorLimit(std::size_t count) {
    descriptor_limit = count;
    return *this;
  }
  RunOptions& FileSizeLimit(std::size_t bytes) {
    file_size_limit = bytes;
    return *this;
  }
  // The pipe's bytes in pieces, with `pause` between them.
  RunOptions& InputFromPipeInPieces(std::vector<std::string> pieces,
                                    std::chrono::milliseconds pause) {
    input = Input::kPipe;
    input_pieces = std::move(pieces);
    input_source.clear();
    for (const std::string& piece : input_pieces) input_source += piece;
    piece_pause = pause;
    return *this;
  }
  // The pipe is set not to wait (O_NONBLOCK on the child's end), as a judge may leave it.
  RunOptions& PipeNotWaiting() {
    pipe_not_waiting = true;
    return *this;
  }
  RunOptions& InputFromTerminalThatHangsUp(std::string bytes) {
    input = Input::kTerminal;
    input_source = std::move(bytes);
    return *this;
  }
  RunOptions& StandardStreamsToFiles() {
    streams_to_files = true;
    return *this;
  }
  RunOptions& StandardOutputTo(std::string path) {
    standard_output = std::move(path);
    return *this;
  }
  RunOptions& WithoutPermissionOverride() {
    without_permission_override = true;
    return *this;
  }
  RunOptions& WithoutInheritedDescriptors() {
    inherit_descriptors = false;
    return *this;
  }
  RunOptions& Timeout(std::chrono::milliseconds limit) {
    timeout = limit;
    return *this;
  }

  // The child's standard input: /dev/null, a file of the sandbox, a pipe that the test fills with
  // `input_source`, no descriptor at all, or the master side of a terminal whose other side has
  // written `input_source` and closed, so that reads give the bytes and then fail (EIO).
  enum class Input { kNothing, kFile, kPipe, kClosed, kTerminal };
  Input input = Input::kNothing;
  std::string input_source;  // the file's name, or the bytes of the pipe or the terminal
  // The pipe's bytes in the pieces that are written with `piece_pause` between them; all at once
  // when empty.
  std::vector<std::string> input_pieces;
  std::chrono::milliseconds piece_pause{0};
  bool pipe_not_waiting = false;
  // The child's standard output and error as regular files of the base directory rather than
  // pipes, as a judge that keeps them in files gives them (a file-size limit applies to them
  // then); their bytes are returned as `out` and `err` all the same.
  bool streams_to_files = false;
  // The child's standard output opened on this path instead, such as /dev/full; `out` is then
  // empty.
  std::string standard_output;
  // Where the child runs, relative to the base directory or absolute; empty for the base itself.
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
  // The child's limits of descriptors (RLIMIT_NOFILE) and of the size of a file it writes
  // (RLIMIT_FSIZE); inherited when empty.
  std::optional<std::size_t> descriptor_limit;
  std::optional<std::size_t> file_size_limit;
  // Run as root, the child drops the privilege to override file permissions, so that a file
  // that may not be read is not read (see PermissionsCanBeApplied).
  bool without_permission_override = false;
  // Whether the child keeps the descriptors above the standard three that the test process
  // leaves open without close-on-exec; a fuzzer's, for one, must not reach it.
  bool inherit_descriptors = true;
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

// Whether a child can be made to obey file permissions: always when the tests do not run as
// root; as root, only where the privilege that overrides them can be dropped.
bool PermissionsCanBeApplied();

// Runs `command` (the program's path, or the words that start it, then its arguments). Names
// in `options` that are not absolute, and the working directory, are relative to `base`.
RunResult RunProgram(const std::vector<std::string>& command, const std::string& base,
                     const RunOptions& options = {});

}  // namespace test_support
