// The library's globals for in-process tests, which run without the library's start-up.
#include "kalvrin/kalvrin.h"

InStream inf, ouf, ans;
TString ResultName;
