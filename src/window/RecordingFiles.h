#pragma once
#include <QObject>
#include <QString>
#include <functional>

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

  // Save: the dialog (window-modal, named "SaveDialog"), then the work. CSV when its filter is chosen or the
  // name ends with ".csv".
  void file_btnSaveClick();
  // Load: the dialog ("LoadDialog"), then the work. A file that does not exist is ignored.
  void file_btnLoadClick();

  // The work, once the file is chosen.
  void saveTo(const QString& path, bool csv);
  // Reads and parses the whole file first; only then does the program's state change. `loaded` runs after a
  // successful load.
  void loadFrom(const QString& path, std::function<void()> loaded = {});
  bool busy() const;
  BackgroundWork* work() const { return work_; }

  // Where the dialogs start: the executable's folder when it can be written, otherwise the user's documents.
  static QString startFolder();
  // The name the Save dialog proposes: the profile name, "_" and today's date in the user's short format.
  QString proposedName() const;

 signals:
  // A save or load has ended, whichever way.
  void finished();

 private:
  Core& core_;
  QWidget* window_;
  BackgroundWork* work_;
};

}  // namespace varmex
