// The checker library with the icpc protocol, as one translation unit.
// Generated from the library's tree by cmake/source_form.cmake: regenerate it, never edit it.
// A checker is built from its own sources and this file, with this directory (DIR) on the
// include path:
//   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I DIR checker.cpp DIR/kalvrin-icpc.cpp
#include "kalvrin/globals.cpp"
#include "kalvrin/number_syntax.cpp"
#include "kalvrin/platform/boot.cpp"
#include "kalvrin/platform/channels.cpp"
#include "kalvrin/platform/command_line.cpp"
#include "kalvrin/platform/console.cpp"
#include "kalvrin/platform/files.cpp"
#include "kalvrin/platform/fpu.cpp"
#include "kalvrin/platform/runtime.cpp"
#include "kalvrin/protocol/common.cpp"
#include "kalvrin/readers.cpp"
#include "kalvrin/report.cpp"
#include "kalvrin/stream.cpp"
#include "kalvrin/protocol/icpc.cpp"
