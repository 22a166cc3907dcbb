// What both validator modes share: the call read after every argument is declared, each input
// read through one exact stream, and the ends of the run. A validator is linked with the library's
// streams and QUIT like a checker, and with this start-up and report in place of a protocol's.
#include "kalvrin/validator/run.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "kalvrin/platform/platform.h"
#include "kalvrin/protocol/common.h"
#include "kalvrin/protocol/protocol.h"
#include "kalvrin/text.h"
#include "kalvrin/validator.h"
#include "kalvrin/validator/join.h"

namespace kalvrin {
namespace validator {
namespace {

constexpr std::uint8_t kValid = 42;
constexpr std::uint8_t kInvalid = 43;
constexpr std::uint8_t kAllValid = 0;
constexpr std::uint8_t kFault = 1;

std::vector<std::string_view> Words() {
  std::vector<std::string_view> words;
  for (int i = 1; i <= platform::ParamCount(); ++i) words.emplace_back(platform::Argument(i));
  return words;
}

ExactStream& Stream() {
  static ExactStream stream;
  return stream;
}

// What the validator printed itself comes first.
void WriteError(std::string_view line) {
  platform::FlushCheckerWrites();
  platform::WriteStandardError(Join({line, "\n"}));
}

void WriteOutput(std::string_view line) {
  platform::FlushCheckerWrites();
  platform::WriteStandardOutput(Join({line, "\n"}));
}

[[noreturn]] void EndWithFault(std::string_view reason) {
  WriteError(Join({"validator fault: ", reason}));
  platform::Exit(kFault);
}

// The input's first refusal; none when it is valid. Whatever Validate leaves unread is refused.
std::optional<Refusal> RefusalOf(ExactStream& in) {
  try {
    Validate(in);
    in.ReadEnd();
  } catch (const Refusal& refusal) {
    return refusal;
  }
  return std::nullopt;
}

}  // namespace

void RunIcpc() {
  try {
    ArgumentList::Read(Words(), ArgumentList::Rest::kIgnoredAfterSeparator);
    ExactStream& in = Stream();
    in.OpenStandardInput();
    if (const std::optional<Refusal> refusal = RefusalOf(in)) {
      WriteError(refusal->message);
      platform::Exit(kInvalid);
    }
  } catch (const CallFault& fault) {
    EndWithFault(fault.reason);
  }
  platform::Exit(kValid);
}

void RunPlain() {
  bool faults = false;
  bool refused = false;
  try {
    const std::vector<std::string_view> files =
        ArgumentList::Read(Words(), ArgumentList::Rest::kFiles);
    if (files.empty()) {
      EndWithFault(
          Join({"no file to check; call it as: validator [arguments] [--] FILE... "
                "(arguments: ",
                ArgumentList::Usage(), ")"}));
    }
    ExactStream& in = Stream();
    for (const std::string_view file : files) {
      const std::string path(file);
      int error = 0;
      if (!in.Open(path.c_str(), error)) {
        WriteOutput(Join({path, ": cannot be opened: ", std::strerror(error)}));
        faults = true;
        continue;
      }
      try {
        const std::optional<Refusal> refusal = RefusalOf(in);
        WriteOutput(Join({path, ": ", refusal ? std::string_view(refusal->message) : "valid"}));
        refused = refused || refusal.has_value();
      } catch (const CallFault& fault) {
        WriteOutput(Join({path, ": validator fault: ", fault.reason}));
        faults = true;
      }
      in.Close();
    }
  } catch (const CallFault& fault) {
    EndWithFault(fault.reason);
  }
  platform::Exit(faults ? kFault : refused ? kInvalid : kAllValid);
}

}  // namespace validator

// A validator reads its call in main(), once every argument is declared; its streams are the
// exact ones, so inf, ouf and ans stay closed. Its texts are UTF-8, in English.
void protocol::StartUp() {
  SetTextForm(true, Language::kEnglish);
}

// Only a validator that calls QUIT, or that ends without returning from Validate (exit(), an
// exception that leaves it), comes here: the validator is at fault, whatever the verdict.
void protocol::Report(TResult res, const TString& msg) {
  std::string_view line = MessageLine(Settle(res, msg));
  if (line.ends_with('\n')) line.remove_suffix(1);
  validator::EndWithFault(line);
}

// A score, like a verdict, is no validator's to give.
void protocol::ReportScore(const Score& score, const TString& msg) {
  Report(score.verdict(), msg);
}

}  // namespace kalvrin
