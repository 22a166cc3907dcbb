// Runs a checker as a judging system would, in a fresh directory of fixture files (see
// tests/support/process.h for how the process is run and what it is given).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/reports.h"

namespace e2e {

using test_support::Escaped;
using test_support::IsRunTimeErrorLine;
using test_support::PermissionsCanBeApplied;
using test_support::RunOptions;
using test_support::RunResult;

// The executables under test, built alongside the tests.
inline constexpr const char* kChecker2 = KALVRIN_E2E_CHECKER_2;
inline constexpr const char* kQuitWith = KALVRIN_E2E_QUIT_WITH;
inline constexpr const char* kRealError = KALVRIN_E2E_REAL_ERROR;
// The words put before a program's path to start it: in a cross build the emulator and its
// arguments, since the host cannot run the target's programs by itself; none in a native build.
inline const std::vector<std::string> kEmulator = {KALVRIN_E2E_EMULATOR};

// Strict UTF-8, as Python decodes it: nullopt for any malformed sequence.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// Text conversion from the test's UTF-8 to the code page 866 of the library's files, by the
// library's own table; a character outside the code page fails the test.
std::string ToCp866(std::string_view utf8);
// UTF-8 text as the native report shows it: each character that code page 866 lacks as "?".
std::string AsCodePage866Shows(std::string_view utf8);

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
  // The file's bytes; nullopt when it does not exist or is no regular file (a directory, a
  // device).
  std::optional<std::string> Read(std::string_view name) const;
  bool Exists(std::string_view name) const;

  // `change` is applied to the arguments and the options of every later run, just before it
  // starts, after whoever calls Run has placed its files: a fault made as a judge or a machine
  // makes it, under a judging system's own call.
  using Change = std::function<void(std::vector<std::string>& arguments, RunOptions& options)>;
  void ChangeEveryRun(Change change) { change_ = std::move(change); }

  RunResult Run(const std::vector<std::string>& arguments, const RunOptions& options = {}) const;
  RunResult Run(std::initializer_list<std::string> arguments,
                const RunOptions& options = {}) const {
    return Run(std::vector<std::string>(arguments), options);
  }

 private:
  std::string program_;
  std::string directory_;
  Change change_;
};

}  // namespace e2e
