// The input's layout, exactly: "m n" on the first line with 1 <= m <= 10 and 1 <= n <= 10, then n
// lines "x y" of decimal numbers with at most six digits after the point and |x|, |y| <= 10^6,
// every line ended by a line feed and nothing after the last. Exit 42: valid, 43: invalid.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr int kValid = 42;
constexpr int kInvalid = 43;

class Cursor {
 public:
  explicit Cursor(std::string text) : text_(std::move(text)) {}

  // The character `c`, called `name` in the diagnostic.
  void Expect(char c, const char* name) {
    if (at_ >= text_.size() || text_[at_] != c) Reject(std::string("expected a ") + name);
    ++at_;
  }

  // An integer from `low` to `high`, with no sign and no leading zero.
  int Integer(int low, int high) {
    const std::size_t begin = at_;
    Digits();
    const std::string digits = text_.substr(begin, at_ - begin);
    if (digits.size() > 1 && digits[0] == '0') Reject("leading zero");
    if (digits.size() > 2) Reject("integer out of range");
    const int value = std::stoi(digits);
    if (value < low || value > high) Reject("integer out of range");
    return value;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]{1,6})?, at most 10^6 in magnitude.
  void Coordinate() {
    const std::size_t begin = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const std::size_t integer = at_;
    Digits();
    if (at_ - integer > 1 && text_[integer] == '0') Reject("leading zero");
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      const std::size_t fraction = at_;
      Digits();
      if (at_ - fraction > 6) Reject("more than six digits after the point");
    }
    const double value = std::strtod(text_.substr(begin, at_ - begin).c_str(), nullptr);
    if (value < -1e6 || value > 1e6) Reject("coordinate out of range");
  }

  void End() {
    if (at_ != text_.size()) Reject("data after the last line");
  }

  [[noreturn]] void Reject(const std::string& why) const {
    std::fprintf(stderr, "byte %zu: %s\n", at_, why.c_str());
    std::exit(kInvalid);
  }

 private:
  void Digits() {
    const std::size_t begin = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ == begin) Reject("expected a digit");
  }

  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace

int main() {
  Cursor input(std::string(std::istreambuf_iterator<char>(std::cin), {}));
  input.Integer(1, 10);
  input.Expect(' ', "space");
  const int n = input.Integer(1, 10);
  input.Expect('\n', "line feed");
  for (int i = 0; i < n; ++i) {
    input.Coordinate();
    input.Expect(' ', "space");
    input.Coordinate();
    input.Expect('\n', "line feed");
  }
  input.End();
  return kValid;
}
