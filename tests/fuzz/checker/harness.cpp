// Whole-program fuzz harness: turns one fuzz input into the three files of a test, runs the
// real checker on them as a judging system would, and aborts (a crash, to the fuzzer) whenever
// the run breaks a promise the checker makes to a judging system: an exit status of 0-4, 201
// or 205; a result file of exactly three CR LF lines, with no control byte, that agrees with
// the exit status and with the console; a result file that cannot be written said so on the
// console after its line end; a run-time error line alone on the standard output; no raw
// control byte on the console; no death by a signal (which is how a sanitizer reports) and no
// hang.
//
// Input layout: one byte of options, then the input, output and answer files separated by
// "@@@" (later separators belong to the answer file). Options:
//   bits 0-1  result file: 0 none; 1 a fresh one, cross-checked against a run without it;
//             2 an existing file to be replaced; 3 one that cannot be written
//   bit 2     for an unwritable result file: /dev/full rather than a missing directory
//   bits 3-5  the input, output or answer file is absent
//   bit 7     a wrong number of arguments: five when bit 6 is set, else two
//
// Usage: harness FILE...  (one run per file; afl-fuzz passes one file as @@)
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kalvrin/cp866.h"
#include "tests/support/process.h"
#include "tests/support/reports.h"

namespace {

constexpr const char* kChecker = KALVRIN_FUZZ_CHECKER;
constexpr std::string_view kSeparator = "@@@";
constexpr std::chrono::seconds kTimeLimit{5};
// More lines and more bytes than a short report, so that a file written over without being
// truncated keeps a stale tail that the three-line check sees.
const std::string kStaleResult =
    test_support::ResultFileText(9, "stale", "a stale comment from an earlier run of the checker") +
    "a fourth line\r\na fifth line\r\n";

constexpr std::array<std::string_view, 5> kDisplayName = {
    "ok", "PC Частично-верный ответ", "WA Неверный ответ", "PE Неверный формат вывода", "Облом"};
constexpr int kFail = 4;

enum class ResultMode { kNone, kFresh, kExisting, kUnwritable };

struct Scenario {
  ResultMode result_mode = ResultMode::kNone;
  bool full_device = false;
  std::array<bool, 3> absent = {};
  std::optional<int> wrong_argument_count;
  std::array<std::string, 3> contents;  // input, output, answer
};

struct Outcome {
  bool timed_out = false;
  int signal = 0;
  int status = -1;
  std::string out;
  std::string err;
};

// --- failing ---

std::string current_input;
std::string workspace;

void RemoveWorkspace();

[[noreturn]] void Fail(const std::string& why, const Outcome& outcome) {
  RemoveWorkspace();
  std::fprintf(stderr, "%s: %s\n  exit status %d, signal %d%s\n  stdout: [%s]\n  stderr: [%s]\n",
               current_input.c_str(), why.c_str(), outcome.status, outcome.signal,
               outcome.timed_out ? ", timed out" : "", outcome.out.c_str(), outcome.err.c_str());
  std::abort();
}

// A harness that cannot do its work must not pass every input unjudged.
[[noreturn]] void Die(const std::string& why) {
  std::fprintf(stderr, "harness: %s: %s\n", why.c_str(), std::strerror(errno));
  std::abort();
}

// --- files ---

std::string ReadFile(const std::string& path) {
  std::string data;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Die("cannot open " + path);
  char chunk[4096];
  ssize_t got;
  while ((got = ::read(descriptor, chunk, sizeof chunk)) > 0) data.append(chunk, got);
  ::close(descriptor);
  return data;
}

std::optional<std::string> ReadIfExists(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return std::nullopt;
  return ReadFile(path);
}

void WriteFile(const std::string& path, std::string_view data) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0 || ::write(descriptor, data.data(), data.size()) != ssize_t(data.size())) {
    Die("cannot write " + path);
  }
  ::close(descriptor);
}

bool Exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

std::string InWorkspace(const char* name) {
  return workspace + "/" + name;
}

