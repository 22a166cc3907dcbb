#pragma once

namespace kalvrin {

// Checks the command line, takes the result file's name and opens the three streams; ends
// the run when the command line is wrong or the contestant's output is missing.
void StartUp();

}  // namespace kalvrin
