/*
 * Writes a file whole or not at all: the content goes into a temporary file named after the
 * target, which then replaces the target. The single-string form passes its bytes as one piece.
 */
#include "core/AtomicFile.h"

#include <filesystem>
#include <random>

#include "core/FilePaths.h"
#include "core/SystemFiles.h"

namespace varmex {

namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  std::random_device random;
  std::filesystem::path temporary = target;
  // The name is the target's plus ".tmp" and a number below 1000000, e.g. data.csv.tmp482913, so
  // it lies in the target's folder.
  temporary += ".tmp" + std::to_string(random() % 1000000);
  return temporary;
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
  const std::filesystem::path target = pathOf(path);
  const std::filesystem::path temporary = temporaryBeside(target);
  std::string reason;
  if (systemfiles::writeNewFile(temporary, pieces, reason) && systemfiles::replaceFile(temporary, target, reason))
    return true;
  // On failure the temporary file is removed with its own error ignored, so the reported reason
  // stays the write's.
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return fail(error, path, reason);
}

}  // namespace varmex
