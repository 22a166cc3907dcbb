// An input stream's characters: opening, the current character, skipping, and the verdict
// that charges a failure to whoever wrote the file.
#include "kalvrin/run_error.h"
#include "kalvrin/kalvrin.h"

namespace {

// Operating systems of old accepted names of at most 79 characters; the name is cut as they
// cut it, while the stream keeps it whole for its messages.
constexpr std::size_t kOpenableNameLength = 79;

}  // namespace

void InStream::init(const TString& fname, TMode m) {
  if (m > _Answer) kalvrin::RangeError(__builtin_return_address(0));
  name = fname;
  mode = m;
  if (!f.Open(fname.view().substr(0, kOpenableNameLength))) {
    if (mode == _Output) QUIT(_PE, " Отсутствует файл " + fname);
    cur = EofChar;
  } else if (f.AtEnd()) {
    cur = EofChar;
  } else {
    cur = ' ';
    NextChar();
  }
  opened = true;
}

void InStream::skip(const CharSet& setof) {
  // Members that follow a consumed member would be consumed one by one anyway; the file
  // passes over them in bulk.
  while (setof.contains(cur) && cur != EofChar) {
    f.SkipWhile(setof);
    NextChar();
  }
}

void InStream::QUIT(TResult res, const TString& msg) {
  if (mode != _Output) ::QUIT(_Fail, msg + " (" + name + ")");
  if (res > _Dirt) kalvrin::RangeError(__builtin_return_address(0));
  ::QUIT(res, msg);
}
