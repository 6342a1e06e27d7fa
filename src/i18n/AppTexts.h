#pragma once
#include <string>

namespace varmex {

// The program's own texts: what it shows beyond the translation table, in English, Russian, German and
// Japanese. The translation table's other columns (Hungarian, Romanian, Finnish) show the English text.
enum class AppText {
  MemoryTab,        // the settings panel's tab with the memory grid
  SimulatedHeater,  // the demo's banner, before the personality's name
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
  Count
};

// The text in the language of translation-table column `language`.
std::string appText(int language, AppText text);

}  // namespace varmex
