// Faults that are no contestant's, made as a judge or a machine makes them, under each judging
// system's own call: limits set in the checker's process (descriptors, the size of a file, the
// stack), a pipe that does not wait, reads that fail, an output that may not be read, a missing
// answer of a checker that first asks whether data are left, and verdict channels that cannot
// be written. Each system reads every channel that it reads: no fault may be charged to the
// contestant, lose the verdict, or end in a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/judging_systems.h"
#include "tests/support/reports.h"

namespace {

using e2e::Decision;
using e2e::Judgement;
using e2e::JudgingSystem;
using e2e::Names;
using e2e::RunOptions;
using e2e::Sandbox;
using e2e::TestFiles;
using e2e::Verdict;

constexpr const char* kTriangle = "3 3\n0 0\n4 0\n0 3\n";
const TestFiles kAccepted = {kTriangle, "6 1 2 3\n", "6"};
const TestFiles kBetterSolution = {kTriangle, "6 1 2 3\n", "7"};
// A refused token of 250 bytes: the longest comment that a report carries.
const std::string kLongToken(250, 'x');
const TestFiles kLongRefusal = {kTriangle, kLongToken + " 1 2 3\n", "6"};

// The smallest stack limit at which every run ends in its verdict, as the README states it:
// the kernel places the stack up to 8 KiB below its top, at random. The sanitizers' frames
// are larger.
constexpr std::size_t kStatedStackLimit = KALVRIN_E2E_SANITIZED ? 20 * 1024 : 16 * 1024;

// --- where a fault is made: the run about to start under a system's call ---

struct Site {
  const Sandbox& box;
  std::string protocol;
  std::vector<std::string>& arguments;
  RunOptions& options;

  // The file that the argument at `index` names, as a path of the test's own.
  std::string File(std::size_t index) const {
    const std::string& name = arguments.at(index);
    if (name.starts_with('/')) return name;
    const std::string& directory = options.working_directory;
    return box.Path(directory.empty() ? name : directory + "/" + name);
  }
  // Of a system that names the contestant's output.
  std::string Output() const { return File(protocol == "cms" ? 2 : 1); }
  std::string Answer() const { return File(protocol == "cms" || protocol == "icpc" ? 1 : 2); }
  // Of the ICPC format, whose feedback directory may be given without a separator after it.
  std::string JudgeMessage() const {
    const std::string directory = File(2);
    return directory + (directory.ends_with('/') ? "" : "/") + "judgemessage.txt";
  }
};

// A read of /proc/self/mem from its start fails (EIO), whoever reads it.
void ReadFails(const std::string& path) {
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/proc/self/mem", path);
}

// --- what the system must conclude ---

struct Expectation {
  const JudgingSystem& system;
  const Names& quoted;
  const TestFiles& files;

  bool Is(const char* protocol) const { return system.protocol() == protocol; }
  // The text of the system's language.
  std::string Said(const std::string& russian, const std::string& english) const {
    return e2e::Said(system, russian, english);
  }
  // What the system concludes from the library's report of `decision` on its usual channels.
  Judgement Usual(const Decision& decision) const {
    return system.Expected(decision, files, {}, quoted);
  }
  // A run of the ICPC format whose judgemessage.txt cannot be written: its failure and the
  // verdict's line on the standard error, which DOMjudge appends to the judges' message.
  Judgement JudgeMessageUnwritten(const Decision& decision) const {
    const std::string failure =
        "FAIL Check failed Cannot append to the file " + quoted.feedback + "judgemessage.txt\n";
    return {1, "compare-error", failure + decision.line, ""};
  }

