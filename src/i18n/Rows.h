#pragma once

namespace varmex::Row {

// The translation rows the program's own code shows, by what they say. Profiles name their rows by number.
constexpr int Clear = 5;         // "Clear", the View group's command
constexpr int Profile = 6;       // "Profile: "
constexpr int NoConnection = 7;  // "No connection. Possible profile not selected"
constexpr int Version = 8;       // "Version: "
constexpr int WrongVersion = 9;  // "Wrong version. Select enother profile"
constexpr int DataLoaded = 14;   // "Data has been loaded: "
constexpr int ProfileName = 15;  // "Profile name: "
constexpr int DeviceVersion = 16;
constexpr int FirmwareVersion = 17;
constexpr int DataSaved = 18;    // "Data has been saved: "
constexpr int Connection = 19;   // ribbon group captions 19..23
constexpr int MilliLitres = 24;  // "ml"
constexpr int SelectFuelPump = 25;
constexpr int NominalVoltage = 35;  // "Nominal voltage CU"
constexpr int Error = 38;           // notice titles
constexpr int Warning = 39;
constexpr int Information = 40;
constexpr int SettingsReceived = 43;  // the settings page's notices
constexpr int SettingsSaved = 44;
constexpr int AutoSearchSelected = 45;  // "Auto product search selected"
constexpr int AutoSearch = 46;          // "AUTO SEARCH", entry 0 of the profile list
constexpr int CaptionClose = 55;        // the port button
constexpr int CaptionOpen = 56;
constexpr int Settings = 58;       // also the settings panel's tab
constexpr int Save = 61;           // the application menu's Save
constexpr int Apply = 64;          // the settings page's button
constexpr int Unlimited = 67;      // work time without limit
constexpr int VoltageButton = 79;  // button captions the surface builder treats specially
constexpr int FuelPumpButton = 105;
constexpr int FaultsButton = 108;
constexpr int WorkTimeLabel = 186;  // "Work time(minutes): ", the settings page's first row
constexpr int DeviceLost = 215;     // "No connection": the adapter vanished under an open port

}  // namespace varmex::Row
