#include "tests/e2e/judging_systems.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace e2e {
namespace {

// --- UTF-8, decoded by the harness as strictly as Python decodes it ---

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

// --- helpers for the systems ---

// Every byte as its escape \xNN.
std::string EscapedBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
  }
  return shown;
}

std::string Basename(const std::string& path) {
  return std::filesystem::path(path.ends_with('/') ? path.substr(0, path.size() - 1) : path)
      .filename()
      .string();
}

// The first line, without its line end, and what follows it.
std::pair<std::string, std::string> SplitFirstLine(const std::string& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string::npos) return {text, ""};
  return {text.substr(0, end), text.substr(end + 1)};
}

std::string ReadOrNothing(const Sandbox& box, const std::string& name) {
  return box.Read(name).value_or("");
}

// A number as a score is shown: to 15 significant digits, as printf's "%.15g".
std::string Shown(double value) {
  std::ostringstream text;
  text.precision(15);
  text << value;
  return text.str();
}

std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The whole text as a decimal number: a sign, digits with at most one point among them (one
// digit at least), and an exponent; nullopt for any other text. It is both the syntax of the
// problem package format and that of PHP 8's is_numeric, after its white space.
std::optional<double> DecimalNumber(const std::string& text) {
  const auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(text[i]) != 0; };
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; digit(i); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; digit(i); ++i) ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digit(i)) return std::nullopt;
    while (digit(i)) ++i;
  }
  if (i != text.size()) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

// PHP 8's is_numeric after trim(), which DOMjudge reads a score with; an empty text is 0.
std::optional<double> PhpNumber(const std::string& trimmed) {
  if (trimmed.empty()) return 0.0;
  return DecimalNumber(trimmed);
}

// A floating-point number of the problem package format, the file's one line.
std::optional<double> FormatNumber(const std::string& text) {
  std::string line = text;
  if (line.ends_with('\n')) line.pop_back();
  return DecimalNumber(line);
}

std::vector<std::string> CommandLine(std::vector<std::string> arguments, const Setting& setting) {
  if (setting.arguments == Arguments::kOnlyTheFirstTwo) arguments.resize(2);
  return arguments;
}

// A protocol's exit status for each verdict of the library.
struct ExitStatuses {
  int accepted, wrong_answer, presentation_error, checker_failure;

  int Of(const Decision& decision) const {
    switch (decision.verdict) {
      case Verdict::kAccepted:
        return accepted;
      case Verdict::kWrongAnswer:
        return wrong_answer;
      case Verdict::kPresentationError:
        return presentation_error;
      case Verdict::kCheckerFailure:
        return checker_failure;
      case Verdict::kRunTimeError:
        break;
    }
    return decision.run_time_error;
  }
};

// --- the native protocol ---

// Reads the verdict from the exit status; the console (standard error) is for a person watching.
class NativeJudge : public JudgingSystem {
 public:
  std::string name() const override { return "Native"; }
  std::string protocol() const override { return "native"; }
  std::string usage() const override {
    return "Программа должна запускаться с параметрами: "
           "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [<Result_File>]";
  }

  Judgement Judge(const Sandbox& box, const TestFiles& files,
                  const Setting& setting) const override {
    const Names names = Placed(box, setting);
    Write(box, files, names);
    const RunResult run = box.Run(CommandLine({names.input, names.output, names.answer}, setting));
    return {run.exit_status, VerdictOf(run.exit_status), run.err, run.out};
  }

  // The console shows the name, then a space, the comment and a space cut to 255 characters.
  Judgement Expected(const Decision& decision, const TestFiles&, const Setting&,
                     const Names&) const override {
    const int status = kStatuses.Of(decision);
    if (decision.verdict == Verdict::kRunTimeError) {
      return {status, VerdictOf(status), "", decision.line};
    }
    return {status, VerdictOf(status),
            decision.name + FirstCharacters(" " + decision.comment + " ") + "\n", ""};
  }

 protected:
  Names OrdinaryNames(const Sandbox&) const override {
    return {"input.txt", "output.txt", "answer.txt", ""};
  }

 private:
  static constexpr ExitStatuses kStatuses = {0, 2, 3, 4};