  Decision Failure(const std::string& comment) const {
    return e2e::Decided(system, Verdict::kCheckerFailure, comment);
  }
  Decision Failure(const std::string& russian, const std::string& english) const {
    return Failure(Said(russian, english));
  }
  Decision Accepted() const { return e2e::Decided(system, Verdict::kAccepted, "ok!"); }
  Decision BetterSolution() const {
    return e2e::Decided(system, Verdict::kWrongAnswer, "There is a better solution!");
  }
  Decision Format(const std::string& russian, const std::string& english) const {
    return e2e::Decided(system, Verdict::kPresentationError, Said(russian, english));
  }
  // The contestant's area refused: a token of 250 bytes at the start of the output.
  Decision LongRefusal() const {
    return e2e::Decided(
        system, Verdict::kPresentationError,
        e2e::Refused(
            system, " Вместо \"" + kLongToken + "\" ожидалось вещественное",
            "ожидалось вещественное число, найдено \"" + kLongToken +
                "\" (вывод, строка 1, столбец 1)",
            "expected a real number, found \"" + kLongToken + "\" (output, line 1, column 1)"));
  }
  std::string NoFreeDescriptor(const std::string& name) const {
    return Said(" Невозможно открыть файл " + name + " (нет свободного дескриптора)",
                " Cannot open the file " + name + " (no free descriptor)");
  }
  std::string WritesNotKeptApart() const {
    return Said(
        "Невозможно отделить вывод программы проверки от вердикта (нет свободного дескриптора)",
        "Cannot keep the checker's own output apart from the verdict (no free descriptor)");
  }
};

// --- the table ---

bool Every(const std::string&) {
  return true;
}
bool NamedOutput(const std::string& protocol) {
  return protocol != "icpc";
}
bool OutputOnStandardInput(const std::string& protocol) {
  return protocol == "icpc";
}

enum class Limit { kNone, kDescriptors, kStack };

// Why a limit of the process cannot be tested in this build; empty where it can.
std::string WhyNotTested(Limit limit) {
  const bool emulated = !e2e::kEmulator.empty();
  if (limit == Limit::kDescriptors && emulated) {
    return "under an emulator, which holds descriptors of its own";
  }
  if (limit == Limit::kDescriptors && KALVRIN_E2E_SANITIZED) {
    return "in the sanitizer build, whose loader and run-time hold descriptors of their own";
  }
#if defined(__x86_64__)
  const bool x86 = true;
#else
  const bool x86 = false;
#endif
  if (limit == Limit::kStack && (emulated || !x86)) {
    return "on x86-64 only: an emulator's guest stack does not follow the limit";
  }
  return "";
}

struct Fault {
  const char* name;
  const char* checker;  // the polygon checker "2", or the checker of tokens
  TestFiles files;
  bool (*applies)(const std::string& protocol);
  void (*make)(const Site&);
  Judgement (*expected)(const Expectation&);
  // Checks of the files after the run under a system of `protocol`; none when empty.
  void (*after)(const Sandbox&, const std::string& protocol) = nullptr;
  // Which limit of the process it counts on, where a build may not follow it.
  Limit limit = Limit::kNone;
  // Whether it needs file permissions to hold, which root overrides.
  bool needs_permissions = false;
};

// clang-format off
const Fault kFaults[] = {
  {"NoDescriptorToSpare", "2", kAccepted, Every,
   [](const Site& s) { s.options.DescriptorLimit(3); },
   [](const Expectation& e) {
     if (e.Is("native")) return e.Usual(e.Failure(e.NoFreeDescriptor(e.quoted.input)));
     if (e.Is("icpc")) return e.JudgeMessageUnwritten(e.Failure(e.NoFreeDescriptor(e.quoted.input)));
     return e.Usual(e.Failure(e.WritesNotKeptApart()));
   }, nullptr, Limit::kDescriptors},

  // A judge that keeps the standard streams in files, under a limit of their size: where the
  // exit status carries the verdict it still does; where a channel must carry it, the run fails.
  {"FileSizeLimitWithTheStreamsInFiles", "2", kBetterSolution, Every,
   [](const Site& s) { s.options.FileSizeLimit(0).StandardStreamsToFiles(); },
   [](const Expectation& e) -> Judgement {
     if (e.Is("native")) return {2, "wrong answer", "", ""};
     if (e.Is("icpc")) return {1, "compare-error", "", ""};
     if (e.Is("cms")) return {1, "evaluation failed", "", ""};
     if (e.Is("ejudge")) return {5, "WA", "", ""};
     return {1, "wrong answer", "", ""};
   }},
  {"FileSizeLimit", "2", kBetterSolution, Every,
   [](const Site& s) { s.options.FileSizeLimit(0); },
   [](const Expectation& e) {
     if (e.Is("icpc")) return e.JudgeMessageUnwritten(e.BetterSolution());
     return e.Usual(e.BetterSolution());
   }},
  {"VerdictChannelIsDevFull", "2", kBetterSolution, Every,
   [](const Site& s) {
     if (s.protocol == "native") {
       s.arguments.push_back("/dev/full");
     } else if (s.protocol == "icpc") {
       std::filesystem::create_symlink("/dev/full", s.JudgeMessage());
     } else {
       s.options.StandardOutputTo("/dev/full");
     }
   },
   [](const Expectation& e) -> Judgement {
     if (e.Is("native")) {
       return {4, "checker failure",
               "\nНевозможно создать файл результатов /dev/full (нет места на устройстве)\n", ""};
     }
     if (e.Is("icpc")) return e.JudgeMessageUnwritten(e.BetterSolution());
     if (e.Is("cms")) {
       return {1, "evaluation failed",
               "FAIL Check failed Cannot write the score to the standard output",
               e.BetterSolution().line};
     }
     if (e.Is("ejudge")) return {5, "WA", "", ""};
     return {1, "wrong answer", "", ""};
   },
   [](const Sandbox&, const std::string&) {
     struct stat status {};
     EXPECT_EQ(::stat("/dev/full", &status), 0);
     EXPECT_TRUE(S_ISCHR(status.st_mode));
   }},
  {"VerdictFileIsADirectory", "2", kBetterSolution,
   [](const std::string& protocol) { return protocol == "native" || protocol == "icpc"; },
   [](const Site& s) {
     if (s.protocol == "native") {
       s.box.MakeDirectory("verdict");
       s.arguments.push_back("verdict");
     } else {
       s.box.MakeDirectory(s.JudgeMessage());
     }
   },
   [](const Expectation& e) -> Judgement {
     if (e.Is("native")) {
       return {4, "checker failure", "\nНевозможно создать файл результатов verdict (это каталог)\n",
               ""};
     }
     return e.JudgeMessageUnwritten(e.BetterSolution());
   },
   [](const Sandbox& box, const std::string& protocol) {
     EXPECT_TRUE(protocol != "native" || std::filesystem::is_directory(box.Path("verdict")));
   }},
  // An older result file, read-only, that claims an accepted answer: it must not stand.
  {"OlderResultFileThatMayNotBeWritten", "2", kBetterSolution,
   [](const std::string& protocol) { return protocol == "native"; },
   [](const Site& s) {
     s.box.Write("verdict", test_support::ResultFileText(0, "ok", "ok!"));
     std::filesystem::permissions(s.box.Path("verdict"), std::filesystem::perms::owner_read);
     s.arguments.push_back("verdict");
     s.options.WithoutPermissionOverride();
   },
   [](const Expectation&) -> Judgement {
     return {4, "checker failure",
             "\nНевозможно создать файл результатов verdict (доступ запрещён); файл с этим "
             "именем удалён\n", ""};
   },
   [](const Sandbox& box, const std::string&) { EXPECT_FALSE(box.Exists("verdict")); },
   Limit::kNone, true},
  // What a limit lets through of the result file is no verdict: it is removed.
  {"ResultFileCutByAFileSizeLimit", "2", kBetterSolution,
   [](const std::string& protocol) { return protocol == "native"; },
   [](const Site& s) {
     s.arguments.push_back("verdict");
     s.options.FileSizeLimit(40);
   },
   [](const Expectation&) -> Judgement {
     return {4, "checker failure",
             "\nНевозможно создать файл результатов verdict (превышен предел размера файла); "
             "файл с этим именем удалён\n", ""};
   },
   [](const Sandbox& box, const std::string&) { EXPECT_FALSE(box.Exists("verdict")); }},
  // An earlier pass's message without its line end: the verdict starts a line of its own.
  {"EarlierJudgeMessageWithoutALineEnd", "2", kAccepted, OutputOnStandardInput,
   [](const Site& s) { s.box.Write(s.JudgeMessage(), "an earlier pass"); },
   [](const Expectation& e) -> Judgement {
     return {42, "correct", "an earlier pass\n" + e.Accepted().line, ""};
   }},

  // A pipe set not to wait finds no data between the pieces of an output: that is no end.
  {"PipeThatDoesNotWait", "2", kAccepted, OutputOnStandardInput,
   [](const Site& s) {
     s.options.InputFromPipeInPieces({"6 1", " 2 3\n"}, std::chrono::milliseconds(100))
         .PipeNotWaiting();
   },
   [](const Expectation& e) { return e.Usual(e.Accepted()); }},
  {"PipeThatDoesNotWaitWithDataAfterTheAnswer", "2", {kTriangle, "6 1 2 3\nx", "6"},
   OutputOnStandardInput,
   [](const Site& s) {
     s.options.InputFromPipeInPieces({"6 1 2 3\n", "x"}, std::chrono::milliseconds(100))
         .PipeNotWaiting();
   },
   [](const Expectation& e) { return e.Usual(e.Format("Лишняя информация в выходном файле", "Extra data in the output file")); }},

  // A read that fails is the machine's: never the end of the data, whoever's file it is.
  {"OutputReadFails", "2", kAccepted, Every,
   [](const Site& s) {
     if (s.protocol == "icpc") {
       s.options.InputFromFile("/proc/self/mem");
     } else {
       ReadFails(s.Output());
     }
   },
   [](const Expectation& e) { return e.Usual(e.Failure("Ошибка чтения " + e.quoted.output, "Read error " + e.quoted.output)); }},
  {"AnswerReadFails", "2", kAccepted, Every,
   [](const Site& s) { ReadFails(s.Answer()); },
   [](const Expectation& e) {
     return e.Usual(e.Failure("Ошибка чтения " + e.quoted.answer + " (" + e.quoted.answer + ")",
                              "Read error " + e.quoted.answer + " (" + e.quoted.answer + ")"));
   }},
  // A correct output, then a read that fails: the output may have been cut.
  {"OutputCutByAFailedRead", "2", kAccepted, OutputOnStandardInput,
   [](const Site& s) { s.options.InputFromTerminalThatHangsUp("6 1 2 3\n"); },
   [](const Expectation& e) { return e.Usual(e.Failure("Ошибка чтения stdin", "Read error stdin")); }},

  // An output that may not be read is one that a contestant's program can make so.
  {"OutputThatMayNotBeRead", "2", kAccepted, NamedOutput,
   [](const Site& s) {
     std::filesystem::permissions(s.Output(), std::filesystem::perms::none);
     s.options.WithoutPermissionOverride();
   },
   [](const Expectation& e) { return e.Usual(e.Format(" Отсутствует файл " + e.quoted.output, " Missing file " + e.quoted.output)); },
   nullptr, Limit::kNone, true},

  // With no answer, a checker that reads while the answer has data must not judge against
  // nothing and accept an empty output.
  {"MissingAnswerAskedWhetherDataAreLeft", "tokens", {kTriangle, "", "6"}, Every,
   [](const Site& s) { std::filesystem::remove(s.Answer()); },
   [](const Expectation& e) { return e.Usual(e.Failure(" Отсутствует файл " + e.quoted.answer, " Missing file " + e.quoted.answer)); }},

  {"StackLimit", "2", kLongRefusal, Every,
   [](const Site& s) { s.options.StackLimit(kStatedStackLimit).EmptyEnvironment(); },
   [](const Expectation& e) {
     return e.Usual(e.LongRefusal());
   }, nullptr, Limit::kStack},
};
// clang-format on

std::string CheckerPath(const JudgingSystem& system, const std::string& checker) {
  const std::string protocol = system.protocol();
  const std::string suffix = protocol == "native" ? "" : "-" + protocol;
  if (checker == "2") return std::string(KALVRIN_E2E_PROTOCOL_CHECKERS) + "/2" + suffix;
  return std::string(KALVRIN_E2E_CHECKERS) + "/" + checker + suffix;
}

using Make = std::function<void(const Site&)>;

// Judges `files` in `box` under `system`'s call, with the fault that `make` makes.
Judgement JudgeWith(const JudgingSystem& system, const TestFiles& files, const Make& make,
                    Sandbox& box) {
  box.ChangeEveryRun([&](std::vector<std::string>& arguments, RunOptions& options) {
    make({box, system.protocol(), arguments, options});
  });
  return system.Judge(box, files, {});
}

struct Run {
  std::shared_ptr<const JudgingSystem> system;
  const Fault* fault;

