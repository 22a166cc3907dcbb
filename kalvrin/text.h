// Values written as text for the library's own messages, beside IntegerText and RealText of
// kalvrin.h.
#pragma once

#include "kalvrin/kalvrin.h"

namespace kalvrin {

// A system error number in words, for the messages that say why the machine let a file down:
// "нет свободного дескриптора", or "ошибка системы " and the number for one without words.
TString ErrorText(int error);

}  // namespace kalvrin
