#include "core/SystemFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace varmex::systemfiles {

namespace {

bool failed(std::string& reason, int error) {
  reason = std::strerror(error);
  return false;
}

}  // namespace

bool writeNewFile(const std::filesystem::path& file, const std::vector<std::string_view>& pieces, std::string& reason) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return failed(reason, errno);
  for (std::string_view piece : pieces)
    for (size_t done = 0; done < piece.size();) {
      const ssize_t n = ::write(fd, piece.data() + done, piece.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int error = n < 0 ? errno : EIO;
        ::close(fd);
        return failed(reason, error);
      }
      done += static_cast<size_t>(n);
    }
  // The data reaches the disk before the name does, so a crash leaves the old file or the new one.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return failed(reason, error);
  }
  if (::close(fd) != 0) return failed(reason, errno);
  return true;
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason) {
  if (::rename(from.c_str(), to.c_str()) != 0) return failed(reason, errno);
  // The new name on the disk too; a folder that cannot be opened or synced leaves that to the system.
  const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return true;
}

std::string errorText(const std::error_code& error) { return error.message(); }

}  // namespace varmex::systemfiles
