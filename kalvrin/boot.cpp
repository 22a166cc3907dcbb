// The first code of a run, the one place that joins the layers: it hands the command line to the
// platform, which prepares the process, makes every end of the run without a verdict a checker
// failure, and hands over to the protocol's start-up, all before main() begins. The C library
// passes a constructor the same arguments that main() would receive.
#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/protocol.h"
#include "kalvrin/run_end.h"

namespace kalvrin {
namespace {

// Runs before every other initialiser of the program; the library's own globals need none.
[[gnu::constructor(101)]] void Boot(int argc, char** argv, char** /*environment*/) {
  // However the stack is exhausted, it runs out below the boot's own frame.
  platform::PrepareProcess(argc, argv, __builtin_frame_address(0));
  CatchEndsWithoutVerdict();
  protocol::StartUp();
}

}  // namespace
}  // namespace kalvrin

// Nothing of a checker need refer to the start-up, and a static library's member that nothing
// refers to is left out of the program. Every link of a checker names this symbol as undefined,
// so that the start-up is always there, whatever main() uses.
extern "C" void kalvrin_start_up() {}
