// The command line, as the C library handed it to the first code of a run: already split into
// arguments; and the environment, for the judging systems that speak through it.
#include <cstdlib>

#include "kalvrin/platform/internal.h"
#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {
namespace {

int argument_count = 0;
char** arguments = nullptr;

}  // namespace

void KeepCommandLine(int argc, char** argv) {
  argument_count = argc;
  arguments = argv;
}

int ParamCount() {
  return argument_count - 1;
}

const char* Argument(int position) {
  if (position < 1 || position >= argument_count) return "";
  return arguments[position];
}

const char* EnvironmentValue(const char* name) {
  return std::getenv(name);
}

}  // namespace kalvrin::platform
