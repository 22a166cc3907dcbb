// The arguments that a validator declares, and the reading of its call into them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kalvrin/validator.h"
#include "kalvrin/validator/join.h"

namespace kalvrin {
namespace {

using validator::Join;

std::string QuotedWord(std::string_view word) {
  return Join({"\"", word, "\""});
}

// Holds a view and pointers, not copies: the name's characters and the declared object must
// outlive the list. Exactly one pointer is non-null, and Read tells the two kinds apart by it.
struct Declared {
  std::string_view name;
  IntegerArgument* integer;  // one of the two
  Flag* flag;
};

struct Declarations {
  // In order of declaration, which is also the order of the usage text and of the search for
  // missing arguments.
  std::vector<Declared> list;
  // A declaration that cannot be taken, kept until the call is read: a global's constructor
  // has no one to tell.
  std::string fault;
  bool call_read = false;
};

// Made on first use, so that it is there for any global's constructor, whatever their order.
Declarations& TheDeclarations() {
  static Declarations declarations;
  return declarations;
}

void Declare(std::string_view name, IntegerArgument* integer, Flag* flag) {
  Declarations& d = TheDeclarations();
  // The first fault is kept and later declarations are not listed; Read throws that fault before
  // it looks at any word.
  if (!d.fault.empty()) return;
  const std::string quoted = QuotedWord(name);
  if (d.call_read) {
    d.fault = Join({"the argument ", quoted,
                    " is declared after the call was read: declare it at namespace scope"});
  } else if (name.empty() || name == "--" || name.find('=') != std::string_view::npos) {
    // Such names could not be matched reliably: Read cuts a word at its first "=", takes "--" as
    // the separator, and would find an empty name in "=5".
    d.fault = Join({"an argument's name must be a word without \"=\", not ", quoted});
  } else {
    for (const auto& earlier : d.list) {
      if (earlier.name == name) d.fault = Join({"the argument ", quoted, " is declared twice"});
    }
  }
  d.list.push_back({name, integer, flag});
}

// Returns null for an unknown name. The pointer is into the vector, so it holds only until another
// declaration is added.
const Declared* Find(std::string_view name) {
  for (const auto& declared : TheDeclarations().list) {
    if (declared.name == name) return &declared;
  }
  return nullptr;
}

// Adds the usage text to the reason, so every fault raised through here also lists what the call
// may contain.
[[noreturn]] void Fault(const std::string& reason) {
  throw CallFault{Join({reason, " (this validator takes: ", ArgumentList::Usage(), ")"})};
}

// The value of `word` (name=value) for `argument`, in the form of ExactStream::ReadInteger.
std::int64_t IntegerValue(std::string_view word, std::string_view value, std::int64_t low,
                          std::int64_t high) {
  // Static because the stream carries its whole buffer of 128 KiB inside it, too much for a small
  // stack; OpenText starts it anew for each value.
  static ExactStream parser;
  parser.OpenText(value);
  try {
    const std::int64_t number = parser.ReadInteger("", low, high);
    // ReadInteger stops at a space or control byte without refusing it, so "12 " gets this far and
    // is refused here, while "12x" already fails above.
    parser.ReadEnd();
    return number;
  } catch (const Refusal&) {
    // The refusal's line and column mean nothing for a word of the call, so it is replaced by a
    // CallFault that names the word and the range.
    Fault(Join({"the argument ", QuotedWord(word), " must give an integer from ",
                std::to_string(low), " to ", std::to_string(high)}));
  }
}

}  // namespace

// With no fallback given, `low` stands in for it, so the value is defined before Read and after
// Reset; required_ makes Read refuse a call that omits the argument.
IntegerArgument::IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high)
    : name_(name), low_(low), high_(high), fallback_(low), value_(low), required_(true) {
  Declare(name, this, nullptr);
}

