// The polygon checker under every judging system that contests run: one table of runs, each
// judged by each system as that system calls the checker and reads its outcome, for the
// checker built by CMake and for those that the compiler alone builds from the library's source
// form and from the single file of checker and library. Every build must give the same bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/e2e/judging_systems.h"

namespace {

using e2e::Arguments;
using e2e::Decision;
using e2e::Feedback;
using e2e::JudgingSystem;
using e2e::Names;
using e2e::Paths;
using e2e::Setting;
using e2e::TestFiles;
using e2e::Verdict;

// The four points of a rectangle of area 12, with two points inside it.
constexpr const char* kExample = "4 6\n0 0\n4 0\n1 1\n4 3\n0 3\n2 2\n";
// The right triangle with legs 4 and 3: area 6.
constexpr const char* kTriangle = "3 3\n0 0\n4 0\n0 3\n";
// Control bytes, an escape sequence and the code-page-866 bytes of ° · ¤ and the no-break space,
// which CMS refuses in a message.
constexpr char kControlBytes[] = "\x00\x01\x07\x14\x15\x1b[2J\x7f\xf8\xfa\xfd\xff";
const std::string kControlToken(kControlBytes, sizeof kControlBytes - 1);

// The comment of a case in each form: the native protocol's; and, where the case's text is the
// library's, that of the other protocols in Russian (ejudge) and in English (icpc, cms, dmoj).
// An empty form is the one before it. UTF-8. {input}, {output} and {answer} stand for the names
// that the checker quotes for the files, {usage} for the protocol's command line; a run-time
// error gives its number instead.
struct Comment {
  std::string native;
  std::string russian = "";
  std::string english = "";
};

struct Case {
  const char* name;
  TestFiles files;
  Verdict verdict;
  Comment comment;
  Setting setting = {};
};

// The contestant's area refused, at the start of the output.
Comment RefusedArea(const std::string& token) {
  return {" Вместо \"" + token + "\" ожидалось вещественное",
          "ожидалось вещественное число, найдено \"" + e2e::QuotedBytes(token) +
              "\" (вывод, строка 1, столбец 1)",
          "expected a real number, found \"" + e2e::QuotedBytes(token) +
              "\" (output, line 1, column 1)"};
}

const Comment kMalformedJuryAnswer = {
    " Вместо \"6,0\" ожидалось вещественное ({answer})",
    "ожидалось вещественное число, найдено \"6,0\" (файл ответа {answer}, строка 1, столбец 1)",
    "expected a real number, found \"6,0\" (answer file {answer}, line 1, column 1)"};
const Comment kMissingOutput = {" Отсутствует файл {output}", "", " Missing file {output}"};

// clang-format off
const Case kCases[] = {
  {"Accepted", {kExample, "12\n1 2 4 5\n", "12"}, Verdict::kAccepted, {"ok!"}},
  {"WrongAnswer", {kTriangle, "6 1 2 3", "7"}, Verdict::kWrongAnswer,
   {"There is a better solution!"}},
  {"PresentationError", {kTriangle, "six 1 2 3", "6"}, Verdict::kPresentationError,
   RefusedArea("six")},
  {"TrailingData", {kExample, "12\n1 2 4 5\n6", "12"}, Verdict::kPresentationError,
   {"Лишняя информация в выходном файле", "", "Extra data in the output file"}},
  {"MalformedJuryAnswer", {kTriangle, "6 1 2 3", "6,0"}, Verdict::kCheckerFailure,
   kMalformedJuryAnswer},
  {"JuryBeaten", {kTriangle, "6 1 2 3", "5"}, Verdict::kCheckerFailure, {"Attantion!!!"}},
  {"RangeCheck", {"11 3\n0 0\n4 0\n0 3\n", "6 1 2 3 1 2 3 1 2 3 1 2", "6"},
   Verdict::kRunTimeError, {"201"}},
  {"RealOverflow", {"3 3\n0 0\n1e4000 0\n0 1e4000\n", "6 1 2 3", "6"}, Verdict::kRunTimeError,
   {"205"}},
  {"MissingOutput", {kTriangle, std::nullopt, "6"}, Verdict::kPresentationError, kMissingOutput},
  {"ControlAndCodePageBytesQuoted", {kTriangle, kControlToken + " 1 2 3", "6"},
   Verdict::kPresentationError,
   {" Вместо \" ☺•¶§←[2J⌂°·¤\u00A0\" ожидалось вещественное", RefusedArea(kControlToken).russian,
    RefusedArea(kControlToken).english}},
  // A contestant's UTF-8 is quoted as it is outside the native protocol, and bytes that are no
  // UTF-8 as escapes; the native protocol shows each byte as its character of code page 866.
  {"ValidUtf8Quoted", {kTriangle, "¯\\_(ツ)_/¯ 1 2 3", "6"}, Verdict::kPresentationError,
   {" Вместо \"┬п\\_(уГД)_/┬п\" ожидалось вещественное", RefusedArea("¯\\_(ツ)_/¯").russian,
    RefusedArea("¯\\_(ツ)_/¯").english}},
  {"InvalidUtf8Quoted", {kTriangle, "r\xE9sultat\xE2\x80 1 2 3", "6"},
   Verdict::kPresentationError,
   {" Вместо \"rщsultatтА\" ожидалось вещественное", RefusedArea("r\xE9sultat\xE2\x80").russian,
    RefusedArea("r\xE9sultat\xE2\x80").english}},

  {"AcceptedAtPathsBeyond79Bytes", {kExample, "12\n1 2 4 5\n", "12"}, Verdict::kAccepted, {"ok!"},
   {.paths = Paths::kBeyond79Bytes}},
  {"AcceptedAtPathsBeyond255Bytes", {kExample, "12\n1 2 4 5\n", "12"}, Verdict::kAccepted, {"ok!"},
   {.paths = Paths::kBeyond255Bytes}},
  {"MissingOutputAtPathsBeyond255Bytes", {kTriangle, std::nullopt, "6"},
   Verdict::kPresentationError, kMissingOutput, {.paths = Paths::kBeyond255Bytes}},
  {"MalformedJuryAnswerAtPathsBeyond255Bytes", {kTriangle, "6 1 2 3", "6,0"},
   Verdict::kCheckerFailure, kMalformedJuryAnswer, {.paths = Paths::kBeyond255Bytes}},

  {"FeedbackDirectoryIsARegularFile", {kExample, "12\n1 2 4 5\n", "12"}, Verdict::kAccepted,
   {"ok!"}, {.feedback = Feedback::kRegularFile}},
  {"FeedbackDirectoryMissing", {kTriangle, "6 1 2 3", "7"}, Verdict::kWrongAnswer,
   {"There is a better solution!"}, {.feedback = Feedback::kMissing}},
  {"EarlierJudgeMessageAppendedTo", {kTriangle, "6 1 2 3", "7"}, Verdict::kWrongAnswer,
   {"There is a better solution!"}, {.feedback = Feedback::kEarlierMessage}},

  {"OnlyTwoArguments", {kExample, "12\n1 2 4 5\n", "12"}, Verdict::kCheckerFailure, {"{usage}"},
   {.arguments = Arguments::kOnlyTheFirstTwo}},
};
// clang-format on

struct Build {
  const char* name;
  const char* directory;  // where the checker of each protocol lies
};

const Build kBuilds[] = {
    {"CMake", KALVRIN_E2E_PROTOCOL_CHECKERS},
    {"SourceForm", KALVRIN_E2E_SOURCE_FORM_CHECKERS},
    {"SingleFile", KALVRIN_E2E_SINGLE_FILE_CHECKERS},
};

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string CommentFor(const Case& c, const JudgingSystem& system) {
  const Comment& comment = c.comment;
  const std::string& russian = comment.russian.empty() ? comment.native : comment.russian;
  const std::string& english = comment.english.empty() ? russian : comment.english;
  return e2e::Refused(system, comment.native, russian, english);
}

Decision DecisionFor(const Case& c, const JudgingSystem& system, const Names& quoted) {
  if (c.verdict == Verdict::kRunTimeError) {
    return {c.verdict, "", "", "Runtime error " + c.comment.native + " at XXXX:XXXX.\r\n",
            std::stoi(c.comment.native)};
  }
  // A judge of the ICPC format hands every output on the standard input, even an empty one: a
  // standard input that is not open is the judge's fault.
  if (!c.files.output && system.protocol() == "icpc") {
    return e2e::Decided(system, Verdict::kCheckerFailure,
                        " Cannot open the file stdin (descriptor not open)");
  }
  std::string comment = CommentFor(c, system);
  ReplaceAll(comment, "{input}", quoted.input);
  ReplaceAll(comment, "{output}", quoted.output);
  ReplaceAll(comment, "{answer}", quoted.answer);
  ReplaceAll(comment, "{usage}", system.usage());
  return e2e::Decided(system, c.verdict, comment);
}

struct Run {
  std::shared_ptr<const JudgingSystem> system;
  const Build* build;
  const Case* c;

