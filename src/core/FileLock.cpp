#include "core/FileLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace varmex {

#if defined(_WIN32)

std::unique_ptr<FileLock> FileLock::tryTake(const std::string& path, std::string* error) {
  const std::wstring wide = std::filesystem::path(reinterpret_cast<const char8_t*>(path.c_str())).wstring();
  // Others may open, read and delete the file; only the lock is exclusive.
  HANDLE file =
      CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (error) *error = "cannot open " + path + " (error " + std::to_string(GetLastError()) + ")";
    return nullptr;
  }
  OVERLAPPED at{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    CloseHandle(file);
    return nullptr;
  }
  return std::unique_ptr<FileLock>(new FileLock(path, reinterpret_cast<std::intptr_t>(file)));
}

FileLock::~FileLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));  // closing releases the lock
}

#else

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

#endif

void FileLock::removeFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace varmex
