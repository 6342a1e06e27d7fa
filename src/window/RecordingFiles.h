#pragma once
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>

#include "control/Recordings.h"
#include "core/Core.h"

namespace varmex {

class BackgroundWork;

// The window's recording files: the Save and Load dialogs, and the file work on a worker thread (with
// progress when it takes longer than half a second) while the window stays responsive.
class RecordingFiles : public QObject {
  Q_OBJECT
 public:
  RecordingFiles(Core& core, QWidget* window);

  // The filters of the dialogs.
  static inline const QString kDataFilter = QStringLiteral("*.data");
  static inline const QString kCsvFilter = QStringLiteral("CSV (*.csv)");

  // What became of a save: `saved` is false when the user cancelled the dialog or the file could not be written.
  using SaveDone = std::function<void(bool saved)>;

  // Save: the dialog (window-modal, named "SaveDialog"), then the work. CSV when its filter is chosen or the
  // name ends with ".csv"; ".data" (or ".csv") is added to a name that does not end with it.
  void file_btnSaveClick(SaveDone done = {});
  // Load: the dialog ("LoadDialog"), then the work. A file that does not exist is ignored.
  void file_btnLoadClick();

  // The work, once the file is chosen.
  void saveTo(const QString& path, bool csv, SaveDone done = {});
  // Reads and parses the whole file first; only then does the program's state change. `loaded` runs after a
  // successful load. Bytes that are not UTF-8 are read in the code page the text points to, or the user's.
  void loadFrom(const QString& path, std::function<void()> loaded = {}, RecordingOrigin origin = RecordingOrigin::File);
  bool busy() const;
  BackgroundWork* work() const { return work_; }

  // Where the dialogs start: the executable's folder when it can be written, otherwise the user's documents.
  static QString startFolder();
  // The name the Save dialog proposes, without its extension: a loaded recording's own; for live rows the
  // profile name, "_", the date and "_", the time (hours and minutes) in the user's short formats.
  QString proposedName() const;
  static QString proposedName(const std::string& profile, const QLocale& locale, const QDateTime& when);

 signals:
  // A save or load has ended, whichever way.
  void finished();

 private:
  Core& core_;
  QWidget* window_;
  BackgroundWork* work_;
};

}  // namespace varmex
