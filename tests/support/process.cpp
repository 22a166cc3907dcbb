#include "tests/support/process.h"

#include <fcntl.h>
#include <linux/securebits.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

extern char** environ;

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Both ends of the channel that carries one of the child's output streams.
struct Channel {
  int parent = -1;  // read by the test
  int child = -1;   // becomes the child's descriptor
};

Channel MakePipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) Fail("pipe2");
  return {ends[0], ends[1]};
}

// The terminal must not turn "\n" into "\r\n": the test compares the bytes the child wrote.
Channel MakeTerminal() {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) Fail("posix_openpt");
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave < 0) Fail("open pty slave");
  termios settings{};
  if (::tcgetattr(slave, &settings) != 0) Fail("tcgetattr");
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  if (::tcsetattr(slave, TCSANOW, &settings) != 0) Fail("tcsetattr");
  return {master, slave};
}

// Built before the fork: the child may only make async-signal-safe calls.
std::vector<std::string> Environment(const RunOptions& options) {
  const auto& overrides = options.environment;
  std::vector<std::string> entries;
  for (char** entry = environ; options.inherit_environment && *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (!overrides.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : overrides) {
    if (value) entries.push_back(name + "=" + *value);
  }
  return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// What becomes the child's standard input.
struct ChildInput {
  int descriptor = -1;  // -1: /dev/null
  bool closed = false;  // no standard input at all
};

// A terminal whose other side has written `bytes` and closed: the master's reads give the bytes,
// then fail with EIO, as a device whose read fails midway does. The bytes must fit the
// terminal's buffer, since nothing reads them before the child starts.
int TerminalThatHasHungUp(const std::string& bytes) {
  const Channel terminal = MakeTerminal();
  if (::write(terminal.child, bytes.data(), bytes.size()) != std::ssize(bytes)) Fail("write pty");
  ::close(terminal.child);
  return terminal.parent;
}

// `name` as the child's base directory has it.
std::string Resolve(const std::string& base, const std::string& name) {
  if (name.starts_with('/')) return name;
  return base + "/" + name;
}

ChildInput OpenInput(const std::string& base, const RunOptions& options, int& pipe_writer) {
  switch (options.input) {
    case RunOptions::Input::kNothing:
      return {};
    case RunOptions::Input::kClosed:
      return {-1, true};
    case RunOptions::Input::kFile: {
      const int file = ::open(Resolve(base, options.input_source).c_str(), O_RDONLY | O_CLOEXEC);
      if (file < 0) Fail("open " + options.input_source);
      return {file, false};
    }
    case RunOptions::Input::kPipe: {
      // The test writes its end as the child reads, never waiting on a full pipe.
      int ends[2];
      if (::pipe2(ends, O_CLOEXEC) != 0 || ::fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) {
        Fail("pipe2");
      }
      if (options.pipe_not_waiting && ::fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0) Fail("fcntl");
      pipe_writer = ends[1];
      return {ends[0], false};
    }
    case RunOptions::Input::kTerminal:
      return {TerminalThatHasHungUp(options.input_source), false};
  }
  return {};
}

bool SetUpInput(const ChildInput& input) {
  if (input.closed) return ::close(0) == 0;
  const int source = input.descriptor >= 0 ? input.descriptor : ::open("/dev/null", O_RDONLY);
  return source >= 0 && ::dup2(source, 0) == 0;
}

// A regular file of the sandbox for one of the child's output streams, read back afterwards.
Channel MakeFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) Fail("open " + path);
  return {-1, file};
}

// What the child is given besides its arguments, made before the fork.
struct ChildSetting {
  std::string directory;
  ChildInput input;
  const Channel& out;
  const Channel& err;
  const RunOptions& options;
};

bool Limit(int resource, const std::optional<std::size_t>& value) {
  if (!value) return true;
  const rlimit limit{*value, *value};
  return ::setrlimit(resource, &limit) == 0;
}

// Root keeps its user id but gains no capability at the exec: the checker then meets file
// permissions as their owner does.
bool DropPermissionOverride() {
  if (::geteuid() != 0) return true;
  return ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT, 0, 0, 0) == 0 &&
         ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
}

