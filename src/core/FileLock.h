#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace varmex {

// An advisory lock on a file, held while the object lives. Other processes, and other locks taken in this one,
// find it taken; the system releases it when the process ends, however it ends (a crash, SIGKILL), so a lock
// that can be taken belongs to nobody.
class FileLock {
 public:
  // Takes the lock on `path`, creating the file when it is missing. Empty when someone else holds it, or when
  // the file cannot be opened (`error`, when given, then says why).
  static std::unique_ptr<FileLock> tryTake(const std::string& path, std::string* error = nullptr);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  const std::string& path() const { return path_; }
  // Removes the lock's file while the lock is held (it is released when the object goes).
  void removeFile();

 private:
  FileLock(std::string path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}

  std::string path_;
  std::intptr_t handle_;  // a file descriptor, or a Windows file handle
};

}  // namespace varmex
