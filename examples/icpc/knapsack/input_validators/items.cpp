// The input validator: exactly "N W" on the first line, then N lines "weight value", each number
// a decimal integer without a sign or leading zeros, single spaces, every line ended by a line
// feed, and nothing after the last. 1 <= N <= 100, 0 <= W <= 10^12, 1 <= weight, value <= 10^9.
// Exits 42 for a valid input and 43 otherwise, as the format asks.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string text;
std::size_t at = 0;

[[noreturn]] void Invalid(const char* why) {
  std::fprintf(stderr, "invalid input at byte %zu: %s\n", at, why);
  std::exit(43);
}

long long Number(long long low, long long high) {
  const std::size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 14) ++at;
  if (at == start) Invalid("a number expected");
  if (text[start] == '0' && at - start > 1) Invalid("a leading zero");
  const long long value = std::stoll(text.substr(start, at - start));
  if (value < low || value > high) Invalid("a number out of its range");
  return value;
}

void Expect(char c) {
  if (at >= text.size() || text[at] != c)
    Invalid(c == ' ' ? "a space expected" : "a line end expected");
  ++at;
}

}  // namespace

int main() {
  text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  const long long n = Number(1, 100);
  Expect(' ');
  Number(0, 1'000'000'000'000);
  Expect('\n');
  for (long long i = 0; i < n; ++i) {
    Number(1, 1'000'000'000);
    Expect(' ');
    Number(1, 1'000'000'000);
    Expect('\n');
  }
  if (at != text.size()) Invalid("data after the last item");
  return 42;
}
