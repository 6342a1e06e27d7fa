#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/ChartLine.h"
#include "core/ProfileTables.h"
#include "core/TextGrid.h"

namespace varmex {

// Images of the ribbon (indexes of the image lists; the window maps them to icons).
namespace Image {
constexpr int PortClosed = 149;
constexpr int PortIdle = 153;
constexpr int BytesReceived = 150;
constexpr int FrameWritten = 152;
constexpr int PortButtonOpen = 6;  // the port is open: the button offers "Close"
constexpr int PortButtonClosed = 27;
constexpr int Marked = 0;
constexpr int None = -1;
}  // namespace Image

struct Rgb {
  bool operator==(const Rgb&) const = default;
  uint8_t r, g, b;
};

// One item of a profile-built ribbon group (Diagnostics, Control, Malfunctions, adapter check).
struct RibbonItem {
  bool operator==(const RibbonItem&) const = default;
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
  bool operator==(const MenuItem&) const = default;
  std::string caption;  // "-" is a separator
  int tag = 0;
  int image = Image::None;
  bool isTitle = false;  // the menu's first, informative line
};

// The serial port as the status bar shows it: its name, and its rate while it is open (0 while closed).
struct PortState {
  std::string name;
  int rate = 0;
  bool operator==(const PortState&) const = default;
};

// The window's frame: language, panels, information panel, indicators, status bar.
struct ShellState {
  bool operator==(const ShellState&) const = default;
  int LangIndex = 0;
  Rgb GridBackColor{216, 218, 218};
  std::array<bool, 4> panelVisible{true, true, true, true};  // chart, settings, table, information
  std::vector<std::string> Memo2;                            // the information panel, one entry per line
  int rxImage = Image::PortClosed;                           // ConnectRx
  int txImage = Image::PortClosed;                           // ConnectTx
  int portButtonImage = Image::PortButtonClosed;
  int portButtonCaptionRow = 56;  // "Open"
  std::string statusText;         // the unit's status (its stage) for the status bar
  PortState port;                 // the port as the status bar shows it
  std::string demoHeater;         // the simulated heater's personality while the demo runs; empty otherwise
  char decimalSeparator = '.';    // of the user's locale, for numbers shown to the user; set by the window
};

// The frame assembler's memory between receive events.
struct ReceiveState {
  bool operator==(const ReceiveState&) const = default;
  Bytes RxBuffer;
  int RxCountdown = 0;
  int RxPayloadLength = 0;
  int RxCrc = 0;
};

// The serial link: the assembler, the last variable answer, the adapter self-test, the port list.
struct LinkState {
  bool operator==(const LinkState&) const = default;
  ReceiveState rx;
  std::string LastVariableName;
  int LastVariableAddress = 0;
  double LastVariableValue = 0;
  bool LastVariableEndFlag = false;
  bool IntegralMode = false;  // the unit has answered a variable frame
  bool FCheckAdapterFlag = false;
  std::string FReceivedText;
  int UbrReadCount = 0;
  std::vector<std::string> portList;  // the ports the user can pick
  bool portLost = false;              // the device vanished under an open port; reported once, shown until reopened
  std::string lostPortName;           // the port it vanished from
};

// Which profile is chosen, and the load in progress.
struct SelectionState {
  bool operator==(const SelectionState&) const = default;
  std::string ProfileName;
  std::string ProfileVersionText;
  bool VersionRequestActive = false;
  bool loadInProgress = false;                // no re-entry while a load runs
  std::string incompleteProfile;              // the last load of this profile stopped part-way; empty otherwise
  std::string wrongVersionProfile;            // this profile was loaded for a unit whose version it does not name
  std::vector<std::string> comboboxProfiles;  // item 0: the auto-search entry
  std::string comboboxText;
};

// What the control unit has told about itself.
struct DeviceState {
  bool operator==(const DeviceState&) const = default;
  std::vector<int> DeviceVersion;  // four integers once known; empty until then
  int NominalVoltage = 0;
  std::array<int, 5> IdentityBytes{};
  Bytes MemoryImage;
  Bytes SettingsAnswer;
  Bytes SettingsBytes;
  bool FirstSettingIsWord = false;
  int WorkTime = 40;
  std::string WorkTimeText = "40";
  bool ReportRequested = false;

  // The product type is the version's first number; -1 until the version is known.
  int productType() const { return DeviceVersion.empty() ? -1 : DeviceVersion[0]; }
  // Liquid heaters of types 6 and 10 keep a work time and take it with their start command.
  bool hasWorkTime() const { return productType() == 6 || productType() == 10; }
};

// The ribbon's controls: the groups built from the profile, their menus, the fixed groups' values.
// A device version as the log and the recordings show it: "6.3.1.2"; empty while unknown.
std::string versionText(const std::vector<int>& version);

// The ribbon's controls: the groups built from the profile, their menus, the fixed groups' values.
struct SurfaceState {
  bool operator==(const SurfaceState&) const = default;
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
  int faultCode = 0;          // the code the unit reported last
  int malfunctionsCode = -1;  // the code the Malfunctions group shows (and the log last named); -1 none yet

