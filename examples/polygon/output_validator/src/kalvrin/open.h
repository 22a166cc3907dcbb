// How a start-up opens the three streams: by the whole path that the judging system gave,
// whatever its length, or on the standard input.
#pragma once

#include "kalvrin/kalvrin.h"

namespace kalvrin {

// Opens `stream` in role `mode` on the file `path`; messages call it `name`. Ends the run when
// an output cannot be opened; an input or answer that cannot be opened is an empty stream.
void OpenStream(InStream& stream, const char* path, const TString& name, TMode mode);
// The same, with the path as its name, cut to 255 bytes.
void OpenStream(InStream& stream, const char* path, TMode mode);
// Opens `stream` on the process's standard input, called `name` in messages.
void OpenStandardInput(InStream& stream, const TString& name, TMode mode);

}  // namespace kalvrin
