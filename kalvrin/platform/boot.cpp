// The first code of a run: it keeps the command line, prepares the process, and hands over to
// the library's start-up, all before main() begins. The C library passes a constructor the
// same arguments that main() would receive.
#include "kalvrin/platform/platform.h"
#include "kalvrin/startup.h"

namespace kalvrin::platform {
namespace {

int argument_count = 0;
char** arguments = nullptr;

// Runs before every other initialiser of the program; the library's own globals need none.
[[gnu::constructor(101)]] void Boot(int argc, char** argv, char** /*environment*/) {
  argument_count = argc;
  arguments = argv;
  PrepareProcess();
  StartUp();
}

}  // namespace

int ParamCount() {
  return argument_count - 1;
}

TString ParamStr(int position) {
  if (position < 1 || position >= argument_count) return {};
  return TString::FromBytes(arguments[position]);
}

}  // namespace kalvrin::platform
