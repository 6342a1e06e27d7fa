#include <algorithm>
#include <filesystem>
#include <set>

#include "core/FilePaths.h"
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

// The names of the files (not folders) in `folders`, each name once; a missing folder has none.
std::vector<std::string> fileNames(const std::vector<std::string>& folders) {
  std::set<std::string> names;
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(pathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (it->is_regular_file(typeError)) names.insert(textOf(it->path().filename()));
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace

std::string profilePath(const Core& core, const std::string& name) {
  if (!core.userProfilesDir.empty()) {
    const std::string own = pathIn(core.userProfilesDir, name + ".pfl");
    std::error_code ec;
    if (std::filesystem::is_regular_file(pathOf(own), ec)) return own;
  }
  return pathIn(core.profilesDir, name + ".pfl");
}

std::vector<std::string> profileFolders(const Core& core) {
  std::vector<std::string> folders{core.profilesDir};
  if (!core.userProfilesDir.empty()) folders.push_back(core.userProfilesDir);
  return folders;
}

void fillProfileList(Core& core, const std::string& folder) { fillProfileList(core, std::vector<std::string>{folder}); }

void fillProfileList(Core& core, const std::vector<std::string>& folders) {
  SelectionState& s = core.state.selection;
  s.comboboxText.clear();
  s.comboboxProfiles.assign(1, translate(core.state, Row::AutoSearch));
  // Whole names, as the file system orders them: the product search picks profiles by their position.
  std::vector<std::string> files = fileNames(folders);
  std::sort(files.begin(), files.end(), fileNameBefore);
  for (const std::string& file : files) s.comboboxProfiles.push_back(profileName(file));
  core.view.profileListChanged();
}

}  // namespace varmex
