// The final report as a judging system and a person at the console see it: exit status,
// console bytes, the result file's bytes, and that nothing reaches the standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/reports.h"

namespace {

using e2e::RunOptions;
using e2e::RunResult;
using e2e::ToCp866;

constexpr const char* kBackToDefault = "\x1b[39m";

// A terminal that wants colours, whatever the environment of the test run says.
RunOptions ColourTerminal() {
  return RunOptions().OnTerminal().Set("TERM", "xterm").Unset("NO_COLOR");
}

// The three lines for the judging system, in code page 866 with CR LF line ends.
std::string ResultLines(int number, std::string_view display, std::string_view comment_cp866) {
  return test_support::ResultFileText(number, ToCp866(display), comment_cp866);
}

// Runs a checker that ends with the verdict and comment that its input file asks for.
class Report : public testing::Test {
 protected:
  // `request` is the code word and the comment in UTF-8; the input file gets code page 866.
  RunResult Quit(std::string_view request, bool with_result_file, std::string_view output = "",
                 const RunOptions& options = {}) {
    return QuitRaw(ToCp866(request), with_result_file, output, options);
  }
  RunResult QuitRaw(std::string_view request_cp866, bool with_result_file,
                    std::string_view output = "", const RunOptions& options = {}) {
    box.Write("in", std::string(request_cp866) + "\r\n");
    box.Write("out", output);
    box.Write("ans", "");
    std::vector<std::string> arguments{"in", "out", "ans"};
    if (with_result_file) arguments.push_back("res");
    return box.Run(arguments, options);
  }

