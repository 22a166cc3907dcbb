/* The peer of bench/read_integers.cpp: the same file read with fread through a fixed buffer and
 * parsed by a hand-written digit loop, as a contest's fast reader does it: blanks skipped, an
 * optional sign, decimal digits within the 32-bit range, and a blank (or the end) after the
 * token. Any other token makes it fail with exit status 3. Ends with a tiny write of a value
 * that depends on every number.
 *
 *     digit_peer FILE
 *     digit_peer ANSWER OUTPUT
 *
 * Given two files, it is the peer of bench/two_streams.cpp: it reads a number of each in turn,
 * through a buffer of its own for each, and fails with exit status 1 where they differ or one
 * file ends first.
 */
#include <stdint.h>
#include <stdio.h>

enum { kBufferSize = 1 << 17 };

struct Reader {
  FILE* in;
  size_t next, filled;
  int c;
  unsigned char buffer[kBufferSize];
};

static struct Reader readers[2];

static int NextByte(struct Reader* r) {
  if (r->next == r->filled) {
    r->filled = fread(r->buffer, 1, sizeof r->buffer, r->in);
    r->next = 0;
    if (r->filled == 0) return EOF;
  }
  return r->buffer[r->next++];
}

static int IsBlank(int c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

static int IsDigit(int c) {
  return c >= '0' && c <= '9';
}

/* The next number of `r` into `value`: 1, 0 at the end of the file, -1 for a malformed token. */
static int ReadNumber(struct Reader* r, uint64_t* value) {
  int c = r->c;
  while (IsBlank(c)) c = NextByte(r);
  if (c == EOF) return 0;
  const int negative = c == '-';
  if (c == '-' || c == '+') c = NextByte(r);
  if (!IsDigit(c)) return -1;
  const uint64_t limit = negative ? 2147483648u : 2147483647u;
  uint64_t magnitude = 0;
  do {
    magnitude = magnitude * 10 + (uint64_t)(c - '0');
    if (magnitude > limit) return -1;
    c = NextByte(r);
  } while (IsDigit(c));
  if (c != EOF && !IsBlank(c)) return -1;
  r->c = c;
  *value = negative ? 0 - magnitude : magnitude;
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const int files = argc - 1;
  for (int k = 0; k < files; ++k) {
    if ((readers[k].in = fopen(argv[k + 1], "rb")) == NULL) return 2;
    readers[k].c = NextByte(&readers[k]);
  }
  uint64_t mix = 0;
  for (;;) {
    uint64_t value = 0;
    const int got = ReadNumber(&readers[0], &value);
    if (got < 0) return 3;
    if (files == 2) {
      uint64_t other = 0;
      const int got_other = ReadNumber(&readers[1], &other);
      if (got_other < 0) return 3;
      if (got_other != got || other != value) return 1;
    }
    if (got == 0) break;
    mix ^= value;
  }
  for (int k = 0; k < files; ++k) fclose(readers[k].in);
  printf("%d\n", (int)(mix & 1));
  return 0;
}
