#include "window/RecordingFiles.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <memory>

#include "control/Recordings.h"
#include "control/RunHandler.h"
#include "core/AtomicFile.h"
#include "core/FilePaths.h"
#include "core/UserFolders.h"
#include "i18n/AppTexts.h"
#include "recording/RecordingReader.h"
#include "window/BackgroundWork.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

// A load's worker and the GUI thread share this; the GUI thread reads it once the worker has ended.
struct LoadJob {
  Recording recording;
  RecordingProblem problem = RecordingProblem::None;
  std::string systemReason;
  ReadProgress progress;
};

std::string nativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

}  // namespace

RecordingFiles::RecordingFiles(Core& core, QWidget* window)
    : QObject(window), core_(core), window_(window), work_(new BackgroundWork(window)) {}

bool RecordingFiles::busy() const { return work_->busy(); }

QString RecordingFiles::startFolder() { return QString::fromStdString(writableFolder(UserFolder::Documents)); }

QString RecordingFiles::proposedName() const {
  // Short date formats such as 5/31/24 hold characters that cannot stand in a file name.
  const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  return QString::fromStdString(safeFileName(core_.state.selection.ProfileName + "_" + date.toStdString()));
}

void RecordingFiles::file_btnSaveClick() {
  if (busy()) return;
  auto* dialog = new QFileDialog(window_, QString(), startFolder());
  dialog->setObjectName("SaveDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setNameFilters({kDataFilter, kCsvFilter});
  dialog->setDefaultSuffix("data");
  dialog->selectFile(proposedName());
  connect(dialog, &QFileDialog::filterSelected, dialog,
          [dialog](const QString& filter) { dialog->setDefaultSuffix(filter == kCsvFilter ? "csv" : "data"); });
  connect(dialog, &QFileDialog::fileSelected, this, [this, dialog](const QString& path) {
    saveTo(path, dialog->selectedNameFilter() == kCsvFilter || path.endsWith(".csv", Qt::CaseInsensitive));
  });
  dialog->open();
}

void RecordingFiles::file_btnLoadClick() {
  if (busy()) return;
  auto* dialog = new QFileDialog(window_, QString(), startFolder(), kDataFilter);
  dialog->setObjectName("LoadDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
    if (QFileInfo::exists(path)) loadFrom(path);
  });
  dialog->open();
}

void RecordingFiles::saveTo(const QString& path, bool csv) {
  // The text is made here, from the table as it stands; only the disk work goes to the worker.
  auto bytes = std::make_shared<std::string>(csv ? csvOfLiveTable(core_) : recordingOfLiveTable(core_));
  auto error = std::make_shared<std::string>();
  auto saved = std::make_shared<bool>(false);
  const std::string file = nativePath(path);
  const QString label = qstr(appText(core_.state.shell.LangIndex, AppText::RecordingSaving));
  work_->start(
      label, [file, bytes, error, saved] { *saved = writeFileAtomically(file, *bytes, *error); },
      [this, file, error, saved] {
        runHandler(core_, [&] {
          if (*saved)
            recordingSaved(core_, file);
          else
            recordingSaveFailed(core_, *error);
        });
        emit finished();
      });
}

void RecordingFiles::loadFrom(const QString& path, std::function<void()> loaded) {
  auto job = std::make_shared<LoadJob>();
  const std::string file = nativePath(path);
  const int language = core_.state.shell.LangIndex;
  work_->start(
      qstr(appText(language, AppText::RecordingLoading)),
      [job, file] { job->problem = readRecordingFile(file, job->recording, job->systemReason, &job->progress); },
      [this, job, file, loaded = std::move(loaded)] {
        runHandler(core_, [&] {
          if (job->problem == RecordingProblem::Cancelled) return;  // the user stopped it: nothing changed
          if (job->problem != RecordingProblem::None) {
            const int lang = core_.state.shell.LangIndex;
            recordingLoadFailed(core_, file + ": " + recordingProblemText(lang, job->problem, job->systemReason));
            return;
          }
          if (loadRecording(core_, std::move(job->recording), file) && loaded) loaded();
        });
        emit finished();
      },
      &job->progress.permille, &job->progress.cancel, qstr(appText(language, AppText::RecordingStop)));
}

}  // namespace varmex
