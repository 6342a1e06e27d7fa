/*
 * Converts between UTF-8 text and filesystem paths by treating the bytes as char8_t, and builds
 * joined or file-safe names on that conversion.
 */
#include "core/FilePaths.h"

namespace varmex {

std::filesystem::path pathOf(std::string_view utf8) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string textOf(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string pathIn(const std::string& folder, const std::string& name) {
  // An empty folder leaves the name as given, with no separator added.
  if (folder.empty()) return name;
  return textOf((pathOf(folder) / pathOf(name)).make_preferred());
}

std::string safeFileName(std::string text) {
  constexpr std::string_view kRefused = "\\/:*?\"<>|";
  // UTF-8 bytes of 0x80 and above stay; replacement comes before trimming, so "a:b. " becomes
  // "a-b".
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != std::string_view::npos) c = '-';
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace varmex
