/* The peer of bench/read_reals.cpp: the same file read through a fixed buffer, each token of
 * non-blank characters copied out and converted by the C library's strtold. Ends with a tiny
 * write of a value that depends on every result. */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kBufferSize = 1 << 17, kMaxToken = 255 };

static unsigned char buffer[kBufferSize];

static int IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

static void Convert(const char* token, uint64_t* mix) {
  const long double value = strtold(token, NULL);
  uint64_t bits[2] = {0, 0};
  memcpy(bits, &value, 10);
  *mix ^= bits[0] ^ bits[1];
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 2;
  char token[kMaxToken + 1];
  size_t length = 0;
  uint64_t mix = 0;
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < got; ++i) {
      if (!IsBlank(buffer[i])) {
        if (length < kMaxToken) token[length++] = (char)buffer[i];
      } else if (length > 0) {
        token[length] = '\0';
        Convert(token, &mix);
        length = 0;
      }
    }
  }
  if (length > 0) {
    token[length] = '\0';
    Convert(token, &mix);
  }
  close(fd);
  printf("%d\n", (int)(mix & 1));
  return 0;
}