// Shared memory keeps the fuzzer's many small files off the disk.
void MakeWorkspace() {
  for (const char* base : {"/dev/shm", "/tmp"}) {
    std::string pattern = std::string(base) + "/kalvrin-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) continue;
    workspace = pattern;
    return;
  }
  Die("cannot create a workspace");
}

// Removes whatever the runs left, including what a faulty checker might have created.
void RemoveWorkspace() {
  if (workspace.empty()) return;
  if (DIR* dir = ::opendir(workspace.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = workspace + "/" + name;
      if (::unlink(path.c_str()) != 0) ::rmdir(path.c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(workspace.c_str());
  workspace.clear();
}

// --- the fuzz input ---

Scenario Decode(std::string_view data) {
  Scenario scenario;
  if (data.empty()) return scenario;
  const auto options = static_cast<unsigned char>(data[0]);
  scenario.result_mode = static_cast<ResultMode>(options & 3);
  scenario.full_device = options & 4;
  for (int k = 0; k < 3; ++k) scenario.absent[k] = options & (8 << k);
  if (options & 0x80) scenario.wrong_argument_count = options & 0x40 ? 5 : 2;

  data.remove_prefix(1);
  for (int k = 0; k < 2; ++k) {
    const std::size_t end = data.find(kSeparator);
    scenario.contents[k] = data.substr(0, end);
    if (end == std::string_view::npos) return scenario;
    data.remove_prefix(end + kSeparator.size());
  }
  scenario.contents[2] = data;
  return scenario;
}

// The three names for the checker; an absent file gets a name that nothing creates.
std::array<std::string, 3> PlaceFiles(const Scenario& scenario) {
  static constexpr std::array<const char*, 3> kNames = {"input", "output", "answer"};
  static constexpr std::array<const char*, 3> kAbsentNames = {"no-input", "no-output", "no-answer"};
  std::array<std::string, 3> paths;
  for (int k = 0; k < 3; ++k) {
    paths[k] = InWorkspace(scenario.absent[k] ? kAbsentNames[k] : kNames[k]);
    if (!scenario.absent[k]) WriteFile(paths[k], scenario.contents[k]);
  }
  return paths;
}

// --- running the checker ---

void SetSanitizerOptions() {
  // A sanitizer's report must end the process by a signal: its default exit status of 1 would
  // pass for a verdict. Later options override earlier ones, so the caller's stay otherwise.
  for (const auto& [name, required] :
       {std::pair{"ASAN_OPTIONS", ":abort_on_error=1"},
        std::pair{"UBSAN_OPTIONS", ":halt_on_error=1:abort_on_error=1:print_stacktrace=1"}}) {
    const char* given = std::getenv(name);
    ::setenv(name, (std::string(given ? given : "") + required).c_str(), 1);
  }
}

// Run as a judging system runs a checker: the standard input empty, its standard output and
// error in files (which wake the harness only when the run ends), nothing of the harness's own
// descriptors (a fuzzer's among them) inherited, and a time limit.
Outcome Run(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {kChecker};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const test_support::RunResult run = test_support::RunProgram(
      command, workspace,
      test_support::RunOptions().StandardStreamsToFiles().WithoutInheritedDescriptors().Timeout(
          kTimeLimit));
  return {run.timed_out, run.signal.value_or(0), run.exit_status.value_or(-1), run.out, run.err};
}

// --- what every run promises ---

bool IsRunTimeError(const Outcome& outcome) {
  return outcome.status == 201 || outcome.status == 205;
}

bool IsVerdict(const Outcome& outcome) {
  return outcome.status >= 0 && outcome.status <= kFail;
}

void CheckRunTimeErrorLine(const Outcome& outcome) {
  if (!test_support::IsRunTimeErrorLine(outcome.out, outcome.status)) {
    Fail("malformed run-time error line", outcome);
  }
  if (!outcome.err.empty()) Fail("console output with a run-time error", outcome);
}

bool IsRawControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && byte != '\n') || byte == 0x7F;
}

// The console is a pipe here: `lines` lines, and no byte that a terminal would obey.
void CheckConsoleIsClean(const Outcome& outcome, std::size_t lines) {
  const std::string_view err = outcome.err;
  if (!err.ends_with('\n') || static_cast<std::size_t>(std::ranges::count(err, '\n')) != lines) {
    Fail("the console report is not exactly " + std::to_string(lines) + " line(s)", outcome);
  }
  if (std::ranges::any_of(err, IsRawControl)) Fail("raw control byte on the console", outcome);
}

// A result file that cannot be written adds a line that says why.
void CheckEveryRun(const Outcome& outcome, std::size_t console_lines = 1) {
  if (outcome.timed_out) Fail("hang", outcome);
  if (outcome.signal != 0) Fail("killed by a signal", outcome);
  if (!IsVerdict(outcome) && !IsRunTimeError(outcome)) Fail("unexpected exit status", outcome);
  if (IsRunTimeError(outcome)) return CheckRunTimeErrorLine(outcome);
  if (!outcome.out.empty()) Fail("standard output besides a run-time error", outcome);
  CheckConsoleIsClean(outcome, console_lines);
}

// --- the report ---

std::string ShownOnConsole(std::string_view cp866) {
  std::string shown;
  for (const char c : cp866) {
    char utf8[kalvrin::cp866::kMaxUtf8Length];
    shown.append(utf8, kalvrin::cp866::AppendUtf8(
                           kalvrin::cp866::kGlyph[static_cast<unsigned char>(c)], utf8));
  }
  return shown;
}

// The characters of UTF-8 that the console wrote, each character of the table at most three
// bytes long; U+FFFD for a malformed sequence.
std::u32string Characters(std::string_view utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > utf8.size()) return text + U'\uFFFD';
    char32_t c = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    text += c;
    i += length;
  }
  return text;
}