  std::string name() const { return system->name() + "_" + fault->name; }
};

void PrintTo(const Run& run, std::ostream* os) {
  *os << run.name();
}

std::vector<Run> AllRuns() {
  std::vector<Run> runs;
  for (const auto& system : e2e::JudgingSystems()) {
    for (const Fault& fault : kFaults) {
      if (fault.applies(system->protocol())) runs.push_back({system, &fault});
    }
  }
  return runs;
}

class Faults : public testing::TestWithParam<Run> {};

TEST_P(Faults, AreNeverChargedToTheContestantNorLost) {
  const auto& [system, fault] = GetParam();
  if (const std::string why = WhyNotTested(fault->limit); !why.empty()) GTEST_SKIP() << why;
  if (fault->needs_permissions && !e2e::PermissionsCanBeApplied()) {
    GTEST_SKIP() << "running as root, and the privilege to override file permissions cannot be "
                    "dropped here";
  }
  Sandbox box(CheckerPath(*system, fault->checker));
  const Judgement judgement = JudgeWith(*system, fault->files, fault->make, box);
  const Names quoted = system->Quoted(box, {});
  EXPECT_EQ(judgement, fault->expected({*system, quoted, fault->files}));
  if (fault->after != nullptr) fault->after(box, system->protocol());
}

INSTANTIATE_TEST_SUITE_P(EverySystem, Faults, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<Run>& info) { return info.param.name(); });

