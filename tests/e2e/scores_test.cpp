// Scores under every judging system: one table of runs of a checker whose input names its score,
// each judged by each system as that system sets up a scored problem (judging_systems.h, Scoring)
// and read from the system's own channel, with the points that the system gives a test worth 10.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/judging_systems.h"

namespace {

using e2e::Judgement;
using e2e::JudgingSystem;
using e2e::Scoring;
using e2e::Setting;
using e2e::TestFiles;

// What one system concludes: its exit status and its verdict with the points.
struct Expected {
  int exit_status;
  const char* verdict;
};

// The systems of the table, in its columns' order; both CMS task types read the same.
enum Column { kNative, kDomjudge, kIcpcFormat, kCms, kEjudge, kDmoj, kColumns };

std::optional<Column> ColumnOf(const JudgingSystem& system) {
  const std::string name = system.name();
  if (name == "Native") return kNative;
  if (name == "Domjudge") return kDomjudge;
  if (name == "IcpcOutputPiped") return kIcpcFormat;
  if (name == "Cms" || name == "CmsBatchAndOutput") return kCms;
  if (name == "Ejudge") return kEjudge;
  if (name == "Dmoj") return kDmoj;
  return std::nullopt;  // BAPCtools refuses a scored problem
}

// A text in Russian and in English; one given alone is both.
struct Texts {
  constexpr Texts(const char* both) : russian(both), english(both) {}  // NOLINT
  constexpr Texts(const char* russian, const char* english) : russian(russian), english(english) {}
  const char* russian;
  const char* english;
  std::string In(Column column) const {
    return column == kNative || column == kEjudge ? russian : english;
  }
};

struct Case {
  const char* name;
  const char* input;  // the fraction and the comment
  const char* output;
  Texts display_name;  // the library's verdict, as its message names it
  Texts comment;       // UTF-8
  std::array<Expected, kColumns> expected;
};

constexpr Texts kWhole = "ok";
constexpr Texts kPart{"PC Частично-верный ответ", "PC Partly correct"};
constexpr Texts kNothing{"WA Неверный ответ", "WA Wrong answer"};
constexpr Texts kPresentation{"PE Неверный формат вывода", "PE Presentation error"};
constexpr Texts kFailure{"Облом", "FAIL Check failed"};
constexpr Texts kNotFinite{"Оценка не является конечным числом: ожидалась доля от 0 до 1",
                           "The score is no finite number: expected a fraction from 0 to 1"};

// clang-format off
const Case kCases[] = {
  {"Whole", "1 all of it", "\n", kWhole, "all of it",
   {{{0, "accepted"}, {42, "correct, score 10"}, {42, "correct, score 10"}, {0, "score 1"},
     {0, "OK, score 10"}, {0, "accepted, 10 points"}}}},
  {"Part", "0.7 seven tenths", "\n", kPart, "seven tenths",
   {{{1, "partly correct"}, {42, "correct, score 7"}, {42, "correct, score 7"}, {0, "score 0.7"},
     {5, "WA, score 7"}, {1, "accepted, 7 points"}}}},
  {"Nothing", "0 none", "\n", kNothing, "none",
   {{{2, "wrong answer"}, {43, "wrong-answer, score 0"}, {43, "wrong-answer, score 0"},
     {0, "score 0"}, {5, "WA, score 0"}, {1, "wrong answer, 0 points"}}}},
  {"NegativeZeroIsNothing", "-0 none", "\n", kNothing, "none",
   {{{2, "wrong answer"}, {43, "wrong-answer, score 0"}, {43, "wrong-answer, score 0"},
     {0, "score 0"}, {5, "WA, score 0"}, {1, "wrong answer, 0 points"}}}},
  // A part is never reported as nothing or as the whole: a billionth at least, and at most the
  // whole less one. ejudge's integer is rounded down.
  {"SpeckStaysAPart", "1e-30 a speck", "\n", kPart, "a speck",
   {{{1, "partly correct"}, {42, "correct, score 1e-08"}, {42, "correct, score 1e-08"},
     {0, "score 1e-09"}, {5, "WA, score 0"}, {1, "accepted, 1e-08 points"}}}},
  {"AlmostWholeStaysAPart", "0.99999999999 almost", "\n", kPart, "almost",
   {{{1, "partly correct"}, {42, "correct, score 9.99999999"}, {42, "correct, score 9.99999999"},
     {0, "score 0.999999999"}, {5, "WA, score 9"}, {1, "accepted, 9.99999999 points"}}}},
  {"DataAfterAScoredAnswer", "0.5 half", "half and more\n", kPresentation,
   {"Лишняя информация в выходном файле", "Extra data in the output file"},
   {{{3, "presentation error"}, {43, "wrong-answer, score 0"}, {43, "wrong-answer, score 0"},
     {0, "score 0"}, {4, "PE"}, {1, "wrong answer, 0 points"}}}},
  {"AboveOne", "1.5 too much", "\n", kFailure,
   {"Оценка 1.5 вне промежутка от 0 до 1", "The score 1.5 is outside 0 to 1"},
   {{{4, "checker failure"}, {1, "compare-error"}, {1, "compare-error"}, {1, "evaluation failed"},
     {6, "check failed"}, {2, "internal error"}}}},
  {"JustAboveOne", "1.0000000000000000001 too much", "\n", kFailure,
   {"Оценка 1.00000000000000000010842 вне промежутка от 0 до 1",
    "The score 1.00000000000000000010842 is outside 0 to 1"},
   {{{4, "checker failure"}, {1, "compare-error"}, {1, "compare-error"}, {1, "evaluation failed"},
     {6, "check failed"}, {2, "internal error"}}}},
  {"Negative", "-0.25 below", "\n", kFailure,
   {"Оценка -0.25 вне промежутка от 0 до 1", "The score -0.25 is outside 0 to 1"},
   {{{4, "checker failure"}, {1, "compare-error"}, {1, "compare-error"}, {1, "evaluation failed"},
     {6, "check failed"}, {2, "internal error"}}}},
  {"NotANumber", "NAN x", "\n", kFailure, kNotFinite,
   {{{4, "checker failure"}, {1, "compare-error"}, {1, "compare-error"}, {1, "evaluation failed"},
     {6, "check failed"}, {2, "internal error"}}}},
  {"Infinite", "INF x", "\n", kFailure, kNotFinite,
   {{{4, "checker failure"}, {1, "compare-error"}, {1, "compare-error"}, {1, "evaluation failed"},
     {6, "check failed"}, {2, "internal error"}}}},
  {"NegativeInfinite", "-INF x", "\n", kFailure, kNotFinite,
   {{{4, "checker failure"}, {1, "compare-error"}, {1, "compare-error"}, {1, "evaluation failed"},
     {6, "check failed"}, {2, "internal error"}}}},
  // A checker that ends without a score in a scored problem. DOMjudge scores an accepted run
  // without score.txt by its group's accept_score, none by default: 0.
  {"QuitAccepted", "QUIT_OK fine", "\n", kWhole, "fine",
   {{{0, "accepted"}, {42, "correct, score 0 (no score.txt, no accept_score)"},
     {42, "correct, score 10"}, {0, "score 1"}, {0, "OK, score 10"}, {0, "accepted, 10 points"}}}},
  {"QuitWrongAnswer", "QUIT_WA wrong", "\n", kNothing, "wrong",
   {{{2, "wrong answer"}, {43, "wrong-answer, score 0"}, {43, "wrong-answer, score 0"},
     {0, "score 0"}, {5, "WA, score 0"}, {1, "wrong answer, 0 points"}}}},
  {"QuitPresentationError", "QUIT_PE malformed", "\n", kPresentation, "malformed",
   {{{3, "presentation error"}, {43, "wrong-answer, score 0"}, {43, "wrong-answer, score 0"},
     {0, "score 0"}, {4, "PE"}, {1, "wrong answer, 0 points"}}}},
};
// clang-format on

// Every byte that the system takes as the checker's message: the message line where it shows
// one; DMOJ's peg shows nothing, and a failure only as its exit status.
std::string Shown(Column column, const Case& c, const Expected& expected) {
  const std::string line = c.display_name.In(column) + " " + c.comment.In(column);
  if (column == kNative) return line + " \n";
  switch (column) {
    case kCms:
      return line;
    case kDmoj:
      return expected.exit_status == 2 ? "checker exited with nonzero code 2" : "";
    default:
      return line + "\n";
  }
}

struct Run {
  std::shared_ptr<const JudgingSystem> system;
  Column column;
  const Case* c;
  std::string name() const { return system->name() + "_" + c->name; }
};

void PrintTo(const Run& run, std::ostream* os) {
  *os << run.name();
}

std::vector<Run> AllRuns() {
  std::vector<Run> runs;
  for (const auto& system : e2e::JudgingSystems()) {
    const std::optional<Column> column = ColumnOf(*system);
    if (!column) continue;
    for (const Case& c : kCases) runs.push_back({system, *column, &c});
  }
  return runs;
}

std::string CheckerFor(const JudgingSystem& system) {
  const std::string protocol = system.protocol();
  return std::string(KALVRIN_E2E_CHECKERS) + "/score_with" +
         (protocol == "native" ? "" : "-" + protocol);
}

class Scores : public testing::TestWithParam<Run> {};

TEST_P(Scores, TheJudgingSystemReadsTheScore) {
  const auto& [system, column, c] = GetParam();
  const e2e::Sandbox box(CheckerFor(*system));
  const Judgement judgement =
      system->Judge(box, TestFiles{c->input, c->output, ""}, Setting{.scoring = Scoring::kScored});
  const Expected& expected = c->expected[column];
  EXPECT_EQ(judgement.exit_status, expected.exit_status) << judgement;
  EXPECT_EQ(judgement.verdict, expected.verdict) << judgement;
  EXPECT_EQ(judgement.shown, Shown(column, *c, expected)) << judgement;
  // DMOJ keeps nothing of a failure's message; nothing else lies where no system looks.
  const bool dmoj_failure = column == kDmoj && expected.exit_status == 2;
  EXPECT_EQ(judgement.unread,
            dmoj_failure ? c->display_name.In(column) + " " + c->comment.In(column) + "\n" : "")
      << judgement;
}

INSTANTIATE_TEST_SUITE_P(ScoreWith, Scores, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<Run>& info) { return info.param.name(); });