  static std::string VerdictOf(std::optional<int> status) {
    switch (status.value_or(-1)) {
      case 0:
        return "accepted";
      case 1:
        return "partly correct";
      case 2:
        return "wrong answer";
      case 3:
        return "presentation error";
      case 4:
        return "checker failure";
      default:
        return "run-time error";
    }
  }
};

// --- the ICPC problem package format ---

// Who runs the validator, and how:
// - DOMjudge: by relative names, the contestant's output on standard input from a file, the
//   feedback directory with a trailing separator; the message is judgemessage.txt with
//   judgeerror.txt, the standard output and the standard error appended.
// - another ICPC-format judge that pipes the contestant's output, passes the files by absolute
//   names and runs the validator in a directory of its own; read as DOMjudge reads it.
// - BAPCtools (tried with its source of 2026): absolute names, the feedback directory without a
//   trailing separator and as the working directory, and the extra arguments
//   `case_sensitive space_change_sensitive`, which it adds when it checks a test's answer file;
//   it shows judgeerror.txt, or else the standard error, or else judgemessage.txt, followed by
//   the standard output.
// Nothing else may appear in the feedback directory.
enum class IcpcCaller { kDomjudge, kPiped, kBapctools };

class IcpcJudge : public JudgingSystem {
 public:
  explicit IcpcJudge(IcpcCaller caller) : caller_(caller) {}

  std::string name() const override {
    switch (caller_) {
      case IcpcCaller::kDomjudge:
        return "Domjudge";
      case IcpcCaller::kPiped:
        return "IcpcOutputPiped";
      case IcpcCaller::kBapctools:
        return "Bapctools";
    }
    return "";
  }
  std::string protocol() const override { return "icpc"; }
  bool has_feedback_directory() const override { return true; }
  std::string usage() const override {
    return "The checker must be run with the arguments: "
           "<INPUT-FILE> <ANSWER-FILE> <FEEDBACK-DIR> [...] < <OUTPUT-FILE>";
  }

  // The checker names the feedback file with a separator after the directory, given or not.
  Names Quoted(const Sandbox& box, const Setting& setting) const override {
    Names names = Placed(box, setting);
    names.output = "stdin";
    if (!names.feedback.ends_with('/')) names.feedback += '/';
    return names;
  }

  Judgement Judge(const Sandbox& box, const TestFiles& files,
                  const Setting& setting) const override {
    const Names names = Placed(box, setting);
    Write(box, files, names);
    PrepareFeedback(box, names.feedback, setting.feedback);
    RunOptions options = RunOptions().In(WorkingDirectory());
    if (caller_ == IcpcCaller::kBapctools && setting.feedback != Feedback::kMissing &&
        setting.feedback != Feedback::kRegularFile) {
      options = RunOptions().In(names.feedback);
    }
    if (!files.output) {
      options.InputClosed();
    } else if (caller_ == IcpcCaller::kPiped) {
      options.InputFromPipe(*files.output);
    } else {
      options.InputFromFile(names.output);
    }
    std::vector<std::string> arguments{names.input, names.answer, names.feedback};
    if (caller_ == IcpcCaller::kBapctools) {
      arguments.insert(arguments.end(), {"case_sensitive", "space_change_sensitive"});
    }
    const bool scored = setting.scoring == Scoring::kScored;
    if (scored && caller_ == IcpcCaller::kDomjudge) {
      arguments.push_back("max_score=" + std::to_string(kTestPoints));
    }
    const RunResult run = box.Run(CommandLine(arguments, setting), options);
    Judgement judgement = Read(box, run, names.feedback, files, scored);
    if (scored) ReadScore(box, names.feedback, judgement);
    return judgement;
  }

  Judgement Expected(const Decision& decision, const TestFiles& files, const Setting& setting,
                     const Names& quoted) const override {
    const int status = kStatuses.Of(decision);
    const std::string earlier(setting.feedback == Feedback::kEarlierMessage ? kEarlierMessage : "");
    if (setting.feedback == Feedback::kRegularFile || setting.feedback == Feedback::kMissing) {
      const std::string failure =
          "FAIL Check failed Cannot append to the file " + quoted.feedback + "judgemessage.txt\n";
      const int failed = kStatuses.checker_failure;
      return {failed, VerdictOf(failed, files), failure + decision.line, ""};
    }
    return {status, VerdictOf(status, files), earlier + decision.line, ""};
  }

