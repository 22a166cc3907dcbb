// The judging systems that run the protocol builds, emulated from their own documentation and
// code and from what their real tools showed where they were tried (BAPCtools, DMOJ's judge),
// since a test cannot install them. Each calls a checker exactly as the system does
// (argument order, working directory, standard input, feedback directory) and reads the outcome
// exactly as the system's code reads it, down to the bytes it takes for the message.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {

// The files of one test, as the judging system holds them.
struct TestFiles {
  std::string input;
  std::optional<std::string> output;  // nullopt: the contestant's solution wrote no output
  std::string answer;
};

// How a run departs from the system's ordinary call.
enum class Paths { kShort, kBeyond79Bytes, kBeyond255Bytes };
enum class Feedback { kFreshDirectory, kEarlierMessage, kRegularFile, kMissing };
// Two arguments are too few for every protocol; ejudge passes two when a problem lacks use_corr.
enum class Arguments { kAsTheSystemCalls, kOnlyTheFirstTwo };

// A scored problem, each test worth 10 points, as each system sets one up: DOMjudge passes the
// argument max_score=10 and reads score.txt; the other ICPC-format judge reads the format's
// feedback files as the format defines them; ejudge runs a scoring checker; DMOJ a checker of
// the contrib module peg. CMS reads every outcome as a fraction anyway, the native protocol has no
// score, and BAPCtools refuses scored problems.
enum class Scoring { kPassFail, kScored };
// The points of a test in a scored problem.
inline constexpr int kTestPoints = 10;

struct Setting {
  Paths paths = Paths::kShort;
  Scoring scoring = Scoring::kPassFail;
  Feedback feedback = Feedback::kFreshDirectory;  // for the systems that have a feedback directory
  Arguments arguments = Arguments::kAsTheSystemCalls;
};

// What the judge's feedback file holds before a run with Feedback::kEarlierMessage.
inline constexpr std::string_view kEarlierMessage = "an earlier pass\n";

// The names of the files of a run: as the system passes them, or as the checker quotes them.
struct Names {
  std::string input, output, answer, feedback;
};

// What a judging system concludes from one run of a checker.
struct Judgement {
  std::optional<int> exit_status;  // empty when a signal ended the run
  std::string verdict;             // in the system's own terms
  std::string shown;               // every byte that the system takes as the checker's message
  std::string unread;  // what lies where the system never looks, which a checker leaves empty
  friend bool operator==(const Judgement&, const Judgement&) = default;
};
std::ostream& operator<<(std::ostream& os, const Judgement& judgement);

// The verdict that the library decides, whatever the protocol.
enum class Verdict { kAccepted, kWrongAnswer, kPresentationError, kCheckerFailure, kRunTimeError };

// The library's decision for one run, in UTF-8: the verdict with its display name, its comment
// and the message line of the protocols ("name comment\n"), or for a run-time error its number
// and the line on the standard output.
struct Decision {
  Verdict verdict;
  std::string name;
  std::string comment;
  std::string line;
  int run_time_error = 0;
};

class JudgingSystem {
 public:
  virtual ~JudgingSystem() = default;

  // For test names: letters and digits.
  virtual std::string name() const = 0;
  // The protocol the system needs.
  virtual std::string protocol() const = 0;
  virtual bool has_feedback_directory() const { return false; }
  // The checker's comment on a wrong argument count in that protocol.
  virtual std::string usage() const = 0;

  // Places the files in `box` as the system keeps them, runs the box's checker on them as the
  // system calls it, and reads the outcome as the system reads it.
  virtual Judgement Judge(const Sandbox& box, const TestFiles& files,
                          const Setting& setting) const = 0;
  // The names that the checker quotes for the files of that run.
  virtual Names Quoted(const Sandbox& box, const Setting& setting) const {
    return Placed(box, setting);
  }
  // What the system must conclude when the library has decided `decision`.
  virtual Judgement Expected(const Decision& decision, const TestFiles& files,
                             const Setting& setting, const Names& quoted) const = 0;

 protected:
  // The names that the system passes: those of an ordinary call, or the same files under
  // directories that make the paths long.
  Names Placed(const Sandbox& box, const Setting& setting) const;
  // The names of an ordinary call, relative to the sandbox or absolute; an empty name is a file
  // that the system does not keep.
  virtual Names OrdinaryNames(const Sandbox& box) const = 0;
  // Where the system runs the checker, relative to the sandbox; "" for the sandbox itself.
  virtual std::string WorkingDirectory() const { return ""; }
  // Writes the files that the system keeps under `names`.
  void Write(const Sandbox& box, const TestFiles& files, const Names& names) const;
};

// A judging system of the library's native protocol, DOMjudge, another ICPC-format judge that
// pipes the contestant's output, BAPCtools, CMS (a batch task, and a task that adds the fourth
// argument), ejudge (a problem with use_corr) and DMOJ.
const std::vector<std::shared_ptr<const JudgingSystem>>& JudgingSystems();

// Whether the protocol's checkers speak English by default (icpc, cms, dmoj); the native protocol
// and ejudge speak Russian.
bool SpeaksEnglish(const JudgingSystem& system);
// The text of the system's language.
std::string Said(const JudgingSystem& system, const std::string& russian,
                 const std::string& english);
// A refusal, in the native protocol's own form or, in the others, in the form that says where.
std::string Refused(const JudgingSystem& system, const std::string& native,
                    const std::string& russian, const std::string& english);
// The verdict's display name in the system's language, or in English or Russian as `english` says
// for a checker built with a language of its own.
std::string DisplayName(const JudgingSystem& system, Verdict verdict,
                        std::optional<bool> english = std::nullopt);
// The library's decision of `verdict` with `comment` as the system's protocol reports it: the
// native message line puts the name, a space and the comment cut to 255 characters; the others
// put one space between the name and the comment without the spaces that begin it, and none
// where the comment is empty.
Decision Decided(const JudgingSystem& system, Verdict verdict, const std::string& comment,
                 std::optional<bool> english = std::nullopt);
// Bytes as the protocols other than the native one quote them: UTF-8 where they are, and the
// escape \xNN of every byte that is not part of a character or is a control character.
std::string QuotedBytes(std::string_view bytes);

// The text with the location of every run-time error line ("Runtime error NNN at XXXX:XXXX.")
// written as XXXX:XXXX, since a location depends on the build.
std::string WithoutRunTimeErrorLocations(std::string text);

// The first `count` characters of a UTF-8 text: the library cuts its texts at 255 bytes of code
// page 866, and each byte shows as one character.
std::string FirstCharacters(std::string_view utf8, std::size_t count = 255);

}  // namespace e2e