  // Hysteresis, voltage limits, pressure: RibbonSpinEdit1..6 and CheckBox1. A spin edit holds a value within
  // its range, as the control shows it, so what a Write button sends is what the user sees.
  std::array<int, 6> spinEdit{3, 4, 9500, 20, 16000, 20};
  std::array<int, 6> spinMin{1, 2, 8000, 10, 13000, 2};
  std::array<int, 6> spinMax{3, 7, 24500, 300, 31000, 300};
  bool CheckBox1 = true;
  void setSpinEdit(int i, int value);
  void setSpinRange(int i, int min, int max);
};

// The live table and the memory grid.
struct GridsState {
  bool operator==(const GridsState&) const = default;
  TextGrid StringGrid1{2, 1};    // live table
  TextGrid StringGrid2{21, 17};  // memory grid
  // Pixel widths of the live table's columns, by column, as a recording load sets them; empty (or 0 for a
  // column): the view's own width.
  std::vector<int> liveColumnWidths;
  // Counts the times the live table was emptied or replaced, so work on one table never applies to another.
  uint64_t liveTableGeneration = 0;
  // Rows of the live table that no file holds yet: what Clear and the program's end would lose.
  int unsavedRows = 0;

  // The live table has been emptied or replaced (rows and all): a new generation, nothing unsaved.
  void liveTableReplaced() {
    ++liveTableGeneration;
    unsavedRows = 0;
  }
};

// A series colour as the chart settings file stores it: low byte red, then green, then blue.
using SeriesColor = int32_t;
// The lines' colours until the user picks others: ten that tell apart on the gray background.
inline constexpr std::array<SeriesColor, 10> kDefaultSeriesColors{0xB4771F, 0x2827D6, 0x2CA02C, 0x0E7FFF, 0xBD6794,
                                                                  0x4B568C, 0xC277E3, 0xCFBE17, 0x22BDBC, 0x7F7F7F};

// One axis of a chart as it is drawn.
struct AxisScale {
  double min = 0, max = 0, increment = 0;
  bool operator==(const AxisScale&) const = default;
};

// A chart's axis boxes: the positions of UpDown1..UpDown6 (left maximum, left increment, left minimum, bottom
// minimum, bottom increment, bottom maximum) and the axes they have set. A refused position leaves its axis as
// it was, so the two can differ.
struct ChartAxes {
  std::array<int, 6> UpDown{};
  AxisScale left, bottom;
  bool operator==(const ChartAxes&) const = default;
};

// The main chart: its ten lines, the parameter list beside it, the axis boxes and the settings file.
struct ChartState {
  TextGrid StringGrid3{10, 2};
  std::array<int, 10> SeriesColumns{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<ChartLine, 10> ChartSeries;
  std::array<SeriesColor, 10> seriesColor = kDefaultSeriesColors;
  std::array<bool, 10> seriesShown{true, true, true, true, true, true, true, true, true, true};
  std::array<uint32_t, 10> seriesGeneration{};  // counts the clears of each line, for views that keep a place
  ChartAxes axes;
  bool ChartAxesReady = false;  // the axis boxes act only once the chart is built
  bool follow = false;          // the axes keep the newest point in view and fit the lines shown
  std::optional<double> newestX;  // the X of the last point added to any line; none since the lines were released
  int refusedColumn = -1;       // the live-table column last refused a line (all ten in use); -1 none
  // userdata.stp: where it is written, and where it is looked for at start, first found first.
  std::string settingsFile;
  std::vector<std::string> settingsSources;

  // Empties line k; views that keep a place in it see a new generation.
  void clearSeries(int k);
  // Releases every line: no points, no column, an empty parameter list.
  void releaseLines();
};

// The detached chart window: its own axes, colours and shown lines over the main chart's points.
struct FormChartState {
  std::array<SeriesColor, 10> seriesColor = kDefaultSeriesColors;
  std::array<bool, 10> seriesShown{true, true, true, true, true, true, true, true, true, true};
  // Its Clear hides what its lines held so far: the first point shown, valid while the line's generation holds.
  std::array<size_t, 10> clearedAt{};
  std::array<uint32_t, 10> clearedGeneration{};
  ChartAxes axes;
  bool ready = false;
  bool follow = false;
  int rememberedLangIndex = -1;  // the language its captions are in
};

// One box of the settings page with its label: a number box with its up-down, a choice box, or the work time.
struct SettingsBox {
  bool operator==(const SettingsBox&) const = default;
  enum class Kind { WorkTime, Number, Choice };
  Kind kind = Kind::Number;
  int tag = 0;                       // the setting's index; 255 for the work time
  std::string label{};               // translated, shown bold
  int labelTop = 0, top = 0;         // pixels inside ScrollBox1
  int minimum = 0, maximum = 0;      // the up-down's range
  int position = 0;                  // the up-down's position, where a step starts when the text is no number
  std::vector<std::string> items{};  // a choice box's items, translated
  std::string text{};                // a number box's text
  int index = -1;                    // a choice box's selected item; -1 for none
  std::string answeredText{};        // what the unit's last answer put in the box, to mark what Apply changes
  int answeredIndex = -1;
  bool enabled = true;    // false when the unit's answer holds no byte for the setting
  std::string problem{};  // why the box shows no value (its formula failed); empty otherwise
};

// The settings page (ScrollBox1), built from each settings answer, and the write retries.
struct SettingsPageState {
  bool operator==(const SettingsPageState&) const = default;
  std::vector<SettingsBox> boxes;  // in page order; the work time first on pages that have it
  bool built = false;              // a settings answer has built the page
  int applyTop = 0;                // the Apply button
  int command = -1;                // the settings command the page was built for
  int SetupWriteTries = 0;         // sends left; 0 when idle