// A part under a system set up otherwise than for scores, or with a maximum that is no number.
struct ScoreSetup {
  const char* name;
  const char* system;
  Scoring scoring;
  e2e::Sandbox::Change change;  // made to the system's call
  Expected expected;
  const char* shown;
  bool shown_begins_so =
      false;  // `shown` is only how the message begins: it names a sandbox's path
};

e2e::Sandbox::Change Environment(const char* name, std::optional<std::string> value) {
  return [=](std::vector<std::string>&, e2e::RunOptions& options) {
    if (value) {
      options.Set(name, *value);
    } else {
      options.Unset(name);
    }
  };
}

e2e::Sandbox::Change MaxScoreArgument(const std::string& argument) {
  return [=](std::vector<std::string>& arguments, e2e::RunOptions&) {
    for (std::string& word : arguments) {
      if (word.starts_with("max_score=")) word = argument;
    }
  };
}

// The score's own channel refuses it.
e2e::Sandbox::Change ScoreFileADirectory() {
  return [](std::vector<std::string>& arguments, e2e::RunOptions&) {
    std::filesystem::create_directories(arguments[2] + "score_multiplier.txt");
  };
}

e2e::Sandbox::Change StandardOutputFull() {
  return [](std::vector<std::string>&, e2e::RunOptions& options) {
    options.StandardOutputTo("/dev/full");
  };
}

