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
#include "core/UserFolders.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "link/FrameCodec.h"
#include "models/GridModel.h"
#include "window/BackgroundWork.h"
#include "window/RecordingFiles.h"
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

  QMessageBox* messageBox() { return window_->findChild<QMessageBox*>("MessageBox"); }

  template <typename Dialog = QFileDialog>
  Dialog* dialog(const char* name) {
    Dialog* d = nullptr;
    [&] { QTRY_VERIFY((d = window_->findChild<Dialog*>(name)) != nullptr); }();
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

  void theSaveDialogProposesTheProfileAndTheDateAndSavesTheTable() {
    watch();
    status(125, 0);
    status(121, 1);
    window_->action("Action1")->trigger();
    auto* save = dialog("SaveDialog");
    QCOMPARE(QDir(save->directory()).absolutePath(),
             QDir(QString::fromStdString(writableFolder(UserFolder::Documents))).absolutePath());
    QCOMPARE(save->defaultSuffix(), QString("data"));
    QCOMPARE(save->nameFilters(), QStringList({"*.data", "CSV (*.csv)"}));
    QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    date.replace('/', '-');
    QCOMPARE(QFileInfo(save->selectedFiles().value(0)).fileName(), "Watch_" + date + ".data");

    save->selectFile(file("session"));
    static_cast<QDialog*>(save)->accept();  // as the Save button does
    waitForFiles();
    const QString written = file("session.data");
    QCOMPARE(readAll(written), QByteArray::fromStdString(recordingOfLiveTable(core())));
    QVERIFY(readAll(written).startsWith(" Watch;0.0.0.0;Varmex Test 1.17.3.0;"));
    QVERIFY(readAll(written).endsWith(";12.1^" + QByteArray::fromStdString(translateIn(0, 263)) + "\r\n"));
    QCOMPARE(memoLines().last().section("  ", 1), "Data has been saved: " + QDir::toNativeSeparators(written));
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
        {"cut.data", " P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20^1", "cut short"},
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
  // recording and stays on disk until the program ends normally.
  void anUnsavedSessionSurvivesACrash() {
    crash();
    openWindow(true);
    watch();
    status(125, 0);
    status(121, 1);
    loop_->advance(30000);
    const QStringList kept = QDir(sessions_.path()).entryList(QDir::Files);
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

    rig_->runtime.finish();  // the normal end
    QCOMPARE(QDir(sessions_.path()).entryList(QDir::Files), QStringList());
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