// Whether `c` is the glyph that the console shows for a control byte.
bool IsControlGlyph(char32_t c) {
  for (unsigned byte = 0; byte < 0x20; ++byte) {
    if (kalvrin::cp866::kGlyph[byte] == c) return true;
  }
  return c == kalvrin::cp866::kGlyph[0x7F];
}

// Whether the console shows `expected`, a text made from the result file, where each "?" of the
// file may stand for a control byte that the console shows as its glyph.
bool ConsoleShows(std::string_view console, std::string_view expected) {
  const std::u32string shown = Characters(console);
  const std::u32string wanted = Characters(expected);
  if (shown.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != wanted[i] && !(wanted[i] == U'?' && IsControlGlyph(shown[i]))) return false;
  }
  return true;
}

struct Report {
  int number;
  std::string comment;  // code page 866, as in the file
};

Report CheckResultFile(const Outcome& outcome, const std::optional<std::string>& file) {
  if (!file) Fail("no result file after a verdict", outcome);
  const auto lines = test_support::ParseResultFile(*file);
  if (!lines) Fail("the result file is not its three CR LF lines: [" + *file + "]", outcome);
  if (lines->number.size() != 1 || lines->number[0] < '0' || lines->number[0] > '4') {
    Fail("bad first line of the result file: [" + *file + "]", outcome);
  }
  const int number = lines->number[0] - '0';
  if (ShownOnConsole(lines->name) != kDisplayName[number]) {
    Fail("the result file names another verdict than its number: [" + *file + "]", outcome);
  }
  if (std::ranges::any_of(*file, [](char c) { return IsRawControl(c) && c != '\r'; })) {
    Fail("a control byte in the result file: [" + *file + "]", outcome);
  }
  if (outcome.status != (number == kFail ? kFail : 0)) {
    Fail("exit status disagrees with the result file's number", outcome);
  }
  if (outcome.err != "\n") Fail("the console shows more than a line end", outcome);
  return {number, std::string(lines->comment)};
}

void CheckConsoleNamesVerdict(const Outcome& outcome) {
  if (!outcome.err.starts_with(std::string(kDisplayName[outcome.status]) + " ")) {
    Fail("the console does not name the exit status's verdict", outcome);
  }
}

// What the run without a result file must have shown for the report in the file.
std::string ExpectedConsole(const Report& report) {
  const std::string framed = (" " + report.comment + " ").substr(0, 255);
  return std::string(kDisplayName[report.number]) + ShownOnConsole(framed) + "\n";
}

// --- the scenarios ---

