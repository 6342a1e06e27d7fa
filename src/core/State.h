#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/TextGrid.h"

namespace varmex {

// Images of the ribbon (indexes of the image lists; the app maps them to icons).
namespace Image {
constexpr int PortClosed = 149;
constexpr int PortIdle = 153;
constexpr int BytesReceived = 150;
constexpr int FrameWritten = 152;
constexpr int PortButtonOpen = 6;   // the port is open: the button offers "Close"
constexpr int PortButtonClosed = 27;
constexpr int Marked = 0;
constexpr int None = -1;
}  // namespace Image

struct Rgb {
  uint8_t r, g, b;
};

// One item of a profile-built ribbon group (Diagnostics, Control, Malfunctions, adapter check).
struct RibbonItem {
  enum class Kind { Placeholder, Button, Separator, VoltageSplit, FuelSplit, AdapterCheck };
  Kind kind = Kind::Button;
  std::string caption;
  int image = Image::None;
  std::string hint;
  int tag = -1;  // the button number
  bool visible = true;
};

// One entry of a drop-down menu of a split button.
struct MenuItem {
  std::string caption;  // "-" is a separator
  int tag = 0;
  int image = Image::None;
  bool isTitle = false;  // the menu's first, informative line
};

struct ChartPoint {
  double x, y;
};

// The application's shared state: the main unit's globals and what its controls hold.
// One instance, owned by the Core, passed by reference.
struct State {
  // ---- shell ----
  int LangIndex = 0;
  Rgb GridBackColor{216, 218, 218};
  std::array<bool, 4> panelVisible{true, true, true, true};  // chart, settings, table, information
  std::vector<std::string> Memo2;                            // the information panel, one entry per line
  int rxImage = Image::PortClosed;                           // ConnectRx
  int txImage = Image::PortClosed;                           // ConnectTx
  int portButtonImage = Image::PortButtonClosed;
  int portButtonCaptionRow = 56;  // "Open"
  std::string statusText;         // the status bar's simple text
  std::string demoBanner;         // says a simulated heater is connected, when it is
  char decimalSeparator = '.';    // of the user's locale, for numbers shown to the user; set by the window

  // ---- serial link ----
  Bytes RxBuffer;
  int RxCountdown = 0;
  int RxPayloadLength = 0;
  int RxCrc = 0;
  std::string LastVariableName;
  int LastVariableAddress = 0;
  double LastVariableValue = 0;
  bool LastVariableEndFlag = false;
  bool IntegralMode = false;
  bool FCheckAdapterFlag = false;
  std::string FReceivedText;
  int UbrReadCount = 0;
  std::vector<std::string> portList;  // ComComboBox1 items
  bool portLost = false;              // the device vanished under an open port; reported once

  // ---- product search ----
  bool SearchActive = false;
  int SearchState = 0;
  int SearchTries = 0;
  int SearchConfirmations = 0;
  int SearchCustomRate = 0;
  int SetupWriteTries = 0;

  // ---- profile tables ----
  std::vector<int32_t> ColumnIds;
  std::vector<std::string> ColumnNames;
  std::vector<std::string> ColumnUnits;
  std::vector<std::string> ColumnFormulas;
  std::vector<bool> ColumnPlotted;
  std::vector<int32_t> ButtonCommands;
  std::vector<Bytes> ButtonPayloads;
  std::vector<int32_t> ButtonSequences;
  std::vector<std::string> ReportLabels;
  std::vector<std::string> ReportFormats;
  std::vector<std::string> ReportFormulas;
  std::vector<std::string> ReportCodes;
  std::vector<Bytes> SequenceSteps;
  std::vector<int32_t> SequenceIds;
  std::vector<int32_t> SequenceSendMarks;
  std::vector<int32_t> SequenceSpare;
  std::vector<int32_t> SequenceNext;
  std::vector<std::vector<int32_t>> HandlerPatterns;
  std::vector<int32_t> HandlerActions;
  std::vector<std::string> HandlerArguments;
  std::vector<int32_t> HandlerSequences;
  std::vector<int32_t> FaultCodes;
  std::vector<std::string> FaultTexts;
  std::vector<std::string> SettingNameRows;
  std::vector<std::string> SettingFormulas;
  std::vector<std::string> SettingChoices;
  std::vector<std::string> SettingMinimums;
  std::vector<std::string> SettingMaximums;
  std::vector<std::string> SettingCommands;
  int buttonCount = 0;

  // ---- profile state ----
  std::string ProfileName;
  std::string ProfileVersionText;
  std::vector<int> DeviceVersion;  // four integers once known; empty until then
  bool VersionRequestActive = false;
  int XAxisColumn = 2;
  bool loadInProgress = false;               // no re-entry while a load runs
  std::vector<std::string> comboboxProfiles;  // item 0: the auto-search entry
  std::string comboboxText;

  // ---- control surface built from the profile ----
  std::array<std::vector<RibbonItem>, 3> profileGroups;  // Diagnostics, Control, Malfunctions
  std::vector<RibbonItem> adapterGroup;                  // RibbonGroup10
  bool fixedGroupsVisible = false;                       // RibbonGroup6..9
  int FuelPumpButton = -1;                               // tag of the fuel-pump button; -1 none
  int FuelPumpChoice = 100;
  std::vector<MenuItem> fuelMenu;
  int VoltageButton = -1;  // tag of the voltage button; -1 none
  std::vector<MenuItem> voltageMenu;
  std::string fuelPumpHint;
  std::string FaultCaptionText;
  std::string FaultHintText;
  std::string malfunctionsCaption;  // the second item of the Malfunctions group, once Timer7 has run
  std::string malfunctionsHint;

  // ---- fixed controls: hysteresis, voltage limits, pressure ----
  std::array<int, 6> spinEdit{3, 4, 9500, 20, 16000, 20};  // RibbonSpinEdit1..6
  std::array<int, 6> spinMin{1, 2, 8000, 10, 13000, 2};
  std::array<int, 6> spinMax{3, 7, 24500, 300, 31000, 300};
  bool CheckBox1 = true;

  // ---- device state filled by the interpreter ----
  int NominalVoltage = 0;
  std::array<int, 5> IdentityBytes{};
  Bytes MemoryImage;
  Bytes SettingsAnswer;
  Bytes SettingsBytes;
  bool FirstSettingIsWord = false;
  int WorkTime = 40;
  std::string WorkTimeText = "40";
  bool ReportRequested = false;

  // ---- settings page ----
  std::vector<std::string> settingsEdits;  // the page's edit boxes, first = work time

  // ---- views ----
  TextGrid StringGrid1{2, 1};   // live table
  TextGrid StringGrid2{21, 17};  // memory grid
  TextGrid StringGrid3{10, 2};   // parameter list beside the chart
  std::array<int, 10> SeriesColumns{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::vector<ChartPoint>, 10> ChartSeries;
};

}  // namespace varmex