 protected:
  Names OrdinaryNames(const Sandbox& box) const override {
    switch (caller_) {
      case IcpcCaller::kDomjudge:
        break;
      case IcpcCaller::kPiped:
        return {box.Path("data/secret/1.in"), "", box.Path("data/secret/1.ans"),
                box.Path("feedback") + "/"};
      case IcpcCaller::kBapctools:
        return {box.Path("runs/1/testcase.in"), box.Path("runs/1/testcase.out"),
                box.Path("data/secret/1.ans"), box.Path("runs/1/testcase.feedbackdir")};
    }
    return {"testdata.in", "program.out", "testdata.out", "feedback/"};
  }
  std::string WorkingDirectory() const override {
    return caller_ == IcpcCaller::kPiped ? "judging" : "";
  }

 private:
  static constexpr ExitStatuses kStatuses = {42, 43, 43, 1};

  static void PrepareFeedback(const Sandbox& box, const std::string& directory, Feedback feedback) {
    const std::string bare =
        directory.ends_with('/') ? directory.substr(0, directory.size() - 1) : directory;
    const std::string message = bare + "/judgemessage.txt";
    switch (feedback) {
      case Feedback::kFreshDirectory:
        box.MakeDirectory(bare);
        return;
      case Feedback::kEarlierMessage:
        box.MakeDirectory(bare);
        box.Write(message, kEarlierMessage);
        return;
      case Feedback::kRegularFile:
        box.Write(bare, "");
        return;
      case Feedback::kMissing:
        return;
    }
  }

  // DOMjudge shows a wrong answer on an empty output as "no-output".
  static std::string VerdictOf(std::optional<int> status, const TestFiles& files) {
    if (status == 42) return "correct";
    if (status == 43) return files.output.value_or("").empty() ? "no-output" : "wrong-answer";
    return "compare-error";
  }

  // The score of a scored problem's run, added to its verdict as each judge reads it.
  // - DOMjudge (judgedaemon.main.php, SubmissionService.php): score.txt whenever it exists, with
  //   43 as with 42, trimmed, empty as 0; a text that PHP's is_numeric refuses, or a negative
  //   one, disables the validator. score_multiplier.txt is never read: the run then has no score
  //   of its own, and its group's accept_score, none by default, scores it 0.
  // - the format: score_multiplier.txt, a number in [0, 1], times the test's points, or
  //   score.txt, a number from 0 to them; neither on an accepted test gives all the points;
  //   either file on a rejected test, both files, or one out of range is a judge error.
  void ReadScore(const Sandbox& box, const std::string& feedback, Judgement& judgement) const {
    const std::string directory = feedback.ends_with('/') ? feedback : feedback + "/";
    const std::optional<std::string> points = box.Read(directory + "score.txt");
    const std::optional<std::string> multiplier = box.Read(directory + "score_multiplier.txt");
    const bool accepted = judgement.exit_status == 42;
    if (judgement.exit_status != 42 && judgement.exit_status != 43) return;
    if (caller_ == IcpcCaller::kDomjudge) {
      if (!points) {
        judgement.verdict += accepted ? ", score 0 (no score.txt, no accept_score)" : ", score 0";
        return;
      }
      const std::optional<double> value = PhpNumber(Trimmed(*points));
      if (!value || *value < 0) {
        judgement.verdict = "compare-error: invalid score";
        return;
      }
      judgement.verdict += ", score " + Shown(*value);
      return;
    }
    if (!accepted) {
      judgement.verdict +=
          points || multiplier ? ", judge error: a score with a rejection" : ", score 0";
    } else if (points && multiplier) {
      judgement.verdict += ", judge error: both score files";
    } else if (multiplier) {
      const std::optional<double> value = FormatNumber(*multiplier);
      judgement.verdict += value && *value >= 0 && *value <= 1
                               ? ", score " + Shown(*value * kTestPoints)
                               : ", judge error: invalid score_multiplier.txt";
    } else if (points) {
      const std::optional<double> value = FormatNumber(*points);
      judgement.verdict += value && *value >= 0 && *value <= kTestPoints
                               ? ", score " + Shown(*value)
                               : ", judge error: invalid score.txt";
    } else {
      judgement.verdict += ", score " + Shown(kTestPoints);
    }
  }