[[noreturn]] void BecomeChild(const ChildSetting& setting, char** argv, char** envp) {
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::signal(SIGINT, SIG_DFL);
  ::signal(SIGPIPE, SIG_DFL);
  if (::chdir(setting.directory.c_str()) != 0 || !SetUpInput(setting.input) ||
      ::dup2(setting.out.child, 1) < 0 || ::dup2(setting.err.child, 2) < 0) {
    ::_exit(127);
  }
  const RunOptions& options = setting.options;
  if (!Limit(RLIMIT_STACK, options.stack_limit) ||
      !Limit(RLIMIT_NOFILE, options.descriptor_limit) ||
      !Limit(RLIMIT_FSIZE, options.file_size_limit) ||
      (options.without_permission_override && !DropPermissionOverride())) {
    ::_exit(127);
  }
  if (!options.inherit_descriptors) ::close_range(STDERR_FILENO + 1, ~0U, 0);
  ::execve(argv[0], argv, envp);
  ::_exit(127);
}

// The child's standard input as the test writes it: its bytes, in pieces with pauses between.
class InputFeed {
 public:
  InputFeed(int writer, const RunOptions& options) : writer_(writer), pause_(options.piece_pause) {
    if (!options.input_pieces.empty()) {
      for (const std::string& piece : options.input_pieces) pieces_.emplace_back(piece);
    } else if (!options.input_source.empty()) {
      pieces_.emplace_back(options.input_source);
    }
    if (pieces_.empty()) Close();
  }

  // The descriptor to wait on for room in the pipe: none while a pause lasts or once closed.
  int Ready(Clock::time_point now) const { return now >= resume_ ? writer_ : -1; }
  // When the pause ends; the far future when there is none.
  Clock::time_point Resume() const { return writer_ >= 0 ? resume_ : Clock::time_point::max(); }

  // Writes as much of the current piece as the pipe takes; closes the pipe when all is written
  // or the child has closed its end.
  void Feed(Clock::time_point now) {
    std::string_view& piece = pieces_[next_];
    const ssize_t written = ::write(writer_, piece.data(), piece.size());
    if (written > 0) piece.remove_prefix(static_cast<std::size_t>(written));
    if (written < 0 && errno != EAGAIN && errno != EINTR) return Close();
    if (!piece.empty()) return;
    if (++next_ == pieces_.size()) return Close();
    resume_ = now + pause_;
  }

  void Close() {
    if (writer_ >= 0) ::close(writer_);
    writer_ = -1;
  }

 private:
  int writer_;
  std::chrono::milliseconds pause_;
  std::vector<std::string_view> pieces_;
  std::size_t next_ = 0;
  Clock::time_point resume_{};
};

bool Reaped(pid_t child, RunResult& result, bool wait) {
  int status = 0;
  pid_t got;
  while ((got = ::waitpid(child, &status, wait ? 0 : WNOHANG)) < 0) {
    if (errno != EINTR) Fail("waitpid");
  }
  if (got == 0) return false;
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return true;
}

// The child's end as a descriptor that poll() wakes on, where the system has one (Linux 5.3 on);
// -1 elsewhere.
int EndOf(pid_t child) {
#if defined(SYS_pidfd_open)
  return static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
#else
  return -1;
#endif
}

