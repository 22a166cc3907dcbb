// A protocol: how a judging system calls a checker and how it reads the verdict. Each protocol
// is one file of this directory, and a checker is linked with exactly one of them: the streams,
// the readers and the verdicts are the same code whichever it is, and never ask which.
#pragma once

#include "kalvrin/kalvrin.h"
#include "kalvrin/protocol/score.h"

namespace kalvrin::protocol {

// Runs once, before main(): takes the command line as this judging system writes it, opens
// inf, ouf and ans, and decides where the checker's own writes go. Ends the run through QUIT
// when the command line is wrong or the contestant's output is missing.
void StartUp();

// Tells the judging system the verdict `res` (one of the six; an accepted answer has already
// been tested for trailing data) with its comment, and ends the run.
[[noreturn]] void Report(TResult res, const TString& msg);

// Tells the judging system a score on its own channel, with its comment, and ends the run. The
// output has been tested for trailing data unless the score is nothing.
[[noreturn]] void ReportScore(const Score& score, const TString& msg);

}  // namespace kalvrin::protocol