void JudgeWithoutResultFile(const std::array<std::string, 3>& paths) {
  const Outcome outcome = Run({paths.begin(), paths.end()});
  CheckEveryRun(outcome);
  if (IsVerdict(outcome)) CheckConsoleNamesVerdict(outcome);
}

// The same test judged twice, to the console and to a result file, must give the same report.
void JudgeFreshResultFile(const std::array<std::string, 3>& paths) {
  const Outcome console = Run({paths.begin(), paths.end()});
  CheckEveryRun(console);
  const std::string result = InWorkspace("result");
  const Outcome filed = Run({paths[0], paths[1], paths[2], result});
  CheckEveryRun(filed);
  const std::optional<std::string> file = ReadIfExists(result);
  if (IsRunTimeError(filed)) {
    if (file) Fail("result file written despite a run-time error", filed);
    if (filed.out != console.out) Fail("the run-time error differs without a result file", console);
    return;
  }
  const Report report = CheckResultFile(filed, file);
  if (console.status != report.number) Fail("verdict differs without a result file", console);
  if (!ConsoleShows(console.err, ExpectedConsole(report))) {
    Fail("the console report differs from the result file's", console);
  }
}

void JudgeExistingResultFile(const std::array<std::string, 3>& paths) {
  const std::string result = InWorkspace("result");
  WriteFile(result, kStaleResult);
  const Outcome outcome = Run({paths[0], paths[1], paths[2], result});
  CheckEveryRun(outcome);
  const std::optional<std::string> file = ReadIfExists(result);
  if (!IsRunTimeError(outcome)) {
    CheckResultFile(outcome, file);
  } else if (file != kStaleResult) {
    Fail("the result file was touched despite a run-time error", outcome);
  }
}

void JudgeUnwritableResultFile(const std::array<std::string, 3>& paths, bool full_device) {
  const std::string result = full_device ? "/dev/full" : InWorkspace("missing/result");
  const Outcome outcome = Run({paths[0], paths[1], paths[2], result});
  CheckEveryRun(outcome, 2);
  if (IsRunTimeError(outcome)) return;
  if (outcome.status != kFail) Fail("an unwritable result file is no checker failure", outcome);
  const std::string reason = "\nНевозможно создать файл результатов " + result + " (";
  if (!outcome.err.starts_with(reason)) Fail("the console does not say why", outcome);
  if (Exists(InWorkspace("missing"))) Fail("a directory was created for the result file", outcome);
}

// The command line is refused before any file is touched, so the report goes to the console.
void JudgeWrongArgumentCount(const std::array<std::string, 3>& paths, int count) {
  const std::string result = InWorkspace("result");
  std::vector<std::string> arguments = {paths[0], paths[1]};
  if (count == 5) arguments.insert(arguments.end(), {paths[2], result, result});
  const Outcome outcome = Run(arguments);
  CheckEveryRun(outcome);
  if (outcome.status != kFail) Fail("a wrong argument count is no checker failure", outcome);
  CheckConsoleNamesVerdict(outcome);
  if (Exists(result)) Fail("result file written for a wrong command line", outcome);
}

void Judge(const Scenario& scenario) {
  const std::array<std::string, 3> paths = PlaceFiles(scenario);
  if (scenario.wrong_argument_count) {
    return JudgeWrongArgumentCount(paths, *scenario.wrong_argument_count);
  }
  switch (scenario.result_mode) {
    case ResultMode::kNone:
      return JudgeWithoutResultFile(paths);
    case ResultMode::kFresh:
      return JudgeFreshResultFile(paths);
    case ResultMode::kExisting:
      return JudgeExistingResultFile(paths);
    case ResultMode::kUnwritable:
      return JudgeUnwritableResultFile(paths, scenario.full_device);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
    return 2;
  }
  if (::access(kChecker, X_OK) != 0) Die(std::string("cannot run ") + kChecker);
  SetSanitizerOptions();
  for (int k = 1; k < argc; ++k) {
    current_input = argv[k];
    const Scenario scenario = Decode(ReadFile(current_input));
    MakeWorkspace();
    Judge(scenario);
    RemoveWorkspace();
  }
  return 0;
}
