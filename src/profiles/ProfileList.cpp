#include <algorithm>
#include <filesystem>

#include "i18n/Language.h"
#include "i18n/Rows.h"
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

std::string folded(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Letters compared without regard to case, so the product search finds profiles at stable positions.
bool nameBefore(const std::string& a, const std::string& b) {
  const std::string fa = folded(a), fb = folded(b);
  return fa != fb ? fa < fb : a < b;
}

}  // namespace

std::string profilePath(const Core& core, const std::string& name) { return core.profilesDir + "/" + name + ".pfl"; }

void fillProfileList(Core& core, const std::string& folder) {
  SelectionState& s = core.state.selection;
  s.comboboxText.clear();
  s.comboboxProfiles.assign(1, translate(core.state, Row::AutoSearch));
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(profileName(it->path().filename().string()));
  }
  std::sort(names.begin(), names.end(), nameBefore);
  s.comboboxProfiles.insert(s.comboboxProfiles.end(), names.begin(), names.end());
  core.view.profileListChanged();
}

}  // namespace varmex
