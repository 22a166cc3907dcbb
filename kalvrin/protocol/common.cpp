#include "kalvrin/protocol/common.h"

#include "kalvrin/cp866.h"

namespace kalvrin::protocol {
void WrongCommandLine(const TString& usage) {
  QUIT(_Fail, usage);
}

void KeepCheckerWritesApart(platform::CheckerWrites out, platform::CheckerWrites err) {
  const int failure = platform::RouteCheckerWrites(out, err);
  if (failure != 0) {
    QUIT(_Fail, "Невозможно отделить вывод программы проверки от вердикта (" +
                    platform::ErrorText(failure) + ")");
  }
}

void OpenStreams(const char* input, const char* output, const char* answer) {
  inf.opened = ouf.opened = ans.opened = false;
  OpenStream(inf, input, _Input);
  OpenStream(ouf, output, _Output);
  OpenStream(ans, answer, _Answer);
}

Outcome Settle(TResult res, const TString& msg) {
  switch (res) {
    case _OK:
      return {res, "ok", msg};
    case _PC:
      return {res, "PC Частично-верный ответ", msg};
    case _WA:
      return {res, "WA Неверный ответ", msg};
    case _PE:
      return {res, "PE Неверный формат вывода", msg};
    case _Dirt:
      return {_PE, "PE Неверный формат вывода", "Лишняя информация в выходном файле"};
    case _Fail:
    default:
      return {_Fail, "Облом", msg};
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

}  // namespace kalvrin::protocol
