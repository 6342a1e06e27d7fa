#pragma once
#include <initializer_list>
#include <string>

namespace varmex {

// The program's own texts: what it shows beyond the translation table, in English, Russian, German and
// Japanese. The translation table's other columns (Hungarian, Romanian, Finnish) show the English text.
enum class AppText {
  MemoryTab,            // the settings panel's tab with the memory grid
  SimulatedHeater,      // the demo's banner, before the personality's name
  SearchProgress,       // the status bar during the product search: rate, request, requests per rate
  StopSearch,           // the action that ends a running search
  SearchStopped,        // its log line
  SearchNoProfile,      // the status bar while a found version maps to no profile
  SettingUnitValue,     // a changed settings box's tooltip: the unit's value
  SettingRangeHint,     // a settings box holding no whole number of its range
  SettingNotSent,       // Apply refused: setting, range
  SettingNoValue,       // a settings box whose formula failed: formula, reason
  SettingNoByte,        // a settings box the unit's answer has no byte for
  FaultRecordNoAnswer,  // a report's fault-record request went unanswered; %1 is the record's number
  EntryNoAnswer,        // a black-box entry read went unanswered; %1 is its address
  VariableNoAnswer,     // a report's variable read went unanswered; %1 is the variable's name
  ReportAlreadyReading,  // a report request while another report reads the black box
  ReadingStopped,        // the user stopped a report's reading
  ReadingPortClosed,     // the user closed the port under a report's reading; %1 is the port
  ReadingPortLost,       // the port failed under a report's reading; %1 is the port
  NoEndMark,             // a fault log without an end mark; %1 entries in a row, %2 the address reached
  FaultPagesFull,        // %1 is the number of fault pages a report holds
  ReadingRecord,         // the reading's progress: %1 is the fault record's number
  ReadingAddress,        // the reading's progress: %1 is the fault log's address
  ReadingCounters,       // the reading's progress: the counters and running times
  ReportStop,            // the report window's button that stops the reading
  ReportPageOf,          // the report window's page counter: %1 page, %2 pages
  ReportZoomIn,
  ReportZoomOut,
  ReportFitWidth,
  ReportFieldService,    // the placeholders of a report's four entry fields (never printed)
  ReportFieldCustomer,
  ReportFieldVehicle,
  ReportFieldNotes,
  ReportReplaceFiles,    // %1 how many files, %2 the first, %3 the last
  NoReportToPrint,       // Ctrl+P with no report window open
  ReportPrint,          // the report window's buttons
  ReportSaveJpeg,
  ReportSavePdf,
  ReportNotPrinted,  // %1 is the printer
  // Recordings: why a file did not load (after "FILE: "), a save or load that failed, the progress
  RecordingCannotRead,
  RecordingTooLarge,
  RecordingNotText,
  RecordingTruncated,
  RecordingTooFewFields,
  RecordingCancelled,
  RecordingNotSaved,  // before the file and the reason
  RecordingNotLoaded,
  RecordingSaving,
  RecordingLoading,
  RecordingStop,  // the progress dialog's button that stops a load
  // The session kept in case the program ends abnormally, and its offer at the next start
  UnsavedSessionFound,  // before the file's name
  OpenUnsavedSession,
  DiscardUnsavedSession,
  UnsavedSessionNotKept,  // before the reason
  UnsavedSessionDiscarded,
  // Rows that would be lost: the questions at exit and before Clear; %1 is the number of rows
  SaveRecordingQuestion,
  ClearQuestion,
  UnsavedRows,
  DontSave,
  UnsavedSessionKeptAtExit,  // %1 is the file
  // How a recording was read where it was not as this program writes it (log lines), and a refusal
  RecordingReadInCodePage,  // %1 is the code page
  RecordingNoLineEnd,
  RecordingNulPadding,
  RecordingTooManyColumns,  // %1 is the limit
  ChartWindow,              // the View group's toggle of the detached chart window, and its title
  ChartSettingsNotNumber,   // %1 file, %2 line, %3 the text there
  ChartSettingsTooShort,    // %1 file, %2 line
  ChartSettingsUnreadable,  // %1 file
  ChartSettingsNotSaved,    // %1 the file and the reason
  ChartWindowNotSaved,      // %1 the file and the reason
  AllChartLinesInUse,
  ChartXNotNumber,  // %1 column name, %2 rows left out, %3 the text, %4 its row
  LeftAxisMaximumHint,
  LeftAxisStepHint,
  LeftAxisMinimumHint,
  BottomAxisMinimumHint,
  BottomAxisStepHint,
  BottomAxisMaximumHint,
  ChartListHint,
  AxisMaximumBelowMinimum,  // a refused axis box; %1 is the bound in force
  AxisMinimumAboveMaximum,
  ChartFollow,      // the charts' toggle that keeps the newest point in view
  ChartFollowHint,
  // A unit that has fallen silent under an open port, and its return; %1 is seconds
  NoDataFor,
  DataAgainAfter,
  // A change of the unit's fault code in the log: %1 the code, %2 the profile's text for it
  FaultWithText,
  FaultCodeOnly,
  ProfileIncomplete,  // %1 is the profile's name
  // The port settings dialog
  PortSettingsTitle,
  PortSettingsPort,
  PortSettingsRate,
  PortSettingsCustomRate,
  PortSettingsDataBits,
  PortSettingsParity,
  PortSettingsStopBits,
  PortSettingsFlowControl,
  PortSettingsNoCustomRate,
  PortSettingsCustomRateHint,
  // What the ribbon's fixed commands do (their tooltips); %1 is a key
  HintPortSettings,
  HintOpenClosePort,
  HintProfiles,
  HintRx,
  HintTx,
  HintStopSearch,
  HintChart,
  HintSettings,
  HintTable,
  HintInformation,
  HintClear,
  HintRead,
  HintWrite,
  HintAdapterCheck,
  HintApplicationMenu,
  HintMoreCommands,  // the drop-down of a folded ribbon group
  PortParityNames,   // none, even, odd, mark, space, separated by '|'
  PortFlowNames,     // none, hardware, software, separated by '|'
  DialogOk,
  DialogCancel,
  HintChartWindow,
  // A profile formula that cannot be computed while frames arrive: %1 column name, %2 formula, %3 the error
  ColumnFormulaFailed,
  HandlerFormulaFailed,      // %1 formula, %2 the error
  SettingsCommandNotNumber,  // %1 the field's text (after the record and field)
  ProfileWrongVersion,       // %1 profile, %2 the unit's version, %3 the table's "Wrong version" text
  DeviceDisconnected,        // %1 the table's "No connection", %2 the port
  PortOpenState,             // the status bar: %1 port, %2 rate
  PortClosedState,           // %1 port
  Count
};

// The text in the language of translation-table column `language`.
std::string appText(int language, AppText text);
// The text with %1, %2, ... replaced by `values` in order (a translation may place them differently).
std::string appText(int language, AppText text, std::initializer_list<std::string> values);

}  // namespace varmex
