#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/FileLock.h"
#include "core/FilePaths.h"

namespace varmex {

std::unique_ptr<FileLock> FileLock::tryTake(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // flock, not fcntl: its locks belong to the open file, so two locks taken in one process exclude each other
  // as they do between processes.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<FileLock>(new FileLock(path, fd));
}

FileLock::~FileLock() {
  if (handle_ != -1) ::close(static_cast<int>(handle_));  // closing releases the lock
}

void FileLock::removeFile() {
  std::error_code ignored;
  std::filesystem::remove(pathOf(path_), ignored);
}

}  // namespace varmex
