#include "profiles/ProfileSurface.h"

#include "i18n/Language.h"
#include "profiles/Buttons.h"

namespace varmex {

namespace {

constexpr int kVoltageRow = 79;
constexpr int kFuelPumpRow = 105;
constexpr int kFaultsRow = 108;
constexpr int kFaultsImage = 37;

struct RowImage {
  int row, image;
};
constexpr RowImage kButtonImages[] = {{98, 141}, {99, 131},  {100, 113}, {101, 100}, {102, 126},
                                      {103, 73}, {105, 117}, {106, 44},  {107, 147}, {108, 37},
                                      {109, 115}, {110, 112}, {111, 1},  {65, 112},  {66, 1},
                                      {69, 136}, {70, 136},  {79, 71},   {250, 66}};

}  // namespace

int buttonImage(int32_t captionRow) {
  for (const auto& ri : kButtonImages)
    if (ri.row == captionRow) return ri.image;
  return Image::None;
}

bool fixedGroupsShown(const std::vector<int>& v) {
  if (v.size() < 4) return false;
  return (v[0] == 2 && v[2] == 7) || (v[0] == 2 && v[2] >= 20) || (v[0] == 3 && v[2] == 14 && v[3] >= 9) ||
         (v[0] == 3 && v[2] == 30) || (v[0] == 9 && v[2] == 20);
}

void resetProfileGroups(State& s) {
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

std::string reportLabel(const State& s, const std::optional<int32_t>& label) {
  if (!label) return {};
  if (*label > 999) return std::to_string(*label - 1000);
  return translate(s, *label);
}

void SurfaceBuilder::apply(const ProfileRecord& r) {
  State& s = core_.state;
  switch (r.tag) {
    case '4':
      addColumn(decodeColumn(profile_, r));
      break;
    case '5':
      addButton(r);
      break;
    case '6': {
      const ReportDef d = decodeReport(profile_, r);
      s.ReportLabels.push_back(reportLabel(s, d.label));
      s.ReportFormats.push_back(d.format);
      s.ReportFormulas.push_back(d.formula);
      s.ReportCodes.push_back(d.code);
      break;
    }
    case '7': {
      StepDef d = decodeStep(profile_, r);
      s.SequenceSteps.push_back(std::move(d.bytes));
      s.SequenceIds.push_back(d.id);
      s.SequenceSendMarks.push_back(d.sendMark);
      s.SequenceSpare.push_back(d.spare);
      s.SequenceNext.push_back(d.next);
      break;
    }
    case '8': {
      HandlerDef d = decodeHandler(profile_, r);
      s.HandlerPatterns.push_back(std::move(d.pattern));
      s.HandlerActions.push_back(d.action);
      s.HandlerArguments.push_back(d.argument);
      s.HandlerSequences.push_back(d.sequence);
      break;
    }
    case '9': {
      const FaultDef d = decodeFault(profile_, r);
      s.FaultCodes.push_back(d.code);
      s.FaultTexts.push_back(d.textRow ? translate(s, *d.textRow) : std::string());
      break;
    }
    case 'A': {
      const SettingDef d = decodeSetting(profile_, r);
      s.SettingNameRows.push_back(d.fields[0]);
      s.SettingFormulas.push_back(d.fields[1]);
      s.SettingChoices.push_back(d.fields[2]);
      s.SettingMinimums.push_back(d.fields[3]);
      s.SettingMaximums.push_back(d.fields[4]);
      s.SettingCommands.push_back(d.fields[5]);
      break;
    }
    default:  // '0' to '3' are read and skipped here
      break;
  }
}

void SurfaceBuilder::addColumn(const ColumnDef& d) {
  State& s = core_.state;
  const int col = s.StringGrid1.colCount();
  s.StringGrid1.setColCount(col + 1);
  s.StringGrid1.setCell(col, 0, d.headerRow ? translate(s, *d.headerRow) : std::string());
  s.ColumnIds.push_back(d.nameRow);
  s.ColumnNames.push_back(d.hasName ? translate(s, d.nameRow) : std::string());
  s.ColumnUnits.push_back(d.unit);
  s.ColumnFormulas.push_back(d.formula);
  s.ColumnPlotted.push_back(false);
}

void SurfaceBuilder::addButton(const ProfileRecord& r) {
  State& s = core_.state;
  const ButtonDef d = decodeButton(profile_, r);
  if (d.skipped) return;
  const int group = groups_.choose(d.group);
  if (group < 0)
    RecordFields(profile_, r).fail(6, "group " + std::to_string(d.group) +
                                          " is not 1 to 3 and no earlier button gives a group to join");
  auto& items = s.profileGroups[group];
  if (!d.captionRow) {
    RibbonItem separator;
    separator.kind = RibbonItem::Kind::Separator;
    separator.caption = "-";
    items.push_back(separator);
    return;
  }
  const int k = s.buttonCount++;
  s.ButtonCommands.push_back(d.command);
  s.ButtonPayloads.push_back(d.payload);
  s.ButtonSequences.push_back(d.sequence);

  RibbonItem item;
  item.caption = translate(s, *d.captionRow);
  item.image = buttonImage(*d.captionRow);
  item.hint = d.hasHint ? item.caption : std::string();
  item.tag = k;
  if (*d.captionRow == kFaultsRow) {
    item.image = kFaultsImage;
    item.caption = "---- ";
  }
  if (*d.captionRow == kVoltageRow) {
    makeVoltageButton(item);
    items.push_back(item);
    VoltageButtonClickRead(core_);  // the nominal voltage is asked for at once
    return;
  }
  if (*d.captionRow == kFuelPumpRow) makeFuelPumpButton(item);
  items.push_back(item);
}

void SurfaceBuilder::makeVoltageButton(RibbonItem& item) {
  State& s = core_.state;
  item.kind = RibbonItem::Kind::VoltageSplit;
  s.VoltageButton = item.tag;
  s.voltageMenu = {{translate(s, 35), 0, Image::None, true},
                   {"-", 0, Image::None, false},
                   {"12 V", 12, Image::None, false},
                   {"24 V", 24, Image::None, false}};
}

void SurfaceBuilder::makeFuelPumpButton(RibbonItem& item) {
  State& s = core_.state;
  item.kind = RibbonItem::Kind::FuelSplit;
  s.FuelPumpButton = item.tag;
  s.FuelPumpChoice = 100;
  s.fuelPumpHint = item.hint;
  const std::string ml = translate(s, 24);
  s.fuelMenu = {{translate(s, 25), 0, Image::None, true},
                {"-", 0, Image::None, false},
                {"4.0 " + ml + " ( x 125 )", 125, Image::None, false},
                {"4.4 " + ml + " ( x 113 )", 113, Image::None, false},
                {"6.5 " + ml + " ( x 77 )", 77, Image::None, false},
                {"6.8 " + ml + " ( x 75 )", 75, Image::None, false},
                {"-", 0, Image::None, false},
                {"x 100", 100, Image::Marked, false}};
}

}  // namespace varmex
