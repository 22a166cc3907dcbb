// The ICPC-format validator's main(): the test on standard input, exit 42 or 43.
#include "kalvrin/validator/run.h"

int main() {
  kalvrin::validator::RunIcpc();
}
