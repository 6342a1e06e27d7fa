#include <algorithm>
#include <filesystem>

#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "profiles/FileNameOrder.h"
#include "profiles/ProfileLoader.h"

namespace varmex {

namespace {

// The name without its last four characters (the ".pfl"; any other file is cut the same way).
std::string profileName(const std::string& fileName) {
  size_t end = fileName.size();
  for (int cut = 0; cut < 4 && end > 0; ++cut) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(fileName[end]) & 0xC0) == 0x80) --end;
  }
  return fileName.substr(0, end);
}

}  // namespace

std::string profilePath(const Core& core, const std::string& name) { return core.profilesDir + "/" + name + ".pfl"; }

void fillProfileList(Core& core, const std::string& folder) {
  SelectionState& s = core.state.selection;
  s.comboboxText.clear();
  s.comboboxProfiles.assign(1, translate(core.state, Row::AutoSearch));
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) files.push_back(it->path().filename().string());
  }
  // Whole names, as the file system orders them: the product search picks profiles by their position.
  std::sort(files.begin(), files.end(), fileNameBefore);
  for (const std::string& file : files) s.comboboxProfiles.push_back(profileName(file));
  core.view.profileListChanged();
}

}  // namespace varmex
