#include "kalvrin/protocol/common.h"

#include "kalvrin/cp866.h"
#include "kalvrin/open.h"
#include "kalvrin/text.h"

namespace kalvrin::protocol {
void WrongCommandLine(const TString& usage) {
  QUIT(_Fail, usage);
}

namespace {

[[gnu::noinline]] TString WritesNotKeptApart(int failure) {
  return "Невозможно отделить вывод программы проверки от вердикта (" + ErrorText(failure) + ")";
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

Outcome Settle(TResult res, const TString& msg) {
  static constexpr TString kAccepted = "ok";
  static constexpr TString kPartlyCorrect = "PC Частично-верный ответ";
  static constexpr TString kWrongAnswer = "WA Неверный ответ";
  static constexpr TString kPresentationError = "PE Неверный формат вывода";
  static constexpr TString kFailure = "Облом";
  switch (res) {
    case _OK:
      return {res, kAccepted, msg};
    case _PC:
      return {res, kPartlyCorrect, msg};
    case _WA:
      return {res, kWrongAnswer, msg};
    case _PE:
      return {res, kPresentationError, msg};
    case _Dirt:
      return {_PE, kPresentationError, kExtraData};
    case _Fail:
    default:
      return {_Fail, kFailure, msg};
  }
}

bool AnyCharacter(char32_t) {
  return true;
}

std::string_view MessageLine(const Outcome& outcome, CharacterFilter accepted) {
  static char line[(2 * TString::kMaxLength + 1) * cp866::kMaxUtf8Length + 1];
  std::size_t size = 0;
  const auto append = [&](const TString& text) {
    for (const char byte : text.view()) {
      const char32_t c = cp866::kGlyph[static_cast<unsigned char>(byte)];
      size += cp866::AppendUtf8(accepted(c) ? c : U'?', line + size);
    }
  };
  append(outcome.name);
  line[size++] = ' ';
  append(outcome.comment);
  line[size++] = '\n';
  return {line, size};
}

void ReportOnStandardOutput(TResult res, const TString& msg, const ExitStatuses& statuses) {
  const Outcome outcome = Settle(res, msg);
  platform::WriteStandardOutput(MessageLine(outcome));
  platform::Exit(statuses.Of(outcome.res));
}

}  // namespace kalvrin::protocol
