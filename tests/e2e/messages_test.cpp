// The jury's text and the contestant's bytes as every judge reads them, in both languages of the
// library's texts: the checker of tests/e2e/checkers/messages.cpp built with each protocol's own
// language and with English and Russian chosen at build time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/judging_systems.h"

namespace {

using e2e::Decision;
using e2e::JudgingSystem;
using e2e::Names;
using e2e::TestFiles;
using e2e::Verdict;

// In French, Greek and Chinese.
const std::string kScripts = "résultat « 18 » — ελληνικά ≤ 数字";
const std::string kValidUtf8 = "¯\\_(ツ)_/¯";
const std::string kInvalidUtf8 = "r\xE9sultat\xE2\x80";

struct Build {
  const char* name;
  const char* checker;          // as kalvrin_add_checker names the native one
  std::optional<bool> english;  // the language chosen at build time; none: the protocol's own
};

const Build kBuilds[] = {
    {"OwnLanguage", "messages", std::nullopt},
    {"English", "messages_english", true},
    {"Russian", "messages_russian", false},
};

struct Case {
  const char* name;
  TestFiles files;
};

const Case kCases[] = {
    {"JuryTextInThreeScripts", {"scripts", "x", "x"}},
    {"ValidUtf8Token", {"token", kValidUtf8, "x"}},
    {"InvalidUtf8Token", {"token", kInvalidUtf8, "x"}},
    {"NamedValueOutOfRange", {"named", "\n 0", "x"}},
    {"TeamMessage", {"team", "x", "x"}},
    {"AcceptedWithoutWords", {"accepted", "", "x"}},
};

struct MessageRun {
  std::shared_ptr<const JudgingSystem> system;
  const Build* build;
  const Case* c;
  std::string name() const { return system->name() + "_" + build->name + "_" + c->name; }
};

void PrintTo(const MessageRun& run, std::ostream* os) {
  *os << run.name();
}

// A token of the contestant's as the protocol quotes it: in code page 866 each byte its
// character, elsewhere UTF-8 with escapes.
std::string Quoted(const JudgingSystem& system, const std::string& bytes) {
  if (system.protocol() != "native") return e2e::QuotedBytes(bytes);
  return bytes == kValidUtf8 ? "┬п\\_(уГД)_/┬п" : "rщsultatтА";
}

Decision DecisionFor(const MessageRun& run) {
  const JudgingSystem& system = *run.system;
  const bool native = system.protocol() == "native";
  const bool english = run.build->english.value_or(e2e::SpeaksEnglish(system));
  const std::string kind = run.c->files.input;
  const auto decided = [&](Verdict verdict, const std::string& comment) {
    return e2e::Decided(system, verdict, comment, english);
  };
  if (kind == "scripts") {
    return decided(Verdict::kWrongAnswer, native ? e2e::AsCodePage866Shows(kScripts) : kScripts);
  }
  if (kind == "token") {
    return decided(Verdict::kWrongAnswer, "found \"" + Quoted(system, *run.c->files.output) + "\"");
  }
  if (kind == "named") {
    if (native) {
      return decided(Verdict::kPresentationError,
                     english ? " Instead of \"0\" expected an integer from 1 to 6"
                             : " Вместо \"0\" ожидалось целое от 1 до 6");
    }
    return decided(Verdict::kPresentationError,
                   english ? "k: expected an integer from 1 to 6, found \"0\" (output, line 2, "
                             "column 2)"
                           : "k: ожидалось целое от 1 до 6, найдено \"0\" (вывод, строка 2, "
                             "столбец 2)");
  }
  if (kind == "team") return decided(Verdict::kWrongAnswer, "judges: 19 instead of 18");
  // CMS tells an accepted run without words in the contestant's language itself.
  if (system.protocol() == "cms") return {Verdict::kAccepted, "ok", "", "translate:success\n"};
  return decided(Verdict::kAccepted, "");
}

std::vector<MessageRun> AllRuns() {
  std::vector<MessageRun> runs;
  for (const auto& system : e2e::JudgingSystems()) {
    for (const Build& build : kBuilds) {
      for (const Case& c : kCases) runs.push_back({system, &build, &c});
    }
  }
  return runs;
}

std::string CheckerPath(const MessageRun& run) {
  const std::string protocol = run.system->protocol();
  return std::string(KALVRIN_E2E_CHECKERS) + "/" + run.build->checker +
         (protocol == "native" ? "" : "-" + protocol);
}

class Messages : public testing::TestWithParam<MessageRun> {};

TEST_P(Messages, EveryJudgeReadsThem) {
  const MessageRun& run = GetParam();
  const e2e::Sandbox box(CheckerPath(run));
  const e2e::Judgement judgement = run.system->Judge(box, run.c->files, {});
  const Names quoted = run.system->Quoted(box, {});
  EXPECT_EQ(judgement, run.system->Expected(DecisionFor(run), run.c->files, {}, quoted));
}

INSTANTIATE_TEST_SUITE_P(Messages, Messages, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<MessageRun>& info) {
                           return info.param.name();
                         });

// The ICPC format's team message goes to teammessage.txt, beside the judges' message, and is
// written in UTF-8 as the judges' message is.
TEST(TeamMessage, IsWrittenBesideTheJudgesMessage) {
  const e2e::Sandbox box(std::string(KALVRIN_E2E_CHECKERS) + "/messages-icpc");
  box.Write("in", "team");
  box.Write("ans", "x");
  box.Write("out", "x");
  box.MakeDirectory("feedback");
  const e2e::RunResult run =
      box.Run({"in", "ans", "feedback/"}, e2e::RunOptions().InputFromFile("out"));
  EXPECT_EQ(run.exit_status, 43);
  EXPECT_EQ(box.Read("feedback/judgemessage.txt"), "WA Wrong answer judges: 19 instead of 18\n");
  EXPECT_EQ(box.Read("feedback/teammessage.txt"), "Équipe: réponse fausse\n");
}

}  // namespace
