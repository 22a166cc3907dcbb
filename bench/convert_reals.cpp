// The conversion alone, without the reading of files: every token of a file, already in
// memory, converted by ParseReal and by the C library's strtold, each timed over all tokens.
//
//     convert_reals FILE ROUNDS
//
// Prints the median nanoseconds per token of each over the rounds, and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kalvrin/kalvrin.h"

namespace {

// Splits on spaces, tabs, CR and LF; runs of blanks yield no empty tokens, and a file of blanks
// alone yields an empty vector.
std::vector<std::string> Tokens(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (true) {
    i = data.find_first_not_of(" \t\r\n", i);
    if (i == std::string::npos) break;
    // The last token may have no blank after it, and find_first_of then returns npos, which min
    // cuts to the size: in "1.5 22" the second token starts at 4 and ends at 6.
    const std::size_t end = std::min(data.find_first_of(" \t\r\n", i), data.size());
    tokens.push_back(data.substr(i, end - i));
    i = end;
  }
  return tokens;
}

template <typename Convert>
double NanosecondsPerToken(const std::vector<std::string>& tokens, Convert convert,
                           std::uint64_t& mix) {
  const auto start = std::chrono::steady_clock::now();
  // Folding each result into the caller's mix keeps the conversions from being optimized away.
  for (const std::string& token : tokens) mix ^= convert(token);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / static_cast<double>(tokens.size());
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper middle
// value: of four, the one at index 2.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::vector<std::string> tokens = Tokens(argv[1]);
  const int rounds = std::atoi(argv[2]);
  std::uint64_t mix = 0;
  std::vector<double> ours, theirs;
  // Both converters run in every round, so a slow spell of the machine tends to touch both.
  for (int round = 0; round < rounds; ++round) {
    ours.push_back(NanosecondsPerToken(
        tokens,
        [](const std::string& token) {
          REAL value;
          std::int16_t code;
          ParseReal(token, value, code);
          return value.significand() ^ value.biased_exponent();
        },
        mix));
    theirs.push_back(NanosecondsPerToken(
        tokens,
        [](const std::string& token) {
          // The copy and its terminator are part of strtold's measured time.
          char text[TString::kMaxLength + 1];
          std::memcpy(text, token.data(), token.size());
          text[token.size()] = '\0';
          const long double value = std::strtold(text, nullptr);
          // An x87 long double has 10 bytes of value; the padding after them is left out, so the
          // unused bytes stay zero.
          std::uint64_t bits[2] = {};
          std::memcpy(bits, &value, 10);
          return bits[0] ^ bits[1];
        },
        mix));
  }
  // Above 1 means ParseReal is faster: 50 ns against 100 ns prints 2.00x.
  std::printf("%zu tokens: ParseReal %.1f ns, strtold %.1f ns per token: %.2fx as fast (%d)\n",
              tokens.size(), Median(ours), Median(theirs), Median(theirs) / Median(ours),
              static_cast<int>(mix & 1));
}
