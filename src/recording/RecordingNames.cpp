/*
 * Builds recording file names: a stem from profile, date and time passed through safeFileName, and
 * a path given ".data" or ".csv" unless it already ends in one.
 */
#include "recording/RecordingNames.h"

#include <algorithm>
#include <cctype>

#include "core/FilePaths.h"

namespace varmex {

namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), [](char a, char b) {
    // Each byte is compared through std::tolower, so ".DATA" matches ".data".
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::string recordingFileStem(std::string_view profile, std::string_view date, std::string_view time) {
  return safeFileName(std::string(profile) + "_" + std::string(date) + "_" + std::string(time));
}

std::string withRecordingExtension(std::string path, bool csv) {
  const std::string_view extension = csv ? ".csv" : ".data";
  // "run_1.5" becomes "run_1.5.data", while "run.DATA" stays as it is.
  if (!endsWithIgnoringCase(path, extension)) path += extension;
  return path;
}

}  // namespace varmex