  Judgement Read(const Sandbox& box, const RunResult& run, const std::string& feedback,
                 const TestFiles& files, bool scored) const {
    Judgement judgement{run.exit_status, VerdictOf(run.exit_status, files), "", ""};
    const std::string directory = feedback.ends_with('/') ? feedback : feedback + "/";
    const std::string message = ReadOrNothing(box, directory + "judgemessage.txt");
    const std::optional<std::string> error = box.Read(directory + "judgeerror.txt");
    if (!DecodeUtf8(message)) judgement.verdict += " (judgemessage.txt is not UTF-8)";
    if (caller_ == IcpcCaller::kBapctools) {
      const std::string shown = error ? *error : !run.err.empty() ? run.err : message;
      judgement.shown = shown + run.out;
    } else {
      judgement.shown = message + error.value_or("") + run.out + run.err;
    }
    const std::string path = box.Path(directory);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        const std::string file = entry.path().filename().string();
        const bool score_file = file == "score.txt" || file == "score_multiplier.txt";
        // teammessage.txt is the team's, which the judge shows them: read, and not here.
        if (file != "judgemessage.txt" && file != "judgeerror.txt" && file != "teammessage.txt" &&
            !(scored && score_file)) {
          judgement.unread += file + " ";
        }
      }
    }
    return judgement;
  }

  IcpcCaller caller_;
};

// --- CMS ---

// Refused in a message by CMS's sanitizer, which fails the evaluation then.
bool RefusedByCms(char32_t c) {
  return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
}

// The outcome on the first line of the standard output, a float from 0.0 to 1.0.
std::optional<double> CmsOutcome(const std::string& line) {
  const char* begin = line.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end != '\0' || !(value >= 0.0 && value <= 1.0)) return std::nullopt;
  return value;
}

class Cms : public JudgingSystem {
 public:
  // `mode`: the fourth argument of the task types that add one, or nothing.
  explicit Cms(std::optional<std::string> mode) : mode_(std::move(mode)) {}

  std::string name() const override { return mode_ ? "CmsBatchAndOutput" : "Cms"; }
  std::string protocol() const override { return "cms"; }
  std::string usage() const override {
    return "The checker must be run with the arguments: "
           "<INPUT-FILE> <ANSWER-FILE> <OUTPUT-FILE> [batch|outputonly]";
  }

  Judgement Judge(const Sandbox& box, const TestFiles& files,
                  const Setting& setting) const override {
    const Names names = Placed(box, setting);
    Write(box, files, names);
    std::vector<std::string> arguments{names.input, names.answer, names.output};
    if (mode_) arguments.push_back(*mode_);
    const RunResult run = box.Run(CommandLine(arguments, setting));

    const auto [message, after_message] = SplitFirstLine(run.err);
    const auto [outcome, after_outcome] = SplitFirstLine(run.out);
    Judgement judgement{run.exit_status, "", message, ""};
    if (run.exit_status != 0) {
      judgement.verdict = "evaluation failed";
      judgement.unread = run.out + after_message;
      return judgement;
    }
    judgement.unread = after_outcome + after_message;
    const std::optional<double> score = CmsOutcome(outcome);
    const std::optional<std::u32string> text = DecodeUtf8(message);
    if (!score) {
      judgement.verdict = "evaluation failed: no outcome";
    } else if (!text || std::ranges::any_of(*text, RefusedByCms)) {
      judgement.verdict = "evaluation failed: message refused";
    } else {
      judgement.verdict = "score " + Shown(*score);
    }
    return judgement;
  }

