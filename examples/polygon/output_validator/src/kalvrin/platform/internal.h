// What the platform layer's parts share among themselves.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstddef>

// Where the executable is loaded: its ELF header.
extern "C" const char __ehdr_start[];  // NOLINT(bugprone-reserved-identifier)

namespace kalvrin::platform {

void KeepCommandLine(int argc, char** argv);
// `stack_top`: an address above every frame that can exhaust the stack.
void PrepareSignals(const void* stack_top);

// The entry of the executable's routine that holds the code address `address`; `address`
// itself where the executable has no table of its routines.
const void* RoutineHolding(const void* address);

// Opens `path` as open(2) does, never inherited by a program the checker starts. The descriptor
// is never one of the three standard ones: a file opened while one of them is closed would take
// its number, and be read as the standard input or written as the judging system's channel.
// -1 when the file cannot be opened.
int OpenFile(const char* path, int flags, mode_t mode = 0);

// Writes all of `bytes`, going on after interruptions; false when the descriptor refuses them.
bool WriteFully(int descriptor, const char* bytes, std::size_t size);

// Set while text goes to the console, so that a keyboard break can close the line it cuts.
extern volatile std::sig_atomic_t console_busy;

}  // namespace kalvrin::platform
