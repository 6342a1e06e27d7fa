#include "core/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace varmex {

namespace {

std::string temporaryBeside(const std::filesystem::path& target) {
  std::random_device random;
  return target.string() + ".tmp" + std::to_string(random() % 1000000);
}

bool fail(std::string& error, const std::string& path, const std::string& reason) {
  error = "Cannot write " + path + ": " + reason;
  return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  return writeFileAtomically(path, std::vector<std::string_view>{bytes}, error);
}

bool writeFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces, std::string& error) {
  const std::filesystem::path target(path);
  const std::string temporary = temporaryBeside(target);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return fail(error, path, std::strerror(errno));
  bool written = true;
  for (std::string_view piece : pieces)
    if (written && std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) written = false;
  written = written && std::fflush(file) == 0;
  int savedErrno = errno;
#if !defined(_WIN32)
  // The data reaches the disk before the name does, so a crash leaves the old file or the new one.
  if (written && ::fsync(::fileno(file)) != 0) written = false, savedErrno = errno;
#endif
  if (std::fclose(file) != 0 && written) written = false, savedErrno = errno;
  std::error_code ec;
  if (!written) {
    std::filesystem::remove(temporary, ec);
    return fail(error, path, std::strerror(savedErrno ? savedErrno : EIO));
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return fail(error, path, ec.message());
  }
  return true;
}

}  // namespace varmex
