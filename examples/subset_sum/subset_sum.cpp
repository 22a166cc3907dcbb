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
  const std::int64_t n = inf.ReadDecimal(1, 100);
  const std::int64_t s = inf.ReadDecimal();
  for (int i = 1; i <= n; ++i) a[i] = inf.ReadDecimal(1, 1'000'000'000'000);

  const TString jury = ans.ReadWord(Blanks, Blanks);
  const TString word = ouf.ReadWord(Blanks, Blanks);
  if (word != "YES" && word != "NO") QUIT(_PE, "Вместо \"" + word + "\" ожидалось YES или NO");
  if (word == "NO") {
    if (jury == "YES") QUIT(_WA, "Набор есть, а ответ NO");
    QUIT(_OK, "ok");
  }

  const std::int64_t k = ouf.ReadDecimal(1, n);
  std::int64_t sum = 0;
  for (std::int64_t j = 1; j <= k; ++j) {
    const auto index = static_cast<int>(ouf.ReadDecimal(1, n));
    if (chosen[index]) QUIT(_WA, "Номер " + IntegerText(index) + " повторяется");
    chosen[index] = true;
    sum += a[index];
  }
  if (sum != s) {
    QUIT(_WA, "Сумма " + IntegerText(sum) + (sum < s ? " меньше " : " больше ") + IntegerText(s));
  }
  if (jury == "NO") QUIT(_Fail, "Участник нашёл набор, которого нет у жюри");
  QUIT(_OK, "Чисел в наборе: " + IntegerText(k));
}
