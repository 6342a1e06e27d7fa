#include "profiles/ProfileLoader.h"

namespace varmex {

void loadProfile(Core&, const std::string&, const std::string&) {}
void clearForm(Core&) {}
std::string profilePath(const Core& core, const std::string& name) { return core.profilesDir + "/" + name + ".pfl"; }
void fillProfileList(Core&, const std::string&) {}
void comboboxProfilesSelect(Core&, const std::string&) {}

}  // namespace varmex
