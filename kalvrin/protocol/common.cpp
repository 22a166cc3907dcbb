/*
 * Turns a checker's result into the line and the exit status that a judging system reads, and
 * holds the start-up steps that the protocols share. At start-up the checker's own writes are
 * routed away and the three streams are opened; a wrong command line or failed routing ends the
 * run as `_Fail`. For a report, Settle picks the verdict's name and comment, and MessageLine
 * renders them into the static buffer `shown`. ShownText fills the same buffer, so a line has to
 * be written out before the next is built.
 */
#include "kalvrin/protocol/common.h"

#include "kalvrin/open.h"
#include "kalvrin/text.h"

namespace kalvrin::protocol {
void WrongCommandLine(const char* arguments) {
  TString text = Say({"Программа должна запускаться с параметрами: ",
                      "The checker must be run with the arguments: "});
  QUIT(_Fail, text.Append(arguments));
}

namespace {

[[gnu::noinline]] TString WritesNotKeptApart(int failure) {
  TString text = Say({"Невозможно отделить вывод программы проверки от вердикта (",
                      "Cannot keep the checker's own output apart from the verdict ("});
  text += ErrorText(failure);
  text.Append(")");
  return text;
}

// Opens the three streams in their order, ouf as `open_output` says; each is unopened until its
// own opening has run.
template <typename OpenOutput>
void OpenInOrder(const char* input, OpenOutput open_output, const char* answer) {
  inf.opened = ouf.opened = ans.opened = false;
  OpenStream(inf, input, _Input);
  open_output(ouf);
  OpenStream(ans, answer, _Answer);
}

}  // namespace

void KeepCheckerWritesApart(platform::CheckerWrites out, platform::CheckerWrites err) {
  const int failure = platform::RouteCheckerWrites(out, err);
  if (failure != 0) QUIT(_Fail, WritesNotKeptApart(failure));
}

// The contestant's output comes before the answer here, whatever the judge's order: CMS names the
// correct output second, so its call passes argument 3 ahead of argument 2.
void OpenStreams(const char* input, const char* output, const char* answer) {
  OpenInOrder(
      input, [output](InStream& stream) { OpenStream(stream, output, _Output); }, answer);
}

void OpenStreamsOutputOnStandardInput(const char* input, const TString& output_name,
                                      const char* answer) {
  OpenInOrder(
      input, [&output_name](InStream& stream) { OpenStandardInput(stream, output_name, _Output); },
      answer);
}

const TString& ExtraData() {
  static constexpr TString kRussian = "Лишняя информация в выходном файле";
  static constexpr TString kEnglish = "Extra data in the output file";
  return English() ? kEnglish : kRussian;
}

// The names are static because the outcome keeps references to them after the return; `msg` must
// likewise outlive the outcome. A value outside TResult falls to `default` and is reported as a
// failure, never as an acceptance.
Outcome Settle(TResult res, const TString& msg) {
  struct Names {
    TString accepted, partly_correct, wrong_answer, presentation_error, failure;
  };
  static constexpr Names kRussian{"ok", "PC Частично-верный ответ", "WA Неверный ответ",
                                  "PE Неверный формат вывода", "Облом"};
  static constexpr Names kEnglish{"ok", "PC Partly correct", "WA Wrong answer",
                                  "PE Presentation error", "FAIL Check failed"};
  const Names& names = English() ? kEnglish : kRussian;
  switch (res) {
    case _OK:
      return {res, names.accepted, msg};
    case _PC:
      return {res, names.partly_correct, msg};
    case _WA:
      return {res, names.wrong_answer, msg};
    case _PE:
      return {res, names.presentation_error, msg};
    case _Dirt:
      return {_PE, names.presentation_error, ExtraData()};
    case _Fail:
    default:
      return {_Fail, names.failure, msg};
  }
}

bool AnyCharacter(char32_t) {
  return true;
}

std::string_view CommentOf(const Outcome& outcome) {
  // A comment of spaces alone becomes empty, and MessageLine then adds no separator after the
  // name.
  std::string_view comment = outcome.comment.view();
  while (comment.starts_with(' ')) comment.remove_prefix(1);
  return comment;
}

namespace {

// Room for a name, a space and a text, every byte of which may become an escape of four, and a
// line end.
char shown[4 * (2 * TString::kCapacity + 1) + 1];

std::size_t AppendAllShown(std::string_view utf8, CharacterFilter accepted, std::size_t size) {
  // AppendShown moves `at` past what it has consumed, which is what ends the loop.
  for (std::size_t at = 0; at < utf8.size();) size += AppendShown(utf8, at, accepted, shown + size);
  return size;
}

}  // namespace

std::string_view ShownText(std::string_view utf8, CharacterFilter accepted, bool line_end) {
  std::size_t size = AppendAllShown(utf8, accepted, 0);
  if (line_end) shown[size++] = '\n';
  return {shown, size};
}

// The verdict's name and the comment, one space between them: the comment's own leading spaces
// are the native report's, which puts a space before every comment.
std::string_view MessageLine(const Outcome& outcome, CharacterFilter accepted) {
  // "WA Wrong answer" with the comment "  5 instead of 7" gives 15 + 1 + 14 bytes and the line
  // feed, 31 in all.
  std::size_t size = AppendAllShown(outcome.name.view(), accepted, 0);
  if (const std::string_view comment = CommentOf(outcome); !comment.empty()) {
    shown[size++] = ' ';
    size = AppendAllShown(comment, accepted, size);
  }
  shown[size++] = '\n';
  return {shown, size};
}

void ReportOnStandardOutput(TResult res, const TString& msg, const ExitStatuses& statuses) {
  const Outcome outcome = Settle(res, msg);
  platform::WriteStandardOutput(MessageLine(outcome));
  // The status comes from the settled verdict, so `_Dirt` exits as `_PE`; a refused message line
  // does not change it.
  platform::Exit(statuses.Of(outcome.res));
}

}  // namespace kalvrin::protocol
