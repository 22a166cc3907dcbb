// Tokens longer than a counted string. This is the one reader that needs the heap, so it has a
// file of its own: a checker that never calls it links neither the heap nor the exceptions that
// std::string may throw.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "kalvrin/kalvrin.h"
#include "kalvrin/readers.h"

std::string InStream::ReadLongWord(std::size_t max_length, const char* name) {
  using kalvrin::readers::Wanted;
  static constexpr kalvrin::Phrase kNone = {"", ""};
  static constexpr kalvrin::Phrase kAWord = {"слово", "a word"};
  const Wanted wanted{&kNone, &kAWord, name};
  if (cur != EofChar) skip(Blanks);
  if (cur == EofChar) kalvrin::readers::RefuseEnd(*this, wanted);
  std::string token;
  // Piece by piece, each as long as the file hands over at once; a token longer than
  // `max_length` is refused as soon as its byte max_length + 1 is seen.
  for (;;) {
    const std::size_t room = max_length - token.size();
    const std::string_view piece =
        f.TakeRun(Blanks, std::min(room, kalvrin::SequentialFile::kMaxRun - 1) + 1);
    if (piece.size() > room) {
      if (!kalvrin::text_form.utf8) QUIT(_PE, kalvrin::Say(kalvrin::readers::kTooLong));
      kalvrin::readers::RefuseLongerThan(*this, wanted, max_length, piece.data() + room);
    }
    token += piece;
    NextChar();
    if (Blanks.contains(cur) || cur == EofChar) return token;
  }
}
