// The window's Save and Load: the dialogs, the files they write and read, failures that change nothing, the
// progress of long work, and the unsaved session offered after a crash.
#include <sys/resource.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "app/WindowRig.h"
#include "control/Recordings.h"
#include "core/FakePort.h"
#include "core/Log.h"
#include "core/UserFolders.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "link/FrameCodec.h"
#include "models/GridModel.h"
#include "window/BackgroundWork.h"
#include "window/RecordingFiles.h"
#include "window/SessionQuestions.h"
#include "window/UnsavedSessionNotice.h"

using namespace varmex;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A file-size limit makes every write beyond it fail, as a full disk does (and whoever runs the test).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace

class RecordingWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir profiles_;
  QTemporaryDir files_;
  QTemporaryDir sessions_;
  FakePort* port_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  Core& core() { return window_->core(); }
  State& state() { return core().state; }
  RecordingFiles* files() { return window_->recordings(); }
  QStringList memoLines() { return window_->infoPanel()->toPlainText().split('\n'); }
  QString file(const QString& name) { return files_.filePath(name); }

  void openWindow(bool keepSessions = false) {
    AppOptions options;
    options.profilesDir = profiles_.path().toStdString();
    options.language = 0;
    if (keepSessions) options.recoveryFolder = sessions_.path().toStdString();
    auto port = std::make_unique<FakePort>();
    port_ = port.get();
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1000, 800);
    rig_->start();
  }

  // The window goes without the program's normal end, as in a crash.
  void crash() {
    window_ = nullptr;
    rig_.reset();
  }

  // The profile "Watch" chosen on an open port: voltage and stage columns, a row per status frame.
  void watch() {
    QFile profile(profiles_.filePath("Watch.pfl"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.write(
        "\v492\t92\t31\t(a1*256+a2)/10\t\t\n"
        "\v480\t80\t\ta3,261,263\t\t\n"
        "\v815\t1\t\t\t");
    profile.close();
    port_->Open();
    auto* combo = window_->findChild<QComboBox*>("comboboxProfiles");
    window_->action("Action8")->trigger();  // the list is filled again: the new file shows
    emit combo->activated(combo->findText("Watch"));
    QCOMPARE(state().profile.columns.size(), size_t(2));
  }

  void status(int decivolts, int stage) {
    port_->receive(buildCommandFrame(
        0x02, 0x0F, {static_cast<uint8_t>(decivolts >> 8), static_cast<uint8_t>(decivolts), uint8_t(stage)}));
    loop_->processEvents();
  }

  void waitForFiles() { QTRY_VERIFY_WITH_TIMEOUT(!files()->busy(), 10000); }

  QMessageBox* messageBox() { return messageBoxNamed("MessageBox"); }
  QMessageBox* messageBoxNamed(const char* name) {
    for (QMessageBox* box : window_->findChildren<QMessageBox*>(name))
      if (box->isVisible()) return box;
    return nullptr;
  }

  // The dialog of that name on screen (one closed a moment ago may not be gone yet).
  template <typename Dialog = QFileDialog>
  Dialog* dialog(const char* name) {
    const auto shown = [&]() -> Dialog* {
      for (Dialog* d : window_->findChildren<Dialog*>(name))
        if (d->isVisible()) return d;
      return nullptr;
    };
    Dialog* d = nullptr;
    [&] { QTRY_VERIFY((d = shown()) != nullptr); }();
    return d;
  }

  QStringList tableRow(int row) {
    QStringList cells;
    const TextGrid& t = state().grids.StringGrid1;
    for (int c = 1; c < t.colCount(); ++c) cells << QString::fromStdString(t.cell(c, row));
    return cells;
  }

 private slots:
  void init() { openWindow(); }
  void cleanup() {
    crash();
    for (QTemporaryDir* d : {&profiles_, &files_, &sessions_})
      for (const QString& name : QDir(d->path()).entryList(QDir::Files)) QFile::remove(d->filePath(name));
  }

  // The proposed name holds the date and the time in the user's formats, and the extension whatever they are:
  // under a Russian locale the date holds dots, yet the file still ends with ".data" (the test runs once more
  // under LC_ALL=ru_RU.UTF-8).
  void theSaveDialogProposesTheProfileDateAndTimeAndSavesTheTable() {
    watch();
    status(125, 0);
    status(121, 1);
    const QString before = RecordingFiles::proposedName("Watch", QLocale::system(), QDateTime::currentDateTime());
    window_->action("Action1")->trigger();
    auto* save = dialog("SaveDialog");
    const QString after = RecordingFiles::proposedName("Watch", QLocale::system(), QDateTime::currentDateTime());
    QCOMPARE(QDir(save->directory()).absolutePath(),
             QDir(QString::fromStdString(writableFolder(UserFolder::Documents))).absolutePath());
    QCOMPARE(save->defaultSuffix(), QString("data"));
    QCOMPARE(save->nameFilters(), QStringList({"*.data", "CSV (*.csv)"}));
    const QString proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
    QVERIFY2(proposed == before + ".data" || proposed == after + ".data", qPrintable(proposed));

    save->setDirectory(files_.path());
    save->selectFile(proposed);
    static_cast<QDialog*>(save)->accept();  // the name as proposed, as the Save button does
    waitForFiles();
    const QString written = file(proposed);
    QCOMPARE(readAll(written), QByteArray::fromStdString(recordingOfLiveTable(core())));
    QVERIFY(readAll(written).startsWith(" Watch;0.0.0.0;Varmex Test 1.17.3.0;"));
    QVERIFY(readAll(written).endsWith(";" + tableRow(3).join('^').toUtf8() + "\r\n"));
    QCOMPARE(memoLines().last().section("  ", 1), "Data has been saved: " + QDir::toNativeSeparators(written));
  }

  void theProposedNameFollowsTheLocale() {
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5));
    QCOMPARE(RecordingFiles::proposedName("Ventra-2", QLocale(QLocale::Russian, QLocale::Russia), when),
             QString("Ventra-2_13.12.2026_14-05"));
    QCOMPARE(RecordingFiles::proposedName("Ventra-2", QLocale(QLocale::German, QLocale::Germany), when),
             QString("Ventra-2_13.12.26_14-05"));
    QCOMPARE(RecordingFiles::proposedName("Ventra-2", QLocale(QLocale::Japanese, QLocale::Japan), when),
             QString("Ventra-2_2026-12-13_14-05"));
  }

  // A name typed with a dot ("Watch_13.12.2026") gets ".data" all the same, so the Load dialog lists it.
  void aNameHoldingADotGetsTheExtension() {
    watch();
    status(125, 0);
    window_->action("Action1")->trigger();
    auto* save = dialog("SaveDialog");
    save->selectFile(file("Watch_13.12.2026"));
    static_cast<QDialog*>(save)->accept();
    waitForFiles();
    QCOMPARE(QDir(files_.path()).entryList(QDir::Files), QStringList{"Watch_13.12.2026.data"});
    QCOMPARE(readAll(file("Watch_13.12.2026.data")), QByteArray::fromStdString(recordingOfLiveTable(core())));
  }

  // A recording made elsewhere keeps its own name and head fields when it is saved again.
  void aLoadedRecordingIsSavedUnderItsOwnNameAndHead() {
    watch();
    status(125, 0);
    const QByteArray recording = " Calda-6;6.2.0.4;Varmex Test 1.17.3.0;T^U;20^13.5\r\n";
    writeAll(file("Calda-6_13.12.2026.data"), recording);
    files()->loadFrom(file("Calda-6_13.12.2026.data"));
    waitForFiles();
    window_->action("Action1")->trigger();
    auto* save = dialog("SaveDialog");
    QCOMPARE(QFileInfo(save->selectedFiles().value(0)).fileName(), QString("Calda-6_13.12.2026.data"));
    save->selectFile(file("copy"));
    static_cast<QDialog*>(save)->accept();
    waitForFiles();
    QCOMPARE(readAll(file("copy.data")), recording);
  }

  void theCsvFilterSavesCsv() {
    watch();
    status(125, 0);
    window_->action("Action1")->trigger();
    auto* save = dialog("SaveDialog");
    auto* types = save->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    types->setCurrentIndex(1);  // as the user picks it
    emit types->activated(1);
    emit types->textActivated(types->itemText(1));
    QCOMPARE(save->defaultSuffix(), QString("csv"));
    save->selectFile(file("table"));
    static_cast<QDialog*>(save)->accept();  // as the Save button does
    waitForFiles();
    QCOMPARE(readAll(file("table.csv")),
             QByteArray("Voltage,Stage\r\n12.5,") + QByteArray::fromStdString(translateIn(0, 261)) + "\r\n");
  }

  // A save that cannot be written names the file and the reason, and keeps the file of that name as it was.
  void aFailedSaveKeepsTheOldFileAndTheTable() {
    watch();
    status(125, 0);
    const QString target = file("kept.data");
    writeAll(target, "old");
    const int rows = state().grids.StringGrid1.rowCount();
    {
      const FileSizeLimit full(8);
      files()->saveTo(target, false);
      waitForFiles();
    }
    QCOMPARE(readAll(target), QByteArray("old"));
    QCOMPARE(QDir(files_.path()).entryList(QDir::Files), QStringList{"kept.data"});  // nothing left over
    QVERIFY(messageBox());
    const QString text = messageBox()->text();
    QVERIFY2(text.startsWith("The data has not been saved. ") && text.contains(target) && text.contains("too large"),
             qPrintable(text));
    QVERIFY(!memoLines().last().contains("Data has been saved"));
    QCOMPARE(state().grids.StringGrid1.rowCount(), rows);
  }

  void theLoadDialogLoadsARecordingForViewing() {
    watch();
    status(125, 0);
    const QString recording = file("P1.data");
    writeAll(recording, " P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20^13.5\r\n");
    window_->action("Action5")->trigger();
    auto* load = dialog("LoadDialog");
    QCOMPARE(load->nameFilters(), QStringList{"*.data"});
    QCOMPARE(QDir(load->directory()).absolutePath(), QDir(RecordingFiles::startFolder()).absolutePath());
    load->selectFile(recording);
    static_cast<QDialog*>(load)->accept();
    waitForFiles();

    GridModel* model = window_->liveTableModel();
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("T"));
    QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("U"));
    QCOMPARE(model->index(0, 2).data().toString(), QString("13.5"));
    QCOMPARE(window_->liveTableView()->columnWidth(1), 28);
    QCOMPARE(window_->liveTableView()->columnWidth(2), 28);
    QVERIFY(!port_->Connected());
    const QStringList log = memoLines().mid(memoLines().size() - 5);
    QCOMPARE(log[0], QString());
    QCOMPARE(log[1].section("  ", 1), "Data has been loaded: " + QDir::toNativeSeparators(recording));
    QCOMPARE(log[2].section("  ", 1), QString("Profile name:  P1"));
    QCOMPARE(log[4].section("  ", 1), QString("Firmware version: Varmex Test 1.17.3.0"));
  }

  // Whatever is wrong with a file, the table, the profile and the port stay as they were.
  void aFileThatIsNotARecordingChangesNothing() {
    watch();
    status(125, 0);
    status(121, 1);
    const struct {
      const char* name;
      QByteArray bytes;
      const char* reason;
    } cases[] = {
        {"picture.data", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "not text"},
        {"cut.data", " P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20", "cut short"},
        {"words.data", "just words\r\n", "fewer than three fields"},
        {"missing.data", QByteArray(), "cannot be read"},
    };
    for (const auto& c : cases) {
      const QString path = file(c.name);
      if (!c.bytes.isNull()) writeAll(path, c.bytes);
      const QStringList before = memoLines();
      files()->loadFrom(path);
      waitForFiles();
      QMessageBox* box = messageBox();
      QVERIFY(box);
      QVERIFY2(box->text().contains(path + ": ") && box->text().contains(c.reason), qPrintable(box->text()));
      delete box;
      QCOMPARE(memoLines(), before);
      QCOMPARE(state().grids.StringGrid1.rowCount(), 4);
      QCOMPARE(tableRow(3).value(0), QString("12.1"));
      QCOMPARE(state().profile.columns.size(), size_t(2));
      QVERIFY(!state().profile.handlers.empty());
      QVERIFY(port_->Connected());
    }
  }

  // Long work shows its progress and can be stopped, while the window goes on handling events.
  void longWorkShowsProgressAndCanBeStopped() {
    BackgroundWork* work = files()->work();
    work->setProgressDelay(0);
    auto progress = std::make_shared<std::atomic<int>>(250);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<bool>(false);
    QVERIFY(work->start(
        "Loading",
        [cancel] {
          while (!*cancel) std::this_thread::yield();
        },
        [done] { *done = true; }, progress.get(), cancel.get(), "Stop"));
    QVERIFY(!work->start(
        "Again", [] {}, [] {}));  // one at a time
    QTRY_VERIFY(work->progressDialog() && work->progressDialog()->isVisible());
    QTRY_COMPARE(work->progressDialog()->value(), 250);
    QCOMPARE(work->progressDialog()->labelText(), QString("Loading"));
    auto* stop = work->progressDialog()->findChild<QPushButton*>();
    QVERIFY(stop);
    QCOMPARE(stop->text(), QString("Stop"));
    stop->click();
    QTRY_VERIFY(*done);
    QVERIFY(!work->busy());
    QTRY_VERIFY(!work->progressDialog());
  }

  // A window that closes while work runs stops what can be stopped and waits for it, and nothing runs after.
  void closingTheWindowStopsTheWork() {
    BackgroundWork* work = files()->work();
    work->setProgressDelay(0);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<bool>(false);
    QVERIFY(work->start(
        "Loading",
        [cancel] {
          while (!*cancel) std::this_thread::yield();
        },
        [done] { *done = true; }, nullptr, cancel.get(), "Stop"));
    QTRY_VERIFY(work->progressDialog());
    crash();
    QVERIFY(*cancel);
    QVERIFY(!*done);
  }

  // The session is kept every 30 s; after a crash the next start says so and offers it; opened, it loads as a
  // recording and stays on disk until its rows are saved or discarded, even past a normal end.
  void anUnsavedSessionSurvivesACrash() {
    crash();
    openWindow(true);
    watch();
    status(125, 0);
    status(121, 1);
    loop_->advance(30000);
    rig_->runtime.program().sessions.waitForWrites();
    const QStringList kept = QDir(sessions_.path()).entryList({"*.data"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString session = sessions_.filePath(kept[0]);
    const QStringList lastRow = tableRow(3);
    crash();

    openWindow(true);
    QVERIFY(memoLines().last().endsWith("The last session did not end normally. Its data was kept: " +
                                        QDir::toNativeSeparators(session)));
    auto* notice = window_->unsavedSessionNotice();
    QVERIFY(notice->isVisible());
    auto* open = notice->findChild<QPushButton*>("OpenUnsavedSession");
    QCOMPARE(open->text(), QString("Open the unsaved session"));
    open->click();
    waitForFiles();
    QCOMPARE(tableRow(3), lastRow);
    QVERIFY(!notice->isVisible());
    QVERIFY(QFile::exists(session));
    QCOMPARE(state().grids.unsavedRows, 2);

    rig_->runtime.finish();  // a normal end: this run's file goes, the opened session stays
    QCOMPARE(QDir(sessions_.path()).entryList({"*.data"}, QDir::Files), QStringList{kept[0]});
  }

  // Closing with unsaved rows asks "Save the recording?": Cancel goes on; Don't save ends the program.
  void closingWithUnsavedRowsAsksFirst() {
    watch();
    status(125, 0);
    status(121, 1);
    window_->close();  // the title bar
    auto* question = dialog<QMessageBox>("SaveQuestion");
    QCOMPARE(question->text(), QString("Save the recording?"));
    QCOMPARE(question->informativeText(), QString("Unsaved rows: 2."));
    QCOMPARE(question->findChild<QPushButton*>("DontSaveButton")->text(), QString("Don't save"));
    QVERIFY(window_->isVisible());
    QVERIFY(!core().loop.quitting());
    question->findChild<QPushButton*>("CancelButton")->click();
    QVERIFY(window_->isVisible());

    window_->action("Action6")->trigger();  // Exit (Ctrl+Q)
    question = dialog<QMessageBox>("SaveQuestion");
    question->findChild<QPushButton*>("DontSaveButton")->click();
    QVERIFY(!window_->isVisible());
    QVERIFY(core().loop.quitting());
  }

  // Save at the question: the Save dialog; the window closes once the file is written, and stays when the
  // dialog is cancelled.
  void saveAtTheExitQuestionEndsOnceTheFileIsWritten() {
    watch();
    status(125, 0);
    for (const bool cancel : {true, false}) {
      window_->close();
      dialog<QMessageBox>("SaveQuestion")->findChild<QPushButton*>("SaveButton")->click();
      auto* save = dialog("SaveDialog");
      if (cancel) {
        save->reject();
        QVERIFY(window_->isVisible());
        QTRY_VERIFY(!messageBoxNamed("SaveQuestion"));
        continue;
      }
      save->selectFile(file("at exit"));
      static_cast<QDialog*>(save)->accept();
      waitForFiles();
    }
    QTRY_VERIFY(!window_->isVisible());
    QCOMPARE(readAll(file("at exit.data")), QByteArray::fromStdString(recordingOfLiveTable(core())));
  }

  // Saved rows are not asked about; an end by a signal asks nobody and keeps the rows for the next start.
  void noQuestionWithoutUnsavedRowsAndNoneOnASignal() {
    crash();
    openWindow(true);
    watch();
    status(125, 0);
    files()->saveTo(file("saved.data"), false);
    waitForFiles();
    window_->close();
    QVERIFY(!window_->isVisible());
    QVERIFY(!messageBoxNamed("SaveQuestion"));
    QCOMPARE(QString::fromStdString(rig_->runtime.finish(true)), QString());

    crash();
    openWindow(true);
    watch();
    status(118, 0);
    window_->closeWithoutAsking();
    QVERIFY(!window_->isVisible());
    const QString kept = QString::fromStdString(rig_->runtime.finish(true));
    QVERIFY(readAll(kept).endsWith(";11.8^" + QByteArray::fromStdString(translateIn(0, 261)) + "\r\n"));
  }

  // Clear asks first when rows would be lost, and says that the log goes too.
  void clearAsksBeforeUnsavedRowsGo() {
    watch();
    status(125, 0);
    const QStringList log = memoLines();
    window_->action("view_btnClear")->trigger();
    auto* question = dialog<QMessageBox>("ClearQuestion");
    QCOMPARE(question->text(), QString("Clear the table, the chart and the log?"));
    QCOMPARE(question->informativeText(), QString("Unsaved rows: 1."));
    question->findChild<QPushButton*>("CancelButton")->click();
    QCOMPARE(state().grids.StringGrid1.rowCount(), 3);
    QCOMPARE(memoLines(), log);

    window_->action("view_btnClear")->trigger();
    dialog<QMessageBox>("ClearQuestion")->findChild<QPushButton*>("ClearButton")->click();
    QCOMPARE(state().grids.StringGrid1.rowCount(), 2);
    QCOMPARE(window_->infoPanel()->toPlainText(), QString());
    QTRY_VERIFY(!messageBoxNamed("ClearQuestion"));
    addInfo(core(), "after");
    window_->action("view_btnClear")->trigger();  // nothing unsaved: cleared at once
    QVERIFY(!messageBoxNamed("ClearQuestion"));
    QCOMPARE(window_->infoPanel()->toPlainText(), QString());
  }

  void aDiscardedSessionIsDeleted() {
    crash();
    const QString session = sessions_.filePath("unsaved-session-20240101-000000-000.data");
    writeAll(session, " Watch;;Varmex Test 1.17.3.0;Voltage;;12.5\r\n");
    openWindow(true);
    auto* notice = window_->unsavedSessionNotice();
    QVERIFY(notice->isVisible());
    notice->findChild<QPushButton*>("DiscardUnsavedSession")->click();
    QVERIFY(!QFile::exists(session));
    QVERIFY(!notice->isVisible());
    QVERIFY(memoLines().last().endsWith("Unsaved session deleted: " + session));
  }
};

QTEST_MAIN(RecordingWindowTest)
#include "RecordingWindowTest.moc"
