/* The peer of bench/read_integers.cpp: the same file read with fread through a fixed buffer and
 * parsed by a hand-written digit loop, as a contest's fast reader does it: blanks skipped, an
 * optional sign, decimal digits within the 32-bit range, and a blank (or the end) after the
 * token. Any other token makes it fail with exit status 3. Ends with a tiny write of a value
 * that depends on every number.
 *
 *     digit_peer FILE
 */
#include <stdint.h>
#include <stdio.h>

enum { kBufferSize = 1 << 17 };

static unsigned char buffer[kBufferSize];
static size_t next, filled;
static FILE* in;

static int NextByte(void) {
  if (next == filled) {
    filled = fread(buffer, 1, sizeof buffer, in);
    next = 0;
    if (filled == 0) return EOF;
  }
  return buffer[next++];
}

static int IsBlank(int c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

static int IsDigit(int c) {
  return c >= '0' && c <= '9';
}

int main(int argc, char** argv) {
  if (argc != 2 || (in = fopen(argv[1], "rb")) == NULL) return 2;
  uint64_t mix = 0;
  int c = NextByte();
  for (;;) {
    while (IsBlank(c)) c = NextByte();
    if (c == EOF) break;
    const int negative = c == '-';
    if (c == '-' || c == '+') c = NextByte();
    if (!IsDigit(c)) return 3;
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    do {
      magnitude = magnitude * 10 + (uint64_t)(c - '0');
      if (magnitude > limit) return 3;
      c = NextByte();
    } while (IsDigit(c));
    if (c != EOF && !IsBlank(c)) return 3;
    mix ^= negative ? 0 - magnitude : magnitude;
  }
  fclose(in);
  printf("%d\n", (int)(mix & 1));
  return 0;
}
