#include "kalvrin/kalvrin.h"

int main() {
  QUIT(_OK, "ok!");
}