  std::string name() const { return system->name() + "_" + build->name + "_" + c->name; }
};

void PrintTo(const Run& run, std::ostream* os) {
  *os << run.name();
}

// Every case for every system that has what the case needs.
std::vector<Run> AllRuns() {
  std::vector<Run> runs;
  for (const auto& system : e2e::JudgingSystems()) {
    for (const Build& build : kBuilds) {
      for (const Case& c : kCases) {
        if (c.setting.feedback != Feedback::kFreshDirectory && !system->has_feedback_directory()) {
          continue;
        }
        runs.push_back({system, &build, &c});
      }
    }
  }
  return runs;
}

class Protocols : public testing::TestWithParam<Run> {};

TEST_P(Protocols, TheJudgingSystemReadsTheVerdict) {
  const auto& [system, build, c] = GetParam();
  // Named as kalvrin_add_checker names them: 2 for the native protocol, 2-PROTOCOL for the others.
  const std::string protocol = system->protocol();
  const e2e::Sandbox box(std::string(build->directory) + "/2" +
                         (protocol == "native" ? "" : "-" + protocol));
  e2e::Judgement judgement = system->Judge(box, c->files, c->setting);
  judgement.shown = e2e::WithoutRunTimeErrorLocations(judgement.shown);
  judgement.unread = e2e::WithoutRunTimeErrorLocations(judgement.unread);
  const Names quoted = system->Quoted(box, c->setting);
  EXPECT_EQ(judgement,
            system->Expected(DecisionFor(*c, *system, quoted), c->files, c->setting, quoted));
}

INSTANTIATE_TEST_SUITE_P(Polygon, Protocols, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<Run>& info) { return info.param.name(); });

}  // namespace