class EverySystem : public testing::TestWithParam<std::shared_ptr<const JudgingSystem>> {};

}  // namespace

// Names a system in test listings; found by argument-dependent lookup through the pointer's type.
namespace e2e {
void PrintTo(const std::shared_ptr<const JudgingSystem>& system, std::ostream* os) {
  *os << system->name();
}
}  // namespace e2e

namespace {

INSTANTIATE_TEST_SUITE_P(Faults, EverySystem, testing::ValuesIn(e2e::JudgingSystems()),
                         [](const auto& info) { return info.param->name(); });

// From no descriptor to spare up to enough for the whole run, every limit ends the run in its
// verdict or in a checker failure that the system reads as one: a file opened for want of a
// descriptor is never missing, and a verdict channel is never pointed elsewhere.
TEST_P(EverySystem, EveryLimitOfDescriptorsEndsInTheVerdictOrACheckerFailure) {
  if (const std::string why = WhyNotTested(Limit::kDescriptors); !why.empty()) {
    GTEST_SKIP() << why;
  }
  const JudgingSystem& system = *GetParam();
  for (std::size_t limit = 3; limit <= 12; ++limit) {
    SCOPED_TRACE(limit);
    Sandbox box(CheckerPath(system, "2"));
    const Judgement judgement = JudgeWith(
        system, kAccepted, [limit](const Site& s) { s.options.DescriptorLimit(limit); }, box);
    const Names quoted = system.Quoted(box, {});
    const Expectation e{system, quoted, kAccepted};
    std::vector<Decision> decisions = {e.Accepted(), e.Failure(e.WritesNotKeptApart())};
    for (const std::string* name : {&quoted.input, &quoted.output, &quoted.answer}) {
      decisions.push_back(e.Failure(e.NoFreeDescriptor(*name)));
    }
    std::vector<Judgement> allowed;
    for (const Decision& decision : decisions) {
      allowed.push_back(e.Usual(decision));
      if (e.Is("icpc")) allowed.push_back(e.JudgeMessageUnwritten(decision));
    }
    EXPECT_NE(std::ranges::find(allowed, judgement), allowed.end()) << judgement;
    if (limit == 12) {
      EXPECT_EQ(judgement, e.Usual(e.Accepted()));
    }
  }
}

// The README's stack figure, over repeated runs, since the kernel places the stack at a random
// offset: the longest comment, the deepest report of all in the native protocol (a result file
// given up), and an exception that leaves main(), whose unwinding takes the most stack.
TEST_P(EverySystem, AtTheStatedStackLimitEveryRunEndsInItsVerdict) {
  if (const std::string why = WhyNotTested(Limit::kStack); !why.empty()) GTEST_SKIP() << why;
  const JudgingSystem& system = *GetParam();
  const bool native = system.protocol() == "native";
  const Make limited = [](const Site& s) {
    s.options.StackLimit(kStatedStackLimit).EmptyEnvironment();
    if (s.protocol == "native") s.arguments.push_back("no-such-directory/res");
  };
  // The native protocol reports either failure to its result file, which cannot be written.
  const Judgement given_up = {4, "checker failure",
                              "\nНевозможно создать файл результатов no-such-directory/res (нет "
                              "такого файла или каталога)\n",
                              ""};
  const TestFiles thrown = {"text", kAccepted.output, kAccepted.answer};
  for (int run = 0; run < 100; ++run) {
    SCOPED_TRACE(run);
    Sandbox refusing(CheckerPath(system, "2"));
    const Names quoted = system.Quoted(refusing, {});
    const Expectation refusal{system, quoted, kLongRefusal};
    ASSERT_EQ(JudgeWith(system, kLongRefusal, limited, refusing),
              native ? given_up : refusal.Usual(refusal.LongRefusal()));

    Sandbox throwing(CheckerPath(system, "main_throws"));
    const Expectation exception{system, quoted, thrown};
    ASSERT_EQ(JudgeWith(system, thrown, limited, throwing),
              native ? given_up
                     : exception.Usual(exception.Failure(
                           "Необработанное исключение: Ответ жюри: \\x1B[2J ✓ \\xFF 42",
                           "Uncaught exception: Ответ жюри: \\x1B[2J ✓ \\xFF 42")));
  }
}

}  // namespace
