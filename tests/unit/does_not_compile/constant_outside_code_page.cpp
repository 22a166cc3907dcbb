// Must not compile: the dash is no character of code page 866, and a constant is converted at
// compile time.
#include "kalvrin/kalvrin.h"

constexpr TString kComment = "Ответ — неверный";
