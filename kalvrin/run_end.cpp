#include "kalvrin/run_end.h"

#include <cstdlib>
#include <exception>

#include "kalvrin/kalvrin.h"
#include "kalvrin/text.h"

namespace kalvrin {
namespace {

// Every exit() runs this, main() returning included; QUIT never does, since it ends the process
// by itself.
void EndWithoutVerdict() {
  QUIT(_Fail, Say({"Программа проверки закончилась без QUIT: main() вернула управление или "
                   "вызвала exit()",
                   "The checker ended without QUIT: main() returned or called exit()"}));
}

// The what() of the exception that is leaving main(), when it is a standard exception; nullptr
// for any other, and when std::terminate was called without one.
const char* UncaughtExceptionText() {
  if (!std::current_exception()) return nullptr;
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return nullptr;
  }
}

// Joined in a function of its own, so that the pieces are off the stack before the report runs.
[[gnu::noinline]] TString UncaughtException(const char* what) {
  TString text = Say({"Необработанное исключение", "Uncaught exception"});
  if (what != nullptr) text.Append(": ").Append(what);
  return text;
}

}  // namespace

void EndWithUncaughtException() {
  QUIT(_Fail, UncaughtException(UncaughtExceptionText()));
}

void CatchEndsWithoutVerdict() {
  std::atexit(EndWithoutVerdict);
  std::set_terminate(EndWithUncaughtException);
}

}  // namespace kalvrin