  Judgement Expected(const Decision& decision, const TestFiles&, const Setting&,
                     const Names&) const override {
    const int status = kStatuses.Of(decision);
    if (decision.verdict == Verdict::kRunTimeError) {
      return {status, "evaluation failed", "", decision.line};
    }
    // A character that CMS refuses is shown as the escapes of its bytes, as a control byte is.
    std::string message;
    const std::u32string line = DecodeUtf8(SplitFirstLine(decision.line).first).value();
    for (const char32_t c : line) {
      const std::string bytes = EncodeUtf8(std::u32string(1, c));
      message += RefusedByCms(c) ? EscapedBytes(bytes) : bytes;
    }
    const std::string verdict = decision.verdict == Verdict::kAccepted         ? "score 1"
                                : decision.verdict == Verdict::kCheckerFailure ? "evaluation failed"
                                                                               : "score 0";
    return {status, verdict, message, ""};
  }

 protected:
  Names OrdinaryNames(const Sandbox&) const override {
    return {"input", "contestant_output", "correct_output", ""};
  }

 private:
  static constexpr ExitStatuses kStatuses = {0, 0, 0, 1};
  std::optional<std::string> mode_;
};

// --- ejudge ---

// A raw control byte makes ejudge store the checker's output as base64 and show no comment.
bool HasRawControlBytes(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
  });
}

class Ejudge : public JudgingSystem {
 public:
  std::string name() const override { return "Ejudge"; }
  std::string protocol() const override { return "ejudge"; }
  std::string usage() const override {
    return "Программа должна запускаться с параметрами: "
           "<INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE> [...] (задаче нужен use_corr)";
  }

  Judgement Judge(const Sandbox& box, const TestFiles& files,
                  const Setting& setting) const override {
    const Names names = Placed(box, setting);
    Write(box, files, names);
    RunOptions options = RunOptions().In(WorkingDirectory());
    if (setting.scoring == Scoring::kScored) {
      options.Set("EJUDGE_SCORING_CHECKER", "1")
          .Set("EJUDGE_MAX_SCORE", std::to_string(kTestPoints));
    }
    const RunResult run =
        box.Run(CommandLine({names.input, names.output, names.answer}, setting), options);
    if (setting.scoring == Scoring::kScored) return Scored(run);
    const std::string comment = run.out + run.err;
    return {run.exit_status, VerdictOf(run.exit_status),
            HasRawControlBytes(comment) ? "(stored as base64, no comment)" : comment, ""};
  }

  Judgement Expected(const Decision& decision, const TestFiles&, const Setting&,
                     const Names&) const override {
    const int status = kStatuses.Of(decision);
    return {status, VerdictOf(status), decision.line, ""};
  }

 protected:
  Names OrdinaryNames(const Sandbox& box) const override {
    return {box.Path("tests/001.dat"), box.Path("output"), box.Path("tests/001.ans"), ""};
  }
  std::string WorkingDirectory() const override { return "work"; }

 private:
  static constexpr ExitStatuses kStatuses = {0, 5, 4, 6};

  // A scoring checker's run (run_common.c, invoke_checker and parse_checker_score): standard
  // output is the score file and standard error the comment. On OK and WA the file must hold one
  // integer from 0 to the maximum, trailing white space aside; otherwise OK takes the maximum and
  // WA fails the check. A WA with the maximum is OK.
  static Judgement Scored(const RunResult& run) {
    std::string verdict = VerdictOf(run.exit_status);
    const std::string comment =
        HasRawControlBytes(run.err) ? "(stored as base64, no comment)" : run.err;
    if (verdict != "OK" && verdict != "WA") return {run.exit_status, verdict, comment, ""};
    std::string file = run.out;
    std::optional<int> score;
    if (file.find('\0') == std::string::npos) {
      while (!file.empty() && std::isspace(static_cast<unsigned char>(file.back())))
        file.pop_back();
      int value = 0;
      int used = 0;
      if (!file.empty() && std::sscanf(file.c_str(), "%d%n", &value, &used) == 1 &&
          static_cast<std::size_t>(used) == file.size() && value >= 0 && value <= kTestPoints) {
        score = value;
      }
    }
    if (!score) {
      if (verdict == "WA") return {run.exit_status, "check failed: invalid score", comment, ""};
      score = kTestPoints;
    }
    if (*score == kTestPoints) verdict = "OK";
    return {run.exit_status, verdict + ", score " + std::to_string(*score), comment, ""};
  }

