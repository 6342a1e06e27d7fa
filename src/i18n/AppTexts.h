#pragma once
#include <string>

namespace varmex {

// The program's own texts: what it shows beyond the translation table, in English, Russian, German and
// Japanese. The translation table's other columns (Hungarian, Romanian, Finnish) show the English text.
enum class AppText {
  MemoryTab,         // the settings panel's tab with the memory grid
  SimulatedHeater,   // the demo's banner, before the personality's name
  SaveNotAvailable,  // until recordings can be saved
  LoadNotAvailable,
  FaultRecordNoAnswer,  // a report's fault-record request went unanswered; %1 is the record's number
  EntryNoAnswer,        // a black-box entry read went unanswered; %1 is its address
  ReportPrint,          // the report window's buttons
  ReportSaveJpeg,
  ReportSavePdf,
  ReportNotPrinted,  // %1 is the printer
  Count
};

// The text in the language of translation-table column `language`.
std::string appText(int language, AppText text);

}  // namespace varmex
