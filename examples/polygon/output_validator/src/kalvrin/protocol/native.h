// The library's own protocol: `checker INPUT OUTPUT ANSWER [RESULT]`, the verdict on the console
// in colour or in a three-line result file in code page 866, and exit statuses 0 to 4.
#pragma once

namespace kalvrin::protocol {

// Names the result file: ResultName holds the name cut to 255 bytes, the file is created by the
// whole name.
void SetResultFile(const char* path);

}  // namespace kalvrin::protocol