  e2e::Sandbox box{e2e::kQuitWith};
};

struct Verdict {
  const char* request;  // what the input file asks for
  const char* display;  // the verdict's name on the console and in the result file
  const char* comment;  // the comment reported
  int number;           // the code in the result file
  int exit_alone;       // exit status without a result file
  int exit_with_file;   // exit status with one
  const char* colour;   // the display name's SGR sequence on a terminal
};

// Names the case by its code word, which is plain ASCII.
void PrintTo(const Verdict& verdict, std::ostream* os) {
  const std::string_view request = verdict.request;
  *os << request.substr(0, request.find(' '));
}

class EveryVerdict : public Report, public testing::WithParamInterface<Verdict> {};

TEST_P(EveryVerdict, GoesToTheConsoleWithoutAResultFile) {
  const Verdict& v = GetParam();
  const RunResult run = Quit(v.request, false);
  EXPECT_EQ(run.exit_status, v.exit_alone) << run;
  EXPECT_EQ(run.err, std::string(v.display) + " " + v.comment + " \n") << run;
  EXPECT_EQ(run.out, "");
}

TEST_P(EveryVerdict, GoesToTheResultFileAndTheConsoleGetsOnlyTheLineEnd) {
  const Verdict& v = GetParam();
  const RunResult run = Quit(v.request, true);
  EXPECT_EQ(run.exit_status, v.exit_with_file) << run;
  EXPECT_EQ(run.err, "\n") << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(box.Read("res"), ResultLines(v.number, v.display, ToCp866(v.comment)));
}

// The name in its colour, the comment in the default one, and a bell for a checker failure.
TEST_P(EveryVerdict, IsColouredOnATerminal) {
  const Verdict& v = GetParam();
  const RunResult run = Quit(v.request, false, "", ColourTerminal());
  const std::string bell = v.number == 4 ? "\a" : "";
  EXPECT_EQ(run.err, bell + v.colour + v.display + kBackToDefault + " " + v.comment + " \n") << run;
  EXPECT_EQ(run.exit_status, v.exit_alone);
}

INSTANTIATE_TEST_SUITE_P(
    Report, EveryVerdict,
    testing::Values(
        Verdict{"OK ok!", "ok", "ok!", 0, 0, 0, "\x1b[92m"},
        Verdict{"PC Частично", "PC Частично-верный ответ", "Частично", 1, 1, 0, "\x1b[93m"},
        Verdict{"WA Считать, блин, не умеешь!", "WA Неверный ответ", "Считать, блин, не умеешь!", 2,
                2, 0, "\x1b[91m"},
        Verdict{"PE Ожидалось число", "PE Неверный формат вывода", "Ожидалось число", 3, 3, 0,
                "\x1b[91m"},
        Verdict{"FAIL Attantion!!!", "Облом", "Attantion!!!", 4, 4, 4, "\x1b[91m"},
        // Extra data after an accepted answer, with a comment of its own whatever was passed.
        Verdict{"DIRT ok!", "PE Неверный формат вывода", "Лишняя информация в выходном файле", 3, 3,
                0, "\x1b[96m"},
        // A code outside the table; the caller's comment is lost.
        Verdict{"9 lost", "Облом", "Неизвестный код ???", 4, 4, 4, "\x1b[91m"}));

struct Trailing {
  const char* name;
  const char* output;
  bool accepted;
};
void PrintTo(const Trailing& t, std::ostream* os) {
  *os << t.name;
}

class TrailingData : public Report, public testing::WithParamInterface<Trailing> {};

TEST_P(TrailingData, TurnsAnAcceptedAnswerIntoAPresentationError) {
  const Trailing& t = GetParam();
  const std::string dirt = "Лишняя информация в выходном файле";
  const RunResult alone = Quit("OK ok!", false, t.output);
  EXPECT_EQ(alone.exit_status, t.accepted ? 0 : 3) << alone;
  EXPECT_EQ(alone.err, t.accepted ? "ok ok! \n" : "PE Неверный формат вывода " + dirt + " \n");

  const RunResult filed = Quit("OK ok!", true, t.output);
  EXPECT_EQ(filed.exit_status, 0) << filed;
  EXPECT_EQ(box.Read("res"), t.accepted
                                 ? ResultLines(0, "ok", "ok!")
                                 : ResultLines(3, "PE Неверный формат вывода", ToCp866(dirt)));
}

INSTANTIATE_TEST_SUITE_P(
    Report, TrailingData,
    testing::Values(Trailing{"Nothing", "", true}, Trailing{"Blanks", "  \r\n\t\r\n \n", true},
                    // The data end at the first byte 26.
                    Trailing{"DataBehindByte26", " \n\x1a more", true},
                    Trailing{"Letter", "\n\n x", false}, Trailing{"Digit", "0", false},
                    // Not blanks, though control characters.
                    Trailing{"FormFeed", "\f", false}, Trailing{"Escape", "\x1b", false}));

// Only the PE of extra data is coloured cyan; a terminal shows which of the two it was.
TEST_F(Report, ExtraDataIsCyanOnATerminal) {
  const RunResult run = Quit("OK ok!", false, "x", ColourTerminal());
  EXPECT_EQ(run.err,
            "\x1b[96mPE Неверный формат вывода\x1b[39m "
            "Лишняя информация в выходном файле \n");
}

TEST_F(Report, AnEmptyCommentLeavesTwoSpacesAndAnEmptyThirdLine) {
  EXPECT_EQ(Quit("WA -", false).err, "WA Неверный ответ  \n");
  Quit("WA -", true);
  EXPECT_EQ(box.Read("res"), ResultLines(2, "WA Неверный ответ", ""));
}

// The console line " " + comment + " " is cut to 255 bytes of code page 866, not of UTF-8;
// the result file keeps the comment whole.
TEST_F(Report, ALongCommentIsCutOnTheConsoleOnly) {
  struct Case {
    std::size_t length;
    std::size_t shown;
    const char* end;
  };
  for (const Case c : {Case{253, 253, " "}, Case{254, 254, ""}, Case{255, 254, ""}}) {
    SCOPED_TRACE(c.length);
    std::string comment;
    std::string shown;
    for (std::size_t i = 0; i < c.length; ++i) comment += i + 1 == c.length ? "я" : "ж";
    for (std::size_t i = 0; i < c.shown; ++i) shown += i + 1 == c.length ? "я" : "ж";

    EXPECT_EQ(Quit("PC " + comment, false).err, "PC Частично-верный ответ " + shown + c.end + "\n");
    Quit("PC " + comment, true);
    EXPECT_EQ(box.Read("res"), ResultLines(1, "PC Частично-верный ответ", ToCp866(comment)));
  }
}

// A contestant's bytes quoted in a comment are drawn as glyphs, so that no escape sequence
// from a file can reach a terminal; in the result file each control byte is "?", so that the
// file keeps its three lines whatever the comment holds.
TEST_F(Report, ControlBytesInACommentAreShownAsGlyphs) {
  const std::string comment = std::string("a\x1b[2Jb\x07") + '\0' + "c\x7f\x01\x1f";
  const RunResult run = QuitRaw("WA " + comment, false, "", ColourTerminal());
  EXPECT_EQ(run.err, "\x1b[91mWA Неверный ответ\x1b[39m a←[2Jb• c⌂☺▼ \n") << run;

  QuitRaw("WA " + comment, true);
  EXPECT_EQ(box.Read("res"), ResultLines(2, "WA Неверный ответ", "a?[2Jb??c???"));
}

// What a person sees depends on whether the console is a terminal and on the terminal
// conventions; the text and the bell never change.
TEST_F(Report, ColoursAreLeftOutWhereTheyAreNotWanted) {
  const std::string text = "Облом Attantion!!! \n";
  struct Case {
    RunOptions options;
    std::string console;
  };
  const std::vector<Case> cases = {
      {RunOptions().Set("TERM", "xterm").Unset("NO_COLOR"), text},
      {ColourTerminal().Set("NO_COLOR", "1"), "\a" + text},
      {ColourTerminal().Set("TERM", "dumb"), "\a" + text},
      // An empty NO_COLOR asks for nothing.
      {ColourTerminal().Set("NO_COLOR", ""), "\a\x1b[91mОблом\x1b[39m Attantion!!! \n"},
  };
  for (const Case& c : cases) {
    const RunResult run = Quit("FAIL Attantion!!!", false, "", c.options);
    EXPECT_EQ(run.err, c.console) << run;
    EXPECT_EQ(run.exit_status, 4);
  }
}

// The colour for a wrong answer is set before the report looks at the result file, and set
// back at the end: on a terminal those are the only bytes around the line end.
TEST_F(Report, WithAResultFileATerminalGetsNoTextButTheBell) {
  struct Case {
    const char* request;
    const char* console;
  };
  for (const Case c :
       {Case{"OK ok!", "\n"}, Case{"FAIL x", "\a\n"}, Case{"WA x", "\x1b[91m\n\x1b[39m"}}) {
    const RunResult run = Quit(c.request, true, "", ColourTerminal());
    EXPECT_EQ(run.err, c.console) << run;
  }
}

TEST_F(Report, AnExistingResultFileIsReplaced) {
  box.Write("res", std::string(4000, 'x') + "\r\n");
  Quit("WA short", true);
  EXPECT_EQ(box.Read("res"), ResultLines(2, "WA Неверный ответ", "short"));
}

// A result file that cannot be written is reported once more as a checker failure, which
// cannot be written either: the run ends with 4, the console's line end, and the reason on the
// standard error. Only a regular file under the name is removed, never a device or a directory.
TEST_F(Report, AResultFileThatCannotBeWrittenFailsTheChecker) {
  box.MakeDirectory("directory");
  struct Case {
    const char* result;
    const char* reason;
  };
  for (const Case c :
       {Case{"no-such-directory/res", "нет такого файла или каталога"},
        Case{"/dev/full", "нет места на устройстве"}, Case{"directory", "это каталог"}}) {
    SCOPED_TRACE(c.result);
    box.Write("in", "OK ok!\n");
    box.Write("out", "");
    box.Write("ans", "");
    const RunResult run = box.Run({"in", "out", "ans", c.result});
    EXPECT_EQ(run.exit_status, 4) << run;
    EXPECT_EQ(run.err, std::string("\nНевозможно создать файл результатов ") + c.result + " (" +
                           c.reason + ")\n");
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(box.Exists("no-such-directory"));
  EXPECT_TRUE(box.Exists("/dev/full"));
  EXPECT_TRUE(std::filesystem::is_directory(box.Path("directory")));
}

// The bell sounds for each report that fails the checker: once for the failed result file,
// and once more when the verdict was already a failure.
TEST_F(Report, AResultFileThatCannotBeCreatedRingsOncePerFailure) {
  struct Case {
    const char* request;
    const char* console;
  };
  const std::string reason =
      "Невозможно создать файл результатов no-such-directory/res (нет такого файла или "
      "каталога)\n";
  for (const Case c : {Case{"OK ok!", "\a\n"}, Case{"FAIL x", "\a\a\n"}}) {
    box.Write("in", std::string(c.request) + "\n");
    box.Write("out", "");
    box.Write("ans", "");
    const RunResult run = box.Run({"in", "out", "ans", "no-such-directory/res"}, ColourTerminal());
    EXPECT_EQ(run.exit_status, 4) << run;
    EXPECT_EQ(run.err, c.console + reason) << run;
  }
}

}  // namespace
