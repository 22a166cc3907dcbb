// Checker of a scored task: choose some of N items, each with a weight and a value, whose
// weights sum to at most W and whose values sum to as much as possible. The answer is the count
// k and the k distinct indices of the chosen items; it earns the part of the test's points that
// its value is of the jury's set. A set worth more than the jury's means that the jury is wrong.
//
// Input file: N (1 to 100), W (0 to 10^12), then each item's weight and value (1 to 10^9).
// Answer file: the jury's set, as an answer is written. Output file: the contestant's set.
#include <cstdint>

#include "kalvrin/checked.h"
#include "kalvrin/kalvrin.h"

using kalvrin::CheckedArray;

std::int64_t n;
std::int64_t capacity;
CheckedArray<std::int64_t, 1, 100> weight, value;

// The value of the set that `stream` lists. A set that breaks the rules is refused on its
// stream: a wrong answer in the contestant's output, a checker failure in the jury's answer.
std::int64_t ValueOf(InStream& stream) {
  CheckedArray<bool, 1, 100> chosen{};
  const std::int64_t k = stream.ReadDecimal(0, n);
  std::int64_t total_weight = 0;
  std::int64_t total_value = 0;
  for (std::int64_t j = 1; j <= k; ++j) {
    const auto index = static_cast<int>(stream.ReadDecimal(1, n));
    if (chosen[index]) stream.QUIT(_WA, "Номер " + IntegerText(index) + " повторяется");
    chosen[index] = true;
    total_weight += weight[index];
    total_value += value[index];
  }
  if (total_weight > capacity) {
    stream.QUIT(_WA, "Вес " + IntegerText(total_weight) + " больше " + IntegerText(capacity));
  }
  return total_value;
}

int main() {
  n = inf.ReadDecimal(1, 100);
  capacity = inf.ReadDecimal(0, 1'000'000'000'000);
  for (int i = 1; i <= n; ++i) {
    weight[i] = inf.ReadDecimal(1, 1'000'000'000);
    value[i] = inf.ReadDecimal(1, 1'000'000'000);
  }
  const std::int64_t best = ValueOf(ans);
  const std::int64_t found = ValueOf(ouf);
  if (found > best) QUIT(_Fail, "Участник нашёл набор дороже, чем у жюри");
  const TString comment = "Ценность " + IntegerText(found) + " из " + IntegerText(best);
  if (best == 0) QuitScore(1, comment);
  QuitScore(REAL(found) / REAL(best), comment);
}
