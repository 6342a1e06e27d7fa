/*
 * Turns decoded profile records into profile tables, live-table columns and ribbon items.
 * SurfaceBuilder::apply dispatches each record by tag: report lines, steps, handlers, faults and
 * settings go to the profile tables, columns go to the live grid, and buttons go to addButton.
 * Button records pass through the builder's ButtonGroupChooser, so the order of apply calls
 * decides which group each button joins. Buttons on the voltage or fuel-pump caption rows also
 * fill the surface's split menus, which resetProfileGroups clears along with the groups.
 */
#include "profiles/ProfileSurface.h"

#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "profiles/Buttons.h"
#include "profiles/FieldText.h"

namespace varmex {

namespace {

constexpr int kFaultsImage = 37;

// A caption row paired with the image index its button shows.
struct RowImage {
  int row, image;
};
constexpr RowImage kButtonImages[] = {{98, 141}, {99, 131},  {100, 113}, {101, 100}, {102, 126}, {103, 73}, {105, 117},
                                      {106, 44}, {107, 147}, {108, 37},  {109, 115}, {110, 112}, {111, 1},  {65, 112},
                                      {66, 1},   {69, 136},  {70, 136},  {79, 71},   {250, 66}};

}  // namespace

// Linear search that takes the first pair whose row matches: caption row 98 gives 141, and a row
// absent from kButtonImages gives Image::None.
int buttonImage(int32_t captionRow) {
  for (const auto& ri : kButtonImages)
    if (ri.row == captionRow) return ri.image;
  return Image::None;
}

// Only v[0], v[2] and v[3] are tested: {3, 0, 14, 9} passes and {3, 0, 14, 8} fails; fewer than
// four numbers never pass.
bool fixedGroupsShown(const std::vector<int>& v) {
  if (v.size() < 4) return false;
  return (v[0] == 2 && v[2] == 7) || (v[0] == 2 && v[2] >= 20) || (v[0] == 3 && v[2] == 14 && v[3] >= 9) ||
         (v[0] == 3 && v[2] == 30) || (v[0] == 9 && v[2] == 20);
}

void resetProfileGroups(SurfaceState& s) {
  // Each group is left with exactly one item, a hidden placeholder, whatever it held before.
  for (auto& group : s.profileGroups) {
    RibbonItem placeholder;
    placeholder.kind = RibbonItem::Kind::Placeholder;
    placeholder.visible = false;
    group.assign(1, placeholder);
  }
  RibbonItem check;
  check.kind = RibbonItem::Kind::AdapterCheck;
  s.adapterGroup.assign(1, check);
  // Tags of the old profile's buttons would name other buttons of the new one.
  s.VoltageButton = -1;
  s.voltageMenu.clear();
  s.FuelPumpButton = -1;
  s.fuelMenu.clear();
  s.fuelPumpHint.clear();
}

std::string reportLabel(int language, const std::optional<int32_t>& label) {
  if (!label) return {};
  // 1005 gives "5" and 1000 gives "0"; 999 and below are text rows looked up in `language`.
  if (*label > 999) return std::to_string(*label - 1000);
  return translateIn(language, *label);
}

void SurfaceBuilder::apply(const ProfileRecord& r) {
  State& s = core_.state;
  ProfileTables& t = s.profile;
  switch (r.tag) {
    case '4':
      addColumn(decodeColumn(profile_, r));
      break;
    case '5':
      addButton(r);
      break;
    case '6': {
      const ReportDef d = decodeReport(profile_, r);
      // The label is resolved now, in the shell's current language, so the stored line holds
      // finished text.
      t.reportLines.push_back({reportLabel(s.shell.LangIndex, d.label), d.format, d.formula, d.code});
      break;
    }
    case '7':
      t.steps.push_back(decodeStep(profile_, r));
      break;
    case '8':
      t.handlers.push_back(decodeHandler(profile_, r));
      break;
    case '9': {
      const FaultDef d = decodeFault(profile_, r);
      t.faults.push_back({d.code, d.textRow ? translate(s, *d.textRow) : std::string()});
      break;
    }
    case 'A': {
      const SettingDef d = decodeSetting(profile_, r);
      const auto& f = d.fields;
      // Only the first setting's command is compared with the answers; one that is no number would never
      // recognise the settings answer, so the log says where it is.
      int32_t command = 0;
      // settings.empty() is read before the push below, so only the first 'A' record is checked;
      // field 6 in the message is f[5] counted from 1.
      if (t.settings.empty() && parseWholeNumber(f[5], command) != NumberCheck::Ok)
        addInfo(core_, fieldPlace(profile_, r, 6) + ": " +
                           appText(s.shell.LangIndex, AppText::SettingsCommandNotNumber, {f[5]}));
      // The setting is stored even when its command is no number; only the log notes it.
      t.settings.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
      break;
    }
    default:  // '0' to '3' are read and skipped here
      break;
  }
}

void SurfaceBuilder::addColumn(const ColumnDef& d) {
  State& s = core_.state;
  TextGrid& table = s.grids.StringGrid1;
  // The new column goes at the grid's current end, and its row-0 cell takes the translated header
  // or stays empty.
  const int col = table.colCount();
  table.setColCount(col + 1);
  table.setCell(col, 0, d.headerRow ? translate(s, *d.headerRow) : std::string());
  s.profile.columns.push_back({d.nameRow, d.hasName ? translate(s, d.nameRow) : std::string(), d.unit, d.formula});
}

void SurfaceBuilder::addButton(const ProfileRecord& r) {
  State& s = core_.state;
  const ButtonDef d = decodeButton(profile_, r);
  // Skipped records return before choose, so they never change the group that later buttons join.
  if (d.skipped) return;
  const int group = groups_.choose(d.group);
  // fail is [[noreturn]] and throws ProfileError, so a negative group never reaches the index
  // below; field 6 is the group field.
  if (group < 0)
    RecordFields(profile_, r)
        .fail(6, "group " + std::to_string(d.group) + " is not 1 to 3 and no earlier button gives a group to join");
  auto& items = s.surface.profileGroups[group];
  // A separator gets no entry in profile.buttons and therefore no tag.
  if (!d.captionRow) {
    RibbonItem separator;
    separator.kind = RibbonItem::Kind::Separator;
    separator.caption = "-";
    items.push_back(separator);
    return;
  }
  // The tag is this button's index in profile.buttons, which counts only buttons with a caption.
  const int k = static_cast<int>(s.profile.buttons.size());
  s.profile.buttons.push_back({d.command, d.payload, d.sequence});

  RibbonItem item;
  item.caption = translate(s, *d.captionRow);
  item.image = buttonImage(*d.captionRow);
  // The hint is copied from the translated caption before the faults case replaces the caption, so
  // that button keeps the full text as its hint.
  item.hint = d.hasHint ? item.caption : std::string();
  item.tag = k;
  if (*d.captionRow == Row::FaultsButton) {
    item.image = kFaultsImage;
    item.caption = "---- ";
  }
  // The voltage button returns early and so never reaches makeFuelPumpButton.
  if (*d.captionRow == Row::VoltageButton) {
    makeVoltageButton(item);
    items.push_back(item);
    // Called only after the item is in its group and the surface holds the button's tag and menu.
    VoltageButtonClickRead(core_);  // the nominal voltage is asked for at once
    return;
  }
  if (*d.captionRow == Row::FuelPumpButton) makeFuelPumpButton(item);
  items.push_back(item);
}

void SurfaceBuilder::makeVoltageButton(RibbonItem& item) {
  const State& s = core_.state;
  SurfaceState& surface = core_.state.surface;
  item.kind = RibbonItem::Kind::VoltageSplit;
  // The item's tag must already be set, since it becomes the surface's VoltageButton.
  surface.VoltageButton = item.tag;
  // The first entry is the translated heading, the only one whose last field is true; the 12 V and
  // 24 V entries carry their volt value.
  surface.voltageMenu = {{translate(s, Row::NominalVoltage), 0, Image::None, true},
                         {"-", 0, Image::None, false},
                         {"12 V", 12, Image::None, false},
                         {"24 V", 24, Image::None, false}};
}

void SurfaceBuilder::makeFuelPumpButton(RibbonItem& item) {
  const State& s = core_.state;
  SurfaceState& surface = core_.state.surface;
  item.kind = RibbonItem::Kind::FuelSplit;
  surface.FuelPumpButton = item.tag;
  // 100 matches the "x 100" entry, the one marked Image::Marked, so each new profile starts on
  // that choice.
  surface.FuelPumpChoice = 100;
  surface.fuelPumpHint = item.hint;
  const std::string ml = translate(s, Row::MilliLitres);
  // Each fuel-pump entry's value is the multiplier shown in its label, such as 125 for "x 125".
  surface.fuelMenu = {{translate(s, Row::SelectFuelPump), 0, Image::None, true},
                      {"-", 0, Image::None, false},
                      {"4.0 " + ml + " ( x 125 )", 125, Image::None, false},
                      {"4.4 " + ml + " ( x 113 )", 113, Image::None, false},
                      {"6.5 " + ml + " ( x 77 )", 77, Image::None, false},
                      {"6.8 " + ml + " ( x 75 )", 75, Image::None, false},
                      {"-", 0, Image::None, false},
                      {"x 100", 100, Image::Marked, false}};
}

}  // namespace varmex
