/*
 * Derives the picture file names for saving a report from the name a save dialog returned,
 * matching extensions without regard to ASCII case.
 */
#include "reports/ReportFiles.h"

#include <algorithm>
#include <cctype>

namespace varmex {

namespace {

// Extensions are compared without regard to ASCII case: a Windows save dialog hands back "Отчёт.JPG" as typed.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::vector<std::string> pagedPictureNames(std::string chosen, int pages) {
  for (const char* extension : {".data", ".jpeg", ".jpg"})
    if (endsWith(chosen, extension)) {
      // At most one extension is removed: "Report.JPG" with 2 pages gives Report_1.jpeg and
      // Report_2.jpeg, and 0 pages gives no names.
      chosen.resize(chosen.size() - std::string(extension).size());
      break;
    }
  std::vector<std::string> names;
  for (int p = 1; p <= pages; ++p) names.push_back(chosen + "_" + std::to_string(p) + ".jpeg");
  return names;
}

std::string singlePictureName(const std::string& chosen) {
  const size_t slash = chosen.find_last_of("/\\");
  const size_t dot = chosen.find_last_of('.');
  // A dot right after the last separator starts a name, not an extension: "out/.x" becomes
  // "out/.x.jpeg", while "out/a.png" is kept as it is.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return hasExtension ? chosen : chosen + ".jpeg";
}

}  // namespace varmex