  static std::string VerdictOf(std::optional<int> status) {
    switch (status.value_or(-1)) {
      case 0:
        return "OK";
      case 1:
      case 5:
        return "WA";
      case 2:
      case 4:
        return "PE";
      default:
        return "check failed";
    }
  }
};

// --- DMOJ ---

// DMOJ's judge-server (v4.1.0, tried on this checker) with a bridged checker of the default
// contrib module: the command line is the problem's args_format_string, formatted as Python's
// str.format with exactly the names input_file, output_file and answer_file, then split as a
// shell splits words; the files are temporary files of the judge's. Exit 0 is accepted, 1 a wrong
// answer, both with the standard output (strictly UTF-8) as feedback; anything else is an
// internal error whose report holds the exit status and, for a checker compiled from C++, only the
// type name of an uncaught exception taken from the standard error.
inline constexpr std::string_view kDmojArguments = "{input_file} {output_file} {answer_file}";

// The words of `format` with each placeholder replaced, or nullopt where DMOJ raises KeyError
// (a name other than the three). The names hold no blank, so no word needs shell quoting.
std::optional<std::vector<std::string>> DmojCommandLine(std::string_view format,
                                                        const Names& names) {
  std::string line;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '{') {
      line += format[at];
      continue;
    }
    const std::size_t end = format.find('}', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view key = format.substr(at + 1, end - at - 1);
    if (key == "input_file") {
      line += names.input;
    } else if (key == "output_file") {
      line += names.output;
    } else if (key == "answer_file") {
      line += names.answer;
    } else {
      return std::nullopt;
    }
    at = end;
  }
  std::vector<std::string> words;
  std::istringstream split(line);
  for (std::string word; split >> word;) words.push_back(word);
  return words;
}

// The exception's type name that DMOJ takes from a C++ checker's standard error: the last line
// "terminate called after throwing an instance of 'NAME'", NAME of letters, digits, '_' and ':'
// and at most 40 characters, in a standard error of at most 2048 bytes.
std::string DmojExceptionName(const std::string& err) {
  constexpr std::string_view kPrefix = "terminate called after throwing an instance of '";
  if (err.empty() || err.size() > 2048) return "";
  std::string found;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (!line.starts_with(kPrefix) || !line.ends_with('\'')) continue;
    const std::string name = line.substr(kPrefix.size(), line.size() - kPrefix.size() - 1);
    const bool valid = !name.empty() && std::ranges::all_of(name, [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
    });
    if (valid) found = name;
  }
  return found.size() > 40 ? "" : found;
}

class Dmoj : public JudgingSystem {
 public:
  std::string name() const override { return "Dmoj"; }
  std::string protocol() const override { return "dmoj"; }
  std::string usage() const override {
    return "The checker must be run with the arguments: <INPUT-FILE> <OUTPUT-FILE> <ANSWER-FILE>";
  }

  Judgement Judge(const Sandbox& box, const TestFiles& files,
                  const Setting& setting) const override {
    const Names names = Placed(box, setting);
    Write(box, files, names);
    const std::optional<std::vector<std::string>> words = DmojCommandLine(kDmojArguments, names);
    if (!words) return {std::nullopt, "internal error: KeyError", "", ""};
    const RunResult run = box.Run(CommandLine(*words, setting));
    if (!DecodeUtf8(run.out)) {
      return {run.exit_status, "internal error: UnicodeDecodeError", "", run.out + run.err};
    }
    if (setting.scoring == Scoring::kScored && (run.exit_status == 0 || run.exit_status == 1)) {
      return Peg(run);
    }
    if (run.exit_status == 0 || run.exit_status == 1) {
      return {run.exit_status, VerdictOf(run.exit_status), run.out, run.err};
    }
    std::string report =
        run.exit_status ? "checker exited with nonzero code " + std::to_string(*run.exit_status)
                        : "checker exited with signal " + std::to_string(run.signal.value_or(0));
    if (const std::string exception = DmojExceptionName(run.err); !exception.empty()) {
      report += " with feedback " + exception;
    }
    return {run.exit_status, VerdictOf(run.exit_status), report, run.out + run.err};
  }