const ScoreSetup kSetups[] = {
    {"EjudgeWithoutMaxScore",
     "Ejudge",
     Scoring::kScored,
     Environment("EJUDGE_MAX_SCORE", std::nullopt),
     {6, "check failed"},
     "Облом Неверное значение EJUDGE_MAX_SCORE: нет такой переменной\n"},
    {"EjudgeMaxScoreNoInteger",
     "Ejudge",
     Scoring::kScored,
     Environment("EJUDGE_MAX_SCORE", "ten"),
     {6, "check failed"},
     "Облом Неверное значение EJUDGE_MAX_SCORE: \"ten\"\n"},
    {"EjudgeMaxScoreBeyondItsInteger",
     "Ejudge",
     Scoring::kScored,
     Environment("EJUDGE_MAX_SCORE", "2147483648"),
     {6, "check failed"},
     "Облом Неверное значение EJUDGE_MAX_SCORE: \"2147483648\"\n"},
    // Without scoring_checker a part has no channel: partly correct, a wrong answer.
    {"EjudgeWithoutScoringChecker",
     "Ejudge",
     Scoring::kPassFail,
     nullptr,
     {5, "WA"},
     "PC Частично-верный ответ seven tenths\n"},
    // Judged by default rather than by peg, the part's lines are shown and the run is wrong.
    {"DmojByDefault",
     "Dmoj",
     Scoring::kPassFail,
     nullptr,
     {1, "wrong answer"},
     "0.7\n1\nPC Partly correct seven tenths\n"},
    {"DomjudgeMaxScoreZero",
     "Domjudge",
     Scoring::kScored,
     MaxScoreArgument("max_score=0"),
     {1, "compare-error"},
     "FAIL Check failed A wrong argument max_score=0: expected the test's maximum score, a "
     "positive "
     "decimal\n"},
    {"DomjudgeMaxScoreNoNumber",
     "Domjudge",
     Scoring::kScored,
     MaxScoreArgument("max_score=1e3"),
     {1, "compare-error"},
     "FAIL Check failed A wrong argument max_score=1e3: expected the test's maximum score, a "
     "positive decimal\n"},
    {"IcpcScoreFileNotWritten",
     "IcpcOutputPiped",
     Scoring::kScored,
     ScoreFileADirectory(),
     {1, "compare-error"},
     "FAIL Check failed Cannot write the file /",
     true},
    {"EjudgeScoreNotWritten",
     "Ejudge",
     Scoring::kScored,
     StandardOutputFull(),
     {6, "check failed"},
     "Облом Невозможно записать оценку на стандартный вывод\n"
     "PC Частично-верный ответ seven tenths\n"},
    {"DomjudgeMaxScoreWithDecimals",
     "Domjudge",
     Scoring::kScored,
     MaxScoreArgument("max_score=12.5"),
     {42, "correct, score 8.75"},
     "PC Partly correct seven tenths\n"},
};

