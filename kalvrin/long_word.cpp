// Tokens longer than a counted string. This is the one reader that needs the heap, so it has a
// file of its own: a checker that never calls it links neither the heap nor the exceptions that
// std::string may throw.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/readers.h"

std::string InStream::ReadLongWord(std::size_t max_length) {
  if (cur != EofChar) skip(Blanks);
  if (cur == EofChar) QUIT(_PE, kalvrin::readers::kUnexpectedEnd);
  std::string token;
  // Piece by piece, each as long as the file hands over at once; a token longer than
  // `max_length` is refused as soon as its byte max_length + 1 is seen.
  for (;;) {
    const std::size_t room = max_length - token.size();
    const std::string_view piece =
        f.TakeRun(Blanks, std::min(room, kalvrin::SequentialFile::kMaxRun - 1) + 1);
    if (piece.size() > room) QUIT(_PE, kalvrin::readers::kTooLong);
    token += piece;
    NextChar();
    if (Blanks.contains(cur) || cur == EofChar) return token;
  }
}