  // A checker failure's own text never shows: the report holds its exit status alone.
  Judgement Expected(const Decision& decision, const TestFiles&, const Setting&,
                     const Names&) const override {
    const int status = kStatuses.Of(decision);
    if (status == 0 || status == 1) return {status, VerdictOf(status), decision.line, ""};
    return {status, VerdictOf(status), "checker exited with nonzero code " + std::to_string(status),
            decision.line};
  }

 protected:
  Names OrdinaryNames(const Sandbox& box) const override {
    return {box.Path("tmp_input_file"), box.Path("tmp_output_file"), box.Path("tmp_answer_file"),
            ""};
  }

 private:
  static constexpr ExitStatuses kStatuses = {0, 1, 1, 2};

  // The contrib module peg (tried on judge-server v4.1.0): with exit 0 or 1, the first two
  // neighbouring lines of the standard output whose quotient, as Python's float() reads each,
  // is positive give that part of the case's points, accepted, with no limit at the top; without
  // such a pair exit 0 gives all the points and 1 none. Nothing is shown in either case.
  static Judgement Peg(const RunResult& run) {
    std::vector<std::string> lines;
    std::istringstream split(run.out);
    for (std::string line; std::getline(split, line);) lines.push_back(line);
    if (run.out.ends_with('\n')) lines.push_back("");
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      const std::optional<double> x = PythonFloat(lines[k]);
      const std::optional<double> y = PythonFloat(lines[k + 1]);
      if (!x || !y || *y == 0) continue;
      if (const double fraction = *x / *y; fraction > 0) {
        return {run.exit_status, "accepted, " + Shown(fraction * kTestPoints) + " points", "",
                run.err};
      }
    }
    const bool all = run.exit_status == 0;
    return {run.exit_status,
            std::string(all ? "accepted, " : "wrong answer, ") + (all ? "10" : "0") + " points", "",
            run.err};
  }

  // Python's float() of a line: white space around a decimal number, an exponent, "inf", "nan".
  static std::optional<double> PythonFloat(const std::string& line) {
    const std::string text = Trimmed(line);
    std::string word = text.substr(!text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0);
    std::ranges::transform(word, word.begin(), [](char c) { return std::tolower(c); });
    if (word == "inf" || word == "infinity" || word == "nan") {
      return std::strtod(text.c_str(), nullptr);
    }
    return DecimalNumber(text);
  }

  static std::string VerdictOf(std::optional<int> status) {
    if (status == 0) return "accepted";
    if (status == 1) return "wrong answer";
    return "internal error";
  }
};

}  // namespace

std::ostream& operator<<(std::ostream& os, const Judgement& judgement) {
  if (judgement.exit_status) {
    os << "exit " << *judgement.exit_status;
  } else {
    os << "a signal";
  }
  return os << ", \"" << judgement.verdict << "\", shown \"" << Escaped(judgement.shown)
            << "\", unread \"" << Escaped(judgement.unread) << "\"";
}

Names JudgingSystem::Placed(const Sandbox& box, const Setting& setting) const {
  const Names ordinary = OrdinaryNames(box);
  if (setting.paths == Paths::kShort) return ordinary;
  // Beyond 79 bytes with the sandbox's own path in front; beyond 255 in any case.
  const std::string directory = box.Path(setting.paths == Paths::kBeyond79Bytes
                                             ? std::string(60, 'd')
                                             : std::string(150, 'd') + "/" + std::string(120, 'e'));
  const auto moved = [&](const std::string& name) {
    return name.empty() ? name : directory + "/" + Basename(name);
  };
  const std::string separator = ordinary.feedback.ends_with('/') ? "/" : "";
  return {moved(ordinary.input), moved(ordinary.output), moved(ordinary.answer),
          ordinary.feedback.empty() ? "" : moved(ordinary.feedback) + separator};
}

void JudgingSystem::Write(const Sandbox& box, const TestFiles& files, const Names& names) const {
  for (const std::string* name : {&names.input, &names.output, &names.answer}) {
    const std::filesystem::path parent = std::filesystem::path(box.Path(*name)).parent_path();
    if (!name->empty()) std::filesystem::create_directories(parent);
  }
  box.MakeDirectory(WorkingDirectory());
  box.Write(names.input, files.input);
  box.Write(names.answer, files.answer);
  if (files.output && !names.output.empty()) box.Write(names.output, *files.output);
}

