// The plain run's main(): every file that the command line names, checked in turn.
#include "kalvrin/validator/run.h"

int main() {
  kalvrin::validator::RunPlain();
}
