// Checker of a task whose answer is a word and then a list of integers: do some of the N given
// numbers sum to S? The answer is NO, or YES followed by the count k and the k distinct
// indices of such numbers. Any such set is accepted; a set where the jury found none means that
// the jury is wrong.
//
// Input file: N (1 to 100), S, then the N numbers (1 to 10^12).
// Answer file: the jury's answer. Output file: the contestant's answer.
#include <kalvrin/checked.h>
#include <kalvrin/kalvrin.h>

#include <cstdint>

using kalvrin::CheckedArray;

CheckedArray<std::int64_t, 1, 100> a;
CheckedArray<bool, 1, 100> chosen;

int main() {
  const std::int64_t n = inf.ReadDecimal(1, 100, "N");
  const std::int64_t s = inf.ReadDecimal("S");
  for (int i = 1; i <= n; ++i) a[i] = inf.ReadDecimal(1, 1'000'000'000'000, "number");

  const TString jury = ans.ReadWord(Blanks, Blanks);
  const TString word = ouf.ReadWord(Blanks, Blanks);
  if (word != "YES" && word != "NO") QUIT(_PE, Format("expected YES or NO, found \"{}\"", word));
  if (word == "NO") {
    if (jury == "YES") QUIT(_WA, "a set exists, but the answer is NO");
    QUIT(_OK, "ok");
  }

  const std::int64_t k = ouf.ReadDecimal(1, n, "k");
  std::int64_t sum = 0;
  for (std::int64_t j = 1; j <= k; ++j) {
    const auto index = static_cast<int>(ouf.ReadDecimal(1, n, "index"));
    if (chosen[index]) QUIT(_WA, Format("index {} is repeated", index));
    chosen[index] = true;
    sum += a[index];
  }
  if (sum != s) QUIT(_WA, Format("the sum {} is {} than {}", sum, sum < s ? "less" : "more", s));
  if (jury == "NO") QUIT(_Fail, "the contestant found a set where the jury found none");
  QUIT(_OK, Format("{} numbers in the set", k));
}