const std::vector<std::shared_ptr<const JudgingSystem>>& JudgingSystems() {
  static const std::vector<std::shared_ptr<const JudgingSystem>> systems = {
      std::make_shared<NativeJudge>(),
      std::make_shared<IcpcJudge>(IcpcCaller::kDomjudge),
      std::make_shared<IcpcJudge>(IcpcCaller::kPiped),
      std::make_shared<IcpcJudge>(IcpcCaller::kBapctools),
      std::make_shared<Cms>(std::nullopt),
      std::make_shared<Cms>("batch"),
      std::make_shared<Ejudge>(),
      std::make_shared<Dmoj>(),
  };
  return systems;
}

std::string WithoutRunTimeErrorLocations(std::string text) {
  constexpr std::string_view kStart = "Runtime error ";
  const auto is_hex = [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); };
  for (std::size_t at = text.find(kStart); at != std::string::npos;
       at = text.find(kStart, at + 1)) {
    const std::size_t location = at + kStart.size() + 7;  // past "NNN at "
    if (location + 9 > text.size() || text[location + 4] != ':') continue;
    bool hex = true;
    for (std::size_t k = 0; k < 9; ++k) hex = hex && (k == 4 || is_hex(text[location + k]));
    if (hex) text.replace(location, 9, "XXXX:XXXX");
  }
  return text;
}

bool SpeaksEnglish(const JudgingSystem& system) {
  const std::string protocol = system.protocol();
  return protocol == "icpc" || protocol == "cms" || protocol == "dmoj";
}

std::string Said(const JudgingSystem& system, const std::string& russian,
                 const std::string& english) {
  return SpeaksEnglish(system) ? english : russian;
}

std::string Refused(const JudgingSystem& system, const std::string& native,
                    const std::string& russian, const std::string& english) {
  return system.protocol() == "native" ? native : Said(system, russian, english);
}

std::string DisplayName(const JudgingSystem& system, Verdict verdict, std::optional<bool> english) {
  const bool in_english = english.value_or(SpeaksEnglish(system));
  switch (verdict) {
    case Verdict::kAccepted:
      return "ok";
    case Verdict::kWrongAnswer:
      return in_english ? "WA Wrong answer" : "WA Неверный ответ";
    case Verdict::kPresentationError:
      return in_english ? "PE Presentation error" : "PE Неверный формат вывода";
    default:
      return in_english ? "FAIL Check failed" : "Облом";
  }
}

Decision Decided(const JudgingSystem& system, Verdict verdict, const std::string& comment,
                 std::optional<bool> english) {
  const std::string name = DisplayName(system, verdict, english);
  if (system.protocol() == "native") {
    const std::string cut = FirstCharacters(comment);
    return {verdict, name, cut, name + " " + cut + "\n"};
  }
  const std::string trimmed =
      comment.substr(std::min(comment.find_first_not_of(' '), comment.size()));
  return {verdict, name, trimmed, name + (trimmed.empty() ? "" : " " + trimmed) + "\n"};
}

std::string QuotedBytes(std::string_view bytes) {
  std::string shown;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead >= 0xC2 && lead < 0xE0) length = 2;
    if (lead >= 0xE0 && lead < 0xF0) length = 3;
    if (lead >= 0xF0 && lead < 0xF5) length = 4;
    const std::optional<std::u32string> c =
        length <= bytes.size() - i ? DecodeUtf8(bytes.substr(i, length)) : std::nullopt;
    const bool control = c && ((*c)[0] < 0x20 || ((*c)[0] >= 0x7F && (*c)[0] < 0xA0));
    if (c && !control) {
      shown += bytes.substr(i, length);
      i += length;
      continue;
    }
    if (!c) length = 1;
    shown += EscapedBytes(bytes.substr(i, length));
    i += length;
  }
  return shown;
}

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
  const std::u32string text = DecodeUtf8(utf8).value();
  return EncodeUtf8(std::u32string_view(text).substr(0, count));
}

}  // namespace e2e
