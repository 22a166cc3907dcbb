// What the readers share: the refusals that every token reader can end the run with.
#pragma once

#include "kalvrin/kalvrin.h"

namespace kalvrin::readers {

inline constexpr TString kUnexpectedEnd = " Неожиданный конец файла";
inline constexpr TString kTooLong = " Слишком длинная строка во входном файле";

}  // namespace kalvrin::readers