class ScoreSetups : public testing::TestWithParam<ScoreSetup> {};

TEST_P(ScoreSetups, TheSystemReadsWhatItsSetupGives) {
  const ScoreSetup& setup = GetParam();
  for (const auto& system : e2e::JudgingSystems()) {
    if (system->name() != setup.system) continue;
    e2e::Sandbox box(CheckerFor(*system));
    if (setup.change) box.ChangeEveryRun(setup.change);
    const Judgement judgement = system->Judge(box, TestFiles{"0.7 seven tenths", "\n", ""},
                                              Setting{.scoring = setup.scoring});
    EXPECT_EQ(judgement.exit_status, setup.expected.exit_status) << judgement;
    EXPECT_EQ(judgement.verdict, setup.expected.verdict) << judgement;
    if (setup.shown_begins_so) {
      EXPECT_TRUE(judgement.shown.starts_with(setup.shown)) << judgement;
      EXPECT_TRUE(
          judgement.shown.ends_with("score_multiplier.txt\n"
                                    "PC Partly correct seven tenths\n"))
          << judgement;
    } else {
      EXPECT_EQ(judgement.shown, setup.shown) << judgement;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScoreWith, ScoreSetups, testing::ValuesIn(kSetups),
                         [](const testing::TestParamInfo<ScoreSetup>& info) {
                           return info.param.name;
                         });

}  // namespace
