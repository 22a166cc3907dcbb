/* The peer of judging the example test: a static C program that does what the checker must do at
 * the least, and no more. It opens and reads the three files named on its command line, each
 * with one read, and writes one line to the standard error.
 *
 *     start_peer INPUT OUTPUT ANSWER
 */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  static char buffer[1 << 12];
  for (int i = 1; i <= 3; ++i) {
    const int descriptor = open(argv[i], O_RDONLY);
    if (descriptor < 0 || read(descriptor, buffer, sizeof buffer) < 0) return 2;
  }
  static const char kLine[] = "ok ok! \n";
  return write(2, kLine, sizeof kLine - 1) == sizeof kLine - 1 ? 0 : 2;
}
