// A jury's mistakes that would end a run without any verdict, which a judging system reads as
// whatever the exit status happens to say (0 accepts in several of them): main() returning, or
// exit() called, before QUIT, and an exception that leaves main(). Each becomes a checker failure,
// reported by the checker's protocol like any other.
#pragma once

namespace kalvrin {

// From here on, every end of the run that does not pass through QUIT is a checker failure.
void CatchEndsWithoutVerdict();

// The checker failure of an exception that leaves main(), with its what() when it is a standard
// exception. CatchEndsWithoutVerdict makes it the C++ run-time's handler of such an exception.
[[noreturn]] void EndWithUncaughtException();

}  // namespace kalvrin
