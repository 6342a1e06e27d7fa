#include "core/FileLock.h"

#include <filesystem>

#include "core/FilePaths.h"

namespace varmex {

// Taking and releasing the lock is the system's (FileLockPosix.cpp, FileLockWindows.cpp); the file is anybody's.
void FileLock::removeFile() {
  std::error_code ignored;
  std::filesystem::remove(pathOf(path_), ignored);
}

}  // namespace varmex
