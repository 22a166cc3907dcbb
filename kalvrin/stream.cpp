// An input stream's characters: opening, the current character, skipping, and the verdict
// that charges a failure to whoever wrote the file.
#include "kalvrin/kalvrin.h"
#include "kalvrin/open.h"
#include "kalvrin/run_error.h"
#include "kalvrin/text.h"

namespace kalvrin {
namespace {

// The texts of the stream's failures, each joined in a function of its own, so that the pieces
// are off the stack before the report runs: a report may have only the little stack that a
// limit leaves.
[[gnu::noinline]] TString MissingFile(const TString& name) {
  TString text = Say({" Отсутствует файл ", " Missing file "});
  text += name;
  return text;
}

[[gnu::noinline]] TString Unopenable(const InStream& stream) {
  TString text = Say({" Невозможно открыть файл ", " Cannot open the file "});
  text += stream.name;
  text.Append(" (");
  text += ErrorText(stream.f.error());
  text.Append(")");
  return text;
}

[[gnu::noinline]] TString ReadFailure(const TString& name) {
  TString text = Say({"Ошибка чтения ", "Read error "});
  text += name;
  return text;
}

[[gnu::noinline]] TString WithFileName(const TString& msg, const TString& name) {
  TString text = msg;
  text.Append(" (");
  text += name;
  text.Append(")");
  return text;
}

// The role and the name are stored first, so that a missing output is reported with them. A
// missing input or answer is an empty stream, which fails only when it is looked at; a file that
// the machine did not let the checker open or read fails the checker at once.
void Begin(InStream& stream, const TString& name, TMode mode, SequentialFile::State state) {
  stream.name = name;
  stream.mode = mode;
  switch (state) {
    case SequentialFile::State::kMissing:
      if (mode == _Output) stream.QUIT(_PE, MissingFile(name));
      stream.cur = EofChar;
      break;
    case SequentialFile::State::kUnopenable:
      ::QUIT(_Fail, Unopenable(stream));
    case SequentialFile::State::kReadable:
    case SequentialFile::State::kReadFailed:
      // Not the end of the data, so that NextChar makes the first byte current, or finds the end.
      stream.cur = ' ';
      stream.NextChar();
      break;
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
  // The name's bytes as the file system knows them.
  char bytes[TString::kMaxLength];
  const std::string_view name_bytes =
      kalvrin::text_form.utf8 ? fname.view() : kalvrin::CodePage866Of(fname, bytes);
  char path[TString::kCapacity + 1];
  name_bytes.copy(path, name_bytes.size());
  path[name_bytes.size()] = '\0';
  kalvrin::OpenStream(*this, path, fname, m);
}

// Named alone, as the missing output is: the message is the checker's, not a reader's.
void InStream::FailMissing() const {
  ::QUIT(_Fail, kalvrin::MissingFile(name));
}

char InStream::EndOfData() {
  if (f.state() == kalvrin::SequentialFile::State::kReadFailed) {
    QUIT(_Fail, kalvrin::ReadFailure(name));
  }
  return EofChar;
}

void InStream::QUIT(TResult res, const TString& msg) {
  if (mode != _Output) ::QUIT(_Fail, kalvrin::WithFileName(msg, name));
  if (res > _Dirt) kalvrin::RangeError(__builtin_return_address(0));
  ::QUIT(res, msg);
}
