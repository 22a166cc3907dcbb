/* Writes a file of integers for the readers' benchmark: COUNT values drawn uniformly from the
 * whole range of the given width (32 for ReadLongint, 16 for ReadInteger), so about half of them
 * negative, ten to a line, separated by single spaces. Always the same file for a count and a
 * width.
 *
 *     make_integers COUNT WIDTH PATH
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* splitmix64: a fixed seed gives a fixed file. */
static uint64_t Next(uint64_t* state) {
  uint64_t z = (*state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fputs("usage: make_integers COUNT WIDTH PATH\n", stderr);
    return 2;
  }
  const long count = atol(argv[1]);
  const int width = atoi(argv[2]);
  if (count < 0 || (width != 16 && width != 32)) return 2;
  FILE* out = fopen(argv[3], "wb");
  if (out == NULL) {
    perror(argv[3]);
    return 2;
  }
  uint64_t state = 12345;
  for (long i = 0; i < count; ++i) {
    const uint64_t bits = Next(&state);
    const long value = width == 32 ? (long)(int32_t)(uint32_t)bits : (long)(int16_t)(uint16_t)bits;
    fprintf(out, "%ld%c", value, i % 10 == 9 || i == count - 1 ? '\n' : ' ');
  }
  return fclose(out) == 0 ? 0 : 2;
}
