#pragma once
#include "core/Core.h"
#include "profiles/ProfileRecords.h"

namespace varmex {

// The image of a profile button, chosen by its caption's text row; Image::None for rows without one.
int buttonImage(int32_t captionRow);
// The four fixed groups (hysteresis, voltage limits, pressure) exist on these product versions only.
bool fixedGroupsShown(const std::vector<int>& version);
// The three command groups hold only their hidden placeholders; the adapter group its check button; the
// fuel-pump and voltage buttons of the previous profile are gone.
void resetProfileGroups(SurfaceState& surface);
// A report line's label in `language`: above 999 the number less 1000, otherwise a text row; empty when not
// given.
std::string reportLabel(int language, const std::optional<int32_t>& label);

// Pass three of a load: turns each record into table entries, live-table columns and ribbon items.
class SurfaceBuilder {
 public:
  SurfaceBuilder(Core& core, const ProfileText& profile) : core_(core), profile_(profile) {}
  // Tags this pass reads; the profile version record is stepped over.
  static constexpr std::string_view kTags = "0123456789A";
  // Throws ProfileError; what was built before stays.
  void apply(const ProfileRecord& record);

 private:
  void addColumn(const ColumnDef& d);
  void addButton(const ProfileRecord& record);
  void makeVoltageButton(RibbonItem& item);
  void makeFuelPumpButton(RibbonItem& item);

  Core& core_;
  const ProfileText& profile_;
  ButtonGroupChooser groups_;
};

}  // namespace varmex
