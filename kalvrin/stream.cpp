// An input stream's characters: opening, the current character, skipping, and the verdict
// that charges a failure to whoever wrote the file.
#include "kalvrin/kalvrin.h"
#include "kalvrin/open.h"
#include "kalvrin/run_error.h"

namespace kalvrin {
namespace {

// The role and the name are stored first, so that a missing output is reported with them.
void Begin(InStream& stream, const TString& name, TMode mode, bool file_opened) {
  stream.name = name;
  stream.mode = mode;
  if (!file_opened) {
    if (mode == _Output) stream.QUIT(_PE, " Отсутствует файл " + name);
    stream.cur = EofChar;
  } else if (stream.f.AtEnd()) {
    stream.cur = EofChar;
  } else {
    stream.cur = ' ';
    stream.NextChar();
  }
  stream.opened = true;
}

}  // namespace

void OpenStream(InStream& stream, const char* path, const TString& name, TMode mode) {
  Begin(stream, name, mode, stream.f.Open(path));
}

void OpenStream(InStream& stream, const char* path, TMode mode) {
  OpenStream(stream, path, TString::FromBytes(path), mode);
}

void OpenStandardInput(InStream& stream, const TString& name, TMode mode) {
  Begin(stream, name, mode, stream.f.OpenStandardInput());
}

}  // namespace kalvrin

void InStream::init(const TString& fname, TMode m) {
  if (m > _Answer) kalvrin::RangeError(__builtin_return_address(0));
  char path[TString::kMaxLength + 1];
  fname.view().copy(path, fname.size());
  path[fname.size()] = '\0';
  kalvrin::OpenStream(*this, path, fname, m);
}

void InStream::QUIT(TResult res, const TString& msg) {
  if (mode != _Output) ::QUIT(_Fail, msg + " (" + name + ")");
  if (res > _Dirt) kalvrin::RangeError(__builtin_return_address(0));
  ::QUIT(res, msg);
}
