#include <windows.h>

#include "core/FileLock.h"
#include "core/FilePaths.h"
#include "core/SystemFiles.h"

namespace varmex {

std::unique_ptr<FileLock> FileLock::tryTake(const std::string& path, std::string* error) {
  // Others may open, read and delete the file; only the lock is exclusive.
  HANDLE file = CreateFileW(pathOf(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const std::error_code code(static_cast<int>(GetLastError()), std::system_category());
    if (error) *error = "cannot open " + path + ": " + systemfiles::errorText(code);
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

// The name goes at once, as on POSIX systems; a plain delete would leave it until the lock is released.
void FileLock::removeFile() {
  // FileDispositionInfoEx (Windows 10 1709), which some headers hide behind a version test of the wrong kind.
  constexpr auto kDispositionEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
  FILE_DISPOSITION_INFO_EX disposition{FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS};
  if (!SetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), kDispositionEx, &disposition,
                                  sizeof disposition))
    DeleteFileW(pathOf(path_).c_str());
}

}  // namespace varmex
