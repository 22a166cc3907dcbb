// What the library writes for a judging system outside the protocols' message lines, as the
// tests write and read it: the native protocol's result file and the run-time error line.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// The result file's three lines begin so, and each ends with CR LF.
inline constexpr std::string_view kResultNumber = ".Kalvrin Result Number = ";
inline constexpr std::string_view kResultName = ".Result name (optional) = ";
inline constexpr std::string_view kResultComment = ".Check Comments = ";

// The result file of the verdict `number`, with its display name and its comment in code page
// 866, as the file holds them.
inline std::string ResultFileText(int number, std::string_view name, std::string_view comment) {
  return std::string(kResultNumber) + std::to_string(number) + "\r\n" + std::string(kResultName) +
         std::string(name) + "\r\n" + std::string(kResultComment) + std::string(comment) + "\r\n";
}

// What follows the beginnings of the three lines.
struct ResultFileLines {
  std::string_view number, name, comment;
};
// nullopt unless `file` is exactly three lines, each with its beginning and ended by CR LF, with
// no other CR or LF in it.
inline std::optional<ResultFileLines> ParseResultFile(std::string_view file) {
  std::string_view lines[3];
  for (std::string_view& line : lines) {
    const std::size_t end = file.find("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    line = file.substr(0, end);
    if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    file.remove_prefix(end + 2);
  }
  if (!file.empty() || !lines[0].starts_with(kResultNumber) || !lines[1].starts_with(kResultName) ||
      !lines[2].starts_with(kResultComment)) {
    return std::nullopt;
  }
  return ResultFileLines{lines[0].substr(kResultNumber.size()), lines[1].substr(kResultName.size()),
                         lines[2].substr(kResultComment.size())};
}

// Whether `out` is exactly the line of run-time error `error`: "Runtime error NNN at XXXX:XXXX."
// and CR LF, with upper-case hexadecimal digits.
inline bool IsRunTimeErrorLine(std::string_view out, int error) {
  const std::string prefix = "Runtime error " + std::to_string(error) + " at ";
  if (out.size() != prefix.size() + 12 || !out.starts_with(prefix)) return false;
  const std::string_view location = out.substr(prefix.size(), 9);
  for (std::size_t k = 0; k < location.size(); ++k) {
    const char c = location[k];
    const bool ok =
        k == 4 ? c == ':' : std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
    if (!ok) return false;
  }
  return out.substr(prefix.size() + 9) == ".\r\n";
}

}  // namespace test_support
