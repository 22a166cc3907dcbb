// libFuzzer target for the exact reading mode of input validators. The first byte chooses the
// layout; the rest is the input. It asserts:
//   - no crash, no sanitizer report, for any input;
//   - a refusal lies within the input: its line is one of the input's lines (or the one after a
//     last line feed), its column at most one past that line's end, and its message ends with
//     "(line L, column C)";
//   - the polygon task's validator (checker/layout.cpp) accepts exactly what a plain reading of
//     its layout accepts, written here byte by byte without the library;
//   - a decimal that the exact mode accepts has the value that ParseReal gives its text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checker/layout.cpp"
#include "kalvrin/kalvrin.h"
#include "kalvrin/validator.h"

namespace {

[[noreturn]] void Violated(const char* what, std::string_view input) {
  std::fprintf(stderr, "invariant violated: %s; input (%zu bytes)\n", what, input.size());
  std::abort();
}

void Check(bool ok, const char* what, std::string_view input) {
  if (!ok) Violated(what, input);
}

void CheckLocation(const kalvrin::Refusal& refusal, std::string_view input) {
  std::vector<std::size_t> lengths{0};
  for (const char c : input) {
    if (c == '\n') {
      lengths.push_back(0);
    } else {
      ++lengths.back();
    }
  }
  Check(refusal.line >= 1 && refusal.line <= lengths.size(), "the refusal's line", input);
  Check(refusal.column >= 1 && refusal.column <= lengths[refusal.line - 1] + 1,
        "the refusal's column", input);
  const std::string where =
      "(line " + std::to_string(refusal.line) + ", column " + std::to_string(refusal.column) + ")";
  Check(refusal.message.ends_with(where), "the refusal's message", input);
}

// The polygon layout read plainly: "m n\n", 1 <= m, n <= 10, then n lines "x y\n" of
// -?(0|[1-9][0-9]*)(.[0-9]{1,6})? within -1000000..1000000, no negative zero, nothing after.
class PlainPolygon {
 public:
  explicit PlainPolygon(std::string_view input) : s_(input) {}

  bool Valid() {
    int m = 0;
    int n = 0;
    if (!Count(m) || !Byte(' ') || !Count(n) || !Byte('\n')) return false;
    for (int i = 0; i < n; ++i) {
      if (!Coordinate() || !Byte(' ') || !Coordinate() || !Byte('\n')) return false;
    }
    return at_ == s_.size();
  }

 private:
  bool Byte(char c) {
    if (at_ >= s_.size() || s_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool Digit() const { return at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9'; }
  bool Count(int& value) {
    if (s_.substr(at_, 2) == "10") {
      value = 10;
      at_ += 2;
    } else if (Digit() && s_[at_] != '0') {
      value = s_[at_++] - '0';
    } else {
      return false;
    }
    return !Digit();
  }
  bool Coordinate() {
    const bool negative = Byte('-');
    const std::size_t integer = at_;
    while (Digit()) ++at_;
    const std::string_view digits = s_.substr(integer, at_ - integer);
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1)) return false;
    bool nonzero_fraction = false;
    if (Byte('.')) {
      const std::size_t fraction = at_;
      while (Digit()) nonzero_fraction |= s_[at_++] != '0';
      if (at_ == fraction || at_ - fraction > 6) return false;
    }
    if (digits.size() > 7 || (digits.size() == 7 && (digits > "1000000" || nonzero_fraction))) {
      return false;
    }
    return !(negative && digits == "0" && !nonzero_fraction);
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

void Polygon(std::string_view input) {
  kalvrin::ExactStream in;
  in.OpenText(input);
  bool valid = true;
  try {
    Validate(in);
  } catch (const kalvrin::Refusal& refusal) {
    CheckLocation(refusal, input);
    valid = false;
  }
  Check(valid == PlainPolygon(input).Valid(), "the polygon validator against its plain reading",
        input);
}

// Lines of words and decimals, to the end: every reader on any bytes.
void Mixed(std::string_view input) {
  static kalvrin::ExactStream in;
  in.OpenText(input);
  const kalvrin::DecimalForm form{
      .low = "-1e30", .high = "1e30", .max_fraction_digits = 20, .exponent = true};
  std::vector<std::size_t> line_starts{0};
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == '\n') line_starts.push_back(i + 1);
  }
  try {
    while (!in.AtEnd()) {
      if (in.Next('#')) {
        in.ReadLine("comment", CharSet::Range(' ', '~'), 1, 50);
        continue;
      }
      if (in.Next('w')) {
        in.ReadToken("word", CharSet::Range('a', 'z'), 1, 8);
      } else {
        const std::size_t at = line_starts[in.line() - 1] + in.column() - 1;
        std::size_t end = at;
        while (end < input.size() && static_cast<unsigned char>(input[end]) > ' ') ++end;
        const REAL x = in.ReadDecimal("x", form);
        REAL expected;
        std::int16_t code;
        ParseReal(input.substr(at, end - at), expected, code);
        Check(code == 0 && x.negative() == expected.negative() &&
                  x.biased_exponent() == expected.biased_exponent() &&
                  x.significand() == expected.significand(),
              "a decimal's value against ParseReal", input);
      }
      if (in.Next(' ')) {
        in.ReadSpace();
      } else {
        in.ReadEndOfLine();
      }
    }
  } catch (const kalvrin::Refusal& refusal) {
    CheckLocation(refusal, input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    Polygon(input);
  } else {
    Mixed(input);
  }
  return 0;
}