  // The index of the page's first edit box (the work time on pages that carry it); -1 when it has none.
  int firstEdit() const {
    for (size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].kind != SettingsBox::Kind::Choice) return static_cast<int>(i);
    return -1;
  }
};

// The product search: which rate is being tried and how far it has got.
struct ProductSearchState {
  bool operator==(const ProductSearchState&) const = default;
  bool SearchActive = false;
  int SearchState = 0;  // 0: 2400 baud, 1: 9600 baud, 2: version known, 3: rates from 2100, 4: from 9300, -1: failed
  int SearchTries = 0;  // version requests sent at the current rate
  int SearchConfirmations = 0;   // further answers counted at a custom rate
  int SearchCustomRate = 0;      // the custom rate under test; 0 outside states 3 and 4
  std::string unmatchedVersion;  // a version no rule maps to a profile, while the search waits in state 2
};

// Whether the unit is still talking: a port is open, a profile loaded, and no good frame has come for a while.
struct SilenceState {
  bool watching = false;     // the port is open and a profile is loaded: silence counts
  int64_t quietSinceMs = 0;  // the last good frame, or the start of watching when later
  int silentSeconds = 0;     // shown and logged from 5 s on; 0 while frames arrive
};

struct ReportDocument;

// What a live-table cell shows when its column's formula cannot be computed (not a number, so nobody takes it
// for a value).
inline constexpr const char* kFormulaErrorMark = "#ERR";

// Profile formulas that failed while frames were interpreted: why, for the cells that show the mark, and which
// failures the log has named (once per formula). Emptied with the profile tables.
struct FormulaFaultsState {
  std::vector<std::string> columnError;  // by profile column: why its last failing value failed; "" when none did
  std::vector<std::string> logged;       // formulas whose failure has been logged
  bool operator==(const FormulaFaultsState&) const = default;
};

// Reports: one is built at a time; the last one built stays for whoever asks.
struct ReportsState {
  bool building = false;       // a report is being built; a further request is dropped meanwhile
  bool reading = false;        // it reads the black box from the unit: the window shows how far it has got
  std::string progress;        // what the reading is at ("record 3", "address 40"), for the window
  bool stopRequested = false;  // the user stopped the reading: the report ends with what was read
  std::shared_ptr<const ReportDocument> last;
};

// A recording a load put in the live table. It keeps its own head fields and name until the table is emptied
// or replaced (its generation is gone).
struct LoadedRecording {
  std::string profileField;  // as the file holds it: a blank, then the profile name
  std::string versionField;
  std::string programField;
  std::string name;         // the name Save proposes for it, without an extension
  std::string sessionFile;  // an earlier run's unsaved session: kept on disk until it is saved or discarded
  uint64_t tableGeneration = 0;
  bool operator==(const LoadedRecording&) const = default;
};

// Recordings: the session kept in case the program ends abnormally, and one left by an earlier run.
struct RecordingState {
  std::string recoveryFolder;             // where unsaved sessions are kept; empty: they are not
  std::string recoveryFile;               // this run's
  std::string offeredSession;             // an earlier run's unsaved session on offer; empty: none
  std::optional<LoadedRecording> loaded;  // the recording last loaded, while the live table still shows it
  int keptRows = 0;                       // the table as last kept: nothing is written again until it changes
  std::vector<std::string> keptLastRow;
  std::string recoveryError;  // the last failure to keep it, reported once
  bool operator==(const RecordingState&) const = default;
};

// The application's shared state, in named parts. One instance, owned by the Core, passed by reference.
// Parts compare member by member, so a test can tell that the same input left the same state.
struct State {
  ShellState shell;
  LinkState link;
  SelectionState selection;
  ProfileTables profile;
  DeviceState device;
  SurfaceState surface;
  GridsState grids;
  ChartState chart;
  SettingsPageState settings;
  ProductSearchState search;
  ReportsState reports;
  FormChartState formChart;
  RecordingState recording;
  SilenceState silence;
  FormulaFaultsState formulaFaults;
};

}  // namespace varmex