IntegerArgument::IntegerArgument(std::string_view name, std::int64_t low, std::int64_t high,
                                 std::int64_t fallback)
    : name_(name), low_(low), high_(high), fallback_(fallback), value_(fallback), required_(false) {
  Declare(name, this, nullptr);
}

Flag::Flag(std::string_view name) : name_(name) {
  Declare(name, nullptr, this);
}

// Expects fresh declarations: a second Read without Reset reports an argument given in both calls
// as given twice. The views returned point at the caller's characters.
std::vector<std::string_view> ArgumentList::Read(const std::vector<std::string_view>& words,
                                                 Rest rest) {
  Declarations& d = TheDeclarations();
  // Set before anything can throw, so a declaration made after this point is recorded as a fault
  // even when the call itself was wrong.
  d.call_read = true;
  if (!d.fault.empty()) throw CallFault{d.fault};
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "--") {
      // Steps over the separator, so that it is not returned as a file.
      ++i;
      break;
    }
    const std::size_t equals = word.find('=');
    // Without "=", `equals` is npos and substr takes the whole word. Only the first "=" divides:
    // "n=a=b" has the value "a=b".
    const Declared* declared = Find(word.substr(0, equals));
    if (declared == nullptr) {
      // `i` stays on this word, so it heads the returned files. An unknown word with "=" is a
      // fault instead, so a leading file name that contains one has to follow "--".
      if (rest == Rest::kFiles && equals == std::string_view::npos) break;  // the first file
      Fault(Join(
          {"unknown argument ", QuotedWord(word),
           rest == Rest::kFiles ? "" : "; the test's own args must follow an argument \"--\""}));
    }
    if (declared->flag != nullptr) {
      if (equals != std::string_view::npos)
        Fault(Join({"the flag ", QuotedWord(word), " takes no value"}));
      if (declared->flag->given_) Fault(Join({"the flag ", QuotedWord(word), " is given twice"}));
      declared->flag->given_ = true;
      continue;
    }
    IntegerArgument& argument = *declared->integer;
    if (equals == std::string_view::npos) {
      Fault(Join({"the argument ", QuotedWord(word), " needs a value: ", word, "=VALUE"}));
    }
    if (argument.given_)
      Fault(Join({"the argument ", QuotedWord(argument.name_), " is given twice"}));
    // IntegerValue throws on a bad value, so given_ is set only once a value within the range is
    // stored.
    argument.value_ = IntegerValue(word, word.substr(equals + 1), argument.low_, argument.high_);
    argument.given_ = true;
  }
  // Runs however the loop ended, so a call that names files but omits a required argument is
  // refused before any file is returned.
  for (const auto& declared : d.list) {
    if (declared.integer != nullptr && declared.integer->required_ && !declared.integer->given_) {
      Fault(Join({"the argument ", QuotedWord(declared.name), " is required"}));
    }
  }
  if (rest == Rest::kIgnoredAfterSeparator) return {};
  return {words.begin() + static_cast<std::ptrdiff_t>(i), words.end()};
}

// Shows the range of each integer but not whether it has a fallback.
std::string ArgumentList::Usage() {
  std::string usage;
  for (const auto& declared : TheDeclarations().list) {
    if (!usage.empty()) usage += ' ';
    usage += declared.name;
    if (declared.integer != nullptr) {
      usage += Join({"=", std::to_string(declared.integer->low_), "..",
                     std::to_string(declared.integer->high_)});
    }
  }
  return usage.empty() ? "no arguments" : usage;
}

// Keeps the declarations and any recorded fault, so the next Read works on the same list. An
// argument without a fallback goes back to its lowest value.
void ArgumentList::Reset() {
  Declarations& d = TheDeclarations();
  d.call_read = false;
  for (const auto& declared : d.list) {
    if (declared.flag != nullptr) declared.flag->given_ = false;
    if (declared.integer != nullptr) {
      declared.integer->given_ = false;
      declared.integer->value_ = declared.integer->fallback_;
    }
  }
}

}  // namespace kalvrin
