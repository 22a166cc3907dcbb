// The library's globals, prepared by the start-up before main() runs.
#include "kalvrin/kalvrin.h"
#include "kalvrin/text.h"

InStream inf, ouf, ans;
TString ResultName;

namespace kalvrin {

TextForm text_form;
TString team_message;

// A checker built by kalvrin_add_checker with a LANGUAGE defines its own, which takes the place
// of this one; a build by the compiler alone says it by a define.
#if defined(KALVRIN_LANGUAGE_ENGLISH)
[[gnu::weak]] extern const Language kBuiltLanguage = Language::kEnglish;
#elif defined(KALVRIN_LANGUAGE_RUSSIAN)
[[gnu::weak]] extern const Language kBuiltLanguage = Language::kRussian;
#else
[[gnu::weak]] extern const Language kBuiltLanguage = Language::kDefault;
#endif

}  // namespace kalvrin
