/* The peer of bench/validate_integers.cpp: the same layout checked by a hand-written exact
 * scanner, as a jury writes an input validator by hand: fread through a fixed buffer, and for
 * each of the COUNT integers its separator (a space, or a line feed after every tenth), an
 * optional minus sign, digits without a leading zero (and no "-0") within the 32-bit range; then
 * the last line feed and the end of the file. Exit 0 when the file is valid, 43 when it is not.
 *
 *     exact_peer COUNT FILE
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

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

static int IsDigit(int c) {
  return c >= '0' && c <= '9';
}

int main(int argc, char** argv) {
  if (argc != 3 || (in = fopen(argv[2], "rb")) == NULL) return 2;
  const long count = atol(argv[1]);
  uint64_t mix = 0;
  int c = NextByte();
  for (long i = 0; i < count; ++i) {
    if (i > 0) {
      if (c != (i % 10 == 0 ? '\n' : ' ')) return 43;
      c = NextByte();
    }
    const int negative = c == '-';
    if (negative) c = NextByte();
    if (!IsDigit(c)) return 43;
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    if (c == '0') {
      c = NextByte();
      if (negative || IsDigit(c)) return 43;
    } else {
      do {
        magnitude = magnitude * 10 + (uint64_t)(c - '0');
        if (magnitude > limit) return 43;
        c = NextByte();
      } while (IsDigit(c));
    }
    mix ^= negative ? 0 - magnitude : magnitude;
  }
  if (count > 0) {
    if (c != '\n') return 43;
    c = NextByte();
  }
  if (c != EOF) return 43;
  fclose(in);
  printf("%d\n", (int)(mix & 1));
  return 0;
}
