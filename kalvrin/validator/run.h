// The validator's two modes, each one main(): the ICPC-format validator and the plain run.
#pragma once

namespace kalvrin::validator {

// The ICPC format's input validator:
//   validator [arguments] [-- test's args] < input
// Exit 42 when the input is valid, 43 with the refusal on the standard error when it is not, 1
// with the reason when the call or the validator is at fault.
[[noreturn]] void RunIcpc();

// The plain run, for preparing tests outside any judge:
//   validator [arguments] [--] FILE...
// Checks every file and prints one line for each on the standard output: "FILE: valid", or the
// file's first refusal. Exit 0 when every file is valid, 43 when one at least is refused, 1 when
// the call is wrong or a file cannot be read.
[[noreturn]] void RunPlain();

}  // namespace kalvrin::validator
