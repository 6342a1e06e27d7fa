#include "i18n/Language.h"

#include "core/Core.h"
#include "i18n/TranslationTable.h"
#include "profiles/ProfileLoader.h"

namespace varmex {

std::string translateIn(int language, int row) {
  if (row < 0 || row >= kTranslationRows || language < 0 || language >= kTranslationColumns) return {};
  return TranslationTable[row][language];
}

std::string translate(const State& state, int row) { return translateIn(state.LangIndex, row); }

void switchLanguage(Core& core, int index) {
  if (core.state.loadInProgress) return;
  core.state.LangIndex = index;
  core.view.captionsChanged();
  fillProfileList(core, core.profilesDir);
  if (!core.state.ProfileName.empty())
    loadProfile(core, profilePath(core, core.state.ProfileName), core.state.ProfileName);
}

}  // namespace varmex
