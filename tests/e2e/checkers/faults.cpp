// A jury's mistakes that fault, as the input file says: "recursion", a recursion without end that
// exhausts any stack, or "null", a write through a null pointer.
#include <cstdint>

#include "kalvrin/kalvrin.h"

namespace {

// Keeps a frame of its own at every depth: neither a loop nor a tail call can replace it.
[[gnu::noinline]] std::int32_t Deeper(std::int32_t depth) {
  volatile std::int32_t frame[16] = {depth};
  if (depth < 0) return frame[0];
  return Deeper(depth + 1) + frame[0];
}

}  // namespace

int main() {
  const TString fault = inf.ReadWord(Blanks, Blanks);
  if (fault == "recursion") Deeper(1);
  if (fault == "null") {
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
  }
  QUIT(_Fail, "faults: no fault");
}
