// The library's globals, prepared by the start-up before main() runs.
#include "kalvrin/kalvrin.h"

InStream inf, ouf, ans;
TString ResultName;
