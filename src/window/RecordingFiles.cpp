/*
 * Runs the Save and Load dialogs for recordings and passes the disk work to a BackgroundWork
 * worker, while the GUI thread builds the bytes to write or applies the parsed result. The worker
 * and the completion callback share their results through shared_ptr objects captured by both
 * lambdas. The completion callback applies the outcome to Core inside runHandler and then emits
 * finished. Both dialogs open without blocking and delete themselves on close, and busy() turns
 * away a new request while a job is running.
 */
#include "window/RecordingFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <memory>

#include "control/RunHandler.h"
#include "core/AtomicFile.h"
#include "core/TextCodec.h"
#include "core/UserFolders.h"
#include "i18n/AppTexts.h"
#include "recording/RecordingNames.h"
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
  // The addresses of progress.permille and progress.cancel are handed to the work, which uses them
  // for the progress display and the Stop button.
  ReadProgress progress;
};

std::string nativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

bool isCsv(const QFileDialog& dialog, const QString& path) {
  // For example, "run.csv" counts as CSV even while the data filter is selected.
  return dialog.selectedNameFilter() == RecordingFiles::kCsvFilter || path.endsWith(".csv", Qt::CaseInsensitive);
}

QString withExtension(const QString& path, bool csv) {
  return QString::fromStdString(withRecordingExtension(path.toStdString(), csv));
}

// The dialog adds its default extension only to a name without a dot, and "Ventra-2_13.12.2026" has one: the
// name gets its extension before the dialog accepts it, so the dialog's question about replacing a file asks
// about the file that will be written.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList files = selectedFiles();
    // A selected folder passes through unchanged, so the dialog opens it instead of treating it as
    // a file name.
    if (files.size() == 1 && !QFileInfo(files[0]).isDir()) {
      const QString named = withExtension(files[0], isCsv(*this, files[0]));
      if (named != files[0]) selectFile(named);
    }
    QFileDialog::accept();
  }
};

}  // namespace

RecordingFiles::RecordingFiles(Core& core, QWidget* window)
    : QObject(window), core_(core), window_(window), work_(new BackgroundWork(window)) {}

bool RecordingFiles::busy() const { return work_->busy(); }

QString RecordingFiles::startFolder() { return QString::fromStdString(writableFolder(UserFolder::Documents)); }

QString RecordingFiles::proposedName(const std::string& profile, const QLocale& locale, const QDateTime& when) {
  const std::string date = locale.toString(when.date(), QLocale::ShortFormat).toStdString();
  const std::string time = locale.toString(when.time(), QLocale::ShortFormat).toStdString();
  return QString::fromStdString(recordingFileStem(profile, date, time));
}

QString RecordingFiles::proposedName() const {
  if (const LoadedRecording* loaded = shownRecording(core_.state); loaded && !loaded->name.empty())
    return QString::fromStdString(loaded->name);
  return proposedName(core_.state.selection.ProfileName, QLocale::system(), QDateTime::currentDateTime());
}

void RecordingFiles::file_btnSaveClick(SaveDone done) {
  if (busy()) {
    // The caller still hears false, so anything waiting on the save's outcome is not left hanging.
    if (done) done(false);
    return;
  }
  auto* dialog = new SaveDialog(window_, QString(), startFolder());
  dialog->setObjectName("SaveDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setNameFilters({kDataFilter, kCsvFilter});
  // The default suffix follows the filter through the filterSelected handler below.
  dialog->setDefaultSuffix("data");
  dialog->selectFile(proposedName() + ".data");
  connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
    const bool csv = filter == kCsvFilter;
    dialog->setDefaultSuffix(csv ? "csv" : "data");
  });
  connect(dialog, &QFileDialog::fileSelected, this, [this, dialog, done](const QString& path) {
    const bool csv = isCsv(*dialog, path);
    saveTo(withExtension(path, csv), csv, done);
  });
  // Acceptance reports its result through saveTo; only a cancelled dialog reports false from here.
  if (done) connect(dialog, &QDialog::rejected, this, [done] { done(false); });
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

void RecordingFiles::saveTo(const QString& path, bool csv, SaveDone done) {
  // The text is made here, from the table as it stands; only the disk work goes to the worker.
  auto bytes = std::make_shared<std::string>(csv ? csvOfLiveTable(core_) : recordingOfLiveTable(core_));
  auto error = std::make_shared<std::string>();
  auto saved = std::make_shared<bool>(false);
  const std::string file = nativePath(path);
  // The mark is taken together with the bytes, so recordingSaved is told which state of the table
  // the file holds, even if rows arrive while the worker writes.
  const TableMark mark = tableMark(core_.state);
  const QString label = qstr(appText(core_.state.shell.LangIndex, AppText::RecordingSaving));
  const bool started = work_->start(
      label, [file, bytes, error, saved] { *saved = writeFileAtomically(file, *bytes, *error); },
      [this, file, error, saved, mark, done] {
        runHandler(core_, [&] {
          if (*saved)
            recordingSaved(core_, file, mark);
          else
            recordingSaveFailed(core_, *error);
        });
        emit finished();
        if (done) done(*saved);
      });
  // When the work does not start, the caller still gets false.
  if (!started && done) done(false);
}

void RecordingFiles::loadFrom(const QString& path, std::function<void()> loaded, RecordingOrigin origin) {
  auto job = std::make_shared<LoadJob>();
  const std::string file = nativePath(path);
  const int language = core_.state.shell.LangIndex;
  // The user's code page is worked out on the GUI thread, before the work starts, and passed to
  // the worker by value.
  const LegacyCodePage usersCodePage = legacyCodePageOfLocale(QLocale::system().name().toStdString());
  work_->start(
      qstr(appText(language, AppText::RecordingLoading)),
      [job, file, usersCodePage] {
        job->problem = readRecordingFile(file, job->recording, job->systemReason, &job->progress, usersCodePage);
      },
      [this, job, file, path, origin, loaded = std::move(loaded)] {
        runHandler(core_, [&] {
          if (job->problem == RecordingProblem::Cancelled) return;  // the user stopped it: nothing changed
          if (job->problem != RecordingProblem::None) {
            const int lang = core_.state.shell.LangIndex;
            recordingLoadFailed(core_, file + ": " + recordingProblemText(lang, job->problem, job->systemReason));
            return;
          }
          // A file keeps its own name; an unsaved session's name says only when it ran, so it gets the name a
          // live session would have had.
          const QFileInfo info(path);
          // For example, an unsaved session whose profile field reads " Ventra-2 " is named from
          // "Ventra-2" and the file's modification time, the same way a live session would be.
          const QString name =
              origin == RecordingOrigin::File
                  ? info.completeBaseName()
                  : proposedName(QString::fromStdString(job->recording.profileField).trimmed().toStdString(),
                                 QLocale::system(), info.lastModified());
          // loaded runs only when loadRecording reports success.
          if (loadRecording(core_, std::move(job->recording), file, name.toStdString(), origin) && loaded) loaded();
        });
        emit finished();
      },
      &job->progress.permille, &job->progress.cancel, qstr(appText(language, AppText::RecordingStop)));
}

}  // namespace varmex
