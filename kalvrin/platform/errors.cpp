// The system's error numbers in words, for the messages that say why the machine let a file
// down: a jury reads them to mend the judge, not the task.
#include <cerrno>

#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {

const char* ErrorWords(int error, bool english) {
  switch (error) {
    case EMFILE:
    case ENFILE:
      return english ? "no free descriptor" : "нет свободного дескриптора";
    case ENOMEM:
      return english ? "out of memory" : "не хватает памяти";
    case ENAMETOOLONG:
      return english ? "name too long" : "слишком длинное имя";
    case EIO:
      return english ? "input/output error" : "ошибка ввода-вывода";
    case EBADF:
      return english ? "descriptor not open" : "дескриптор не открыт";
    case EISDIR:
      return english ? "is a directory" : "это каталог";
    case ENOENT:
      return english ? "no such file or directory" : "нет такого файла или каталога";
    case ENOTDIR:
      return english ? "a part of the path is not a directory" : "часть пути не каталог";
    case EACCES:
    case EPERM:
      return english ? "permission denied" : "доступ запрещён";
    case EROFS:
      return english ? "read-only file system" : "файловая система только для чтения";
    case ENOSPC:
      return english ? "no space left on device" : "нет места на устройстве";
    case EDQUOT:
      return english ? "disk quota exceeded" : "превышена квота";
    case EFBIG:
      return english ? "file too large" : "превышен предел размера файла";
    default:
      return nullptr;
  }
}

}  // namespace kalvrin::platform