// Reads both streams until the child has closed them, feeding its standard input, sending the
// signal and enforcing the time limit on the way; then reaps the child. Where no stream is a
// pipe, it waits for the child's end itself: on the descriptor of its end, or, where there is
// none, looking every few milliseconds.
void Supervise(pid_t child, int out, int err, InputFeed& input, const RunOptions& options,
               RunResult& result) {
  const auto start = Clock::now();
  const auto deadline = start + options.timeout;
  const auto signal_time = start + options.signal_after;
  bool signal_pending = options.signal.has_value();
  const int ended = out < 0 && err < 0 ? EndOf(child) : -1;
  pollfd streams[4] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {-1, POLLOUT, 0}, {ended, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  for (;;) {
    const bool pipes_open = streams[0].fd >= 0 || streams[1].fd >= 0;
    if (!pipes_open && Reaped(child, result, false)) break;
    auto now = Clock::now();
    auto next = result.timed_out ? now + std::chrono::milliseconds(100) : deadline;
    if (signal_pending) next = std::min(next, signal_time);
    next = std::min(next, input.Resume());
    if (!pipes_open && ended < 0) next = std::min(next, now + std::chrono::milliseconds(5));
    streams[2].fd = input.Ready(now);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
    ::poll(streams, 4, static_cast<int>(std::max<long long>(wait.count(), 0)));
    now = Clock::now();
    if (signal_pending && now >= signal_time) {
      ::kill(child, *options.signal);
      signal_pending = false;
    }
    if (!result.timed_out && now >= deadline) {
      ::kill(child, SIGKILL);
      result.timed_out = true;
    }
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {  // a terminal reports its closing as EIO
        ::close(streams[i].fd);
        streams[i].fd = -1;
      }
    }
    if (streams[2].fd >= 0 && streams[2].revents != 0) input.Feed(now);
    if (!pipes_open) continue;
    if (streams[0].fd < 0 && streams[1].fd < 0) {
      Reaped(child, result, true);
      break;
    }
  }
  if (ended >= 0) ::close(ended);
  input.Close();
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

std::string Escaped(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      text += c;
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      text += code;
    }
  }
  return text;
}

std::ostream& operator<<(std::ostream& os, const RunResult& result) {
  if (result.exit_status) os << "exit " << *result.exit_status;
  if (result.signal) os << "signal " << *result.signal;
  if (result.timed_out) os << " (timed out)";
  return os << ", stdout \"" << Escaped(result.out) << "\", console \"" << Escaped(result.err)
            << "\"";
}

bool PermissionsCanBeApplied() {
  if (::geteuid() != 0) return true;
  const pid_t probe = ::fork();
  if (probe < 0) Fail("fork");
  if (probe == 0) ::_exit(DropPermissionOverride() ? 0 : 1);
  int status = 0;
  while (::waitpid(probe, &status, 0) < 0) {
    if (errno != EINTR) Fail("waitpid");
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

RunResult RunProgram(const std::vector<std::string>& command, const std::string& base,
                     const RunOptions& options) {
  // A child that leaves its input unread must end the writing, not the test.
  ::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> argv_strings = command;
  std::vector<std::string> env_strings = Environment(options);
  std::vector<char*> argv = Pointers(argv_strings);
  std::vector<char*> envp = Pointers(env_strings);
  const std::string directory =
      options.working_directory.empty() ? base : Resolve(base, options.working_directory);

  int input_writer = -1;
  const ChildInput input = OpenInput(base, options, input_writer);
  const std::string out_file = Resolve(base, ".stdout");
  const std::string err_file = Resolve(base, ".stderr");
  Channel out;
  if (!options.standard_output.empty()) {
    const int file = ::open(Resolve(base, options.standard_output).c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) Fail("open " + options.standard_output);
    out = {-1, file};
  } else {
    out = options.streams_to_files ? MakeFile(out_file) : MakePipe();
  }
  const Channel err = options.streams_to_files     ? MakeFile(err_file)
                      : options.stderr_on_terminal ? MakeTerminal()
                                                   : MakePipe();
  const ChildSetting setting{directory, input, out, err, options};
  const pid_t child = ::fork();
  if (child < 0) Fail("fork");
  if (child == 0) BecomeChild(setting, argv.data(), envp.data());
  if (input.descriptor >= 0) ::close(input.descriptor);
  ::close(out.child);
  ::close(err.child);

  RunResult result;
  InputFeed feed(input_writer, options);
  Supervise(child, out.parent, err.parent, feed, options, result);
  if (options.streams_to_files) {
    if (options.standard_output.empty()) result.out = ReadWhole(out_file);
    result.err = ReadWhole(err_file);
    std::filesystem::remove(out_file);
    std::filesystem::remove(err_file);
  }
  return result;
}

}  // namespace test_support
