// The library's texts: how the protocol that the checker is linked with reads and writes text,
// the library's own texts in each language, and values written as text for its messages, beside
// IntegerText, RealText and Format of kalvrin.h.
#pragma once

#include <cstddef>
#include <string_view>

#include "kalvrin/kalvrin.h"

namespace kalvrin {

// How the protocol reads its files and writes its messages; its start-up sets it, before any
// text is made. Zero, as before the start-up, is the native protocol in Russian.
struct TextForm {
  // Files and messages in UTF-8; otherwise in code page 866, with the texts of the native report.
  bool utf8 = false;
  Language language = Language::kDefault;
};
extern TextForm text_form;

// What TeamMessage was last given; empty when nothing was.
extern TString team_message;

// The protocol's form: UTF-8 or code page 866, and its language where the checker was built with
// none.
void SetTextForm(bool utf8, Language protocol_language);
inline bool English() {
  return text_form.language == Language::kEnglish;
}

// A text of the library's own, in each language.
struct Phrase {
  const char* russian;
  const char* english;
};
inline const char* Say(const Phrase& phrase) {
  return English() ? phrase.english : phrase.russian;
}

// A system error number in words, for the messages that say why the machine let a file down:
// "нет свободного дескриптора", or "ошибка системы " and the number for one without words.
TString ErrorText(int error);

// The shortest text with digits after the point that reads back as `value` itself, so that a value
// is shown as a program would write it: 0.5, 1000, 0.00001.
TString ShortestRealText(REAL value);

// The text in code page 866 as the native report writes it, at most TString::kMaxLength
// characters, in `out`: each character the code page lacks, and each byte that is not UTF-8, as
// "?". Bytes that came from a file in code page 866 come back as they were.
std::string_view CodePage866Of(std::string_view utf8, char (&out)[TString::kMaxLength]);
inline std::string_view CodePage866Of(const TString& text, char (&out)[TString::kMaxLength]) {
  return CodePage866Of(text.view(), out);
}

// Appends the character that begins at `at` in `utf8` to `out`, where `accepted` takes it, and
// moves `at` past it. Otherwise, and for every byte that is not part of a character, and for a
// control character, appends the escape \xNN of each byte. Returns the bytes appended; `out`
// has room for 16.
using CharacterFilter = bool (*)(char32_t c);
std::size_t AppendShown(std::string_view utf8, std::size_t& at, CharacterFilter accepted,
                        char* out);

}  // namespace kalvrin
