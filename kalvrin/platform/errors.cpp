// The system's error numbers in words, for the messages that say why the machine let a file
// down: a jury reads them to mend the judge, not the task.
#include <cerrno>

#include "kalvrin/platform/platform.h"

namespace kalvrin::platform {

const char* ErrorWords(int error) {
  switch (error) {
    case EMFILE:
    case ENFILE:
      return "нет свободного дескриптора";
    case ENOMEM:
      return "не хватает памяти";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case EIO:
      return "ошибка ввода-вывода";
    case EBADF:
      return "дескриптор не открыт";
    case EISDIR:
      return "это каталог";
    case ENOENT:
      return "нет такого файла или каталога";
    case ENOTDIR:
      return "часть пути не каталог";
    case EACCES:
    case EPERM:
      return "доступ запрещён";
    case EROFS:
      return "файловая система только для чтения";
    case ENOSPC:
      return "нет места на устройстве";
    case EDQUOT:
      return "превышена квота";
    case EFBIG:
      return "превышен предел размера файла";
    default:
      return nullptr;
  }
}

}  // namespace kalvrin::platform
