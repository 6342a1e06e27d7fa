// The report window: pages on gray, centred, the wheel, several windows at once, and what its buttons write.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "app/WindowRig.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "link/FrameCodec.h"
#include "models/GridModel.h"
#include "render/ReportPainter.h"
#include "window/ReportWindow.h"

using namespace varmex;

namespace {

// Builds a twelve-byte image: four fixed leading bytes, then the words 1 and 137 as four bytes
// each, most significant first (137 gives 0, 0, 0, 137). The reports built from it in the tests
// below have two pages and no entry fields.
Bytes statisticsImage() {
  Bytes image{0, 0, 170, 42};
  for (uint32_t word : {1u, 137u})
    for (int shift = 24; shift >= 0; shift -= 8) image.push_back(static_cast<uint8_t>(word >> shift));
  return image;
}

// Counts the pixels inside r, both edges included, whose gray level is below 96 of 255. The save
// test uses it to tell typed text from an empty field.
int darkPixels(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 96;
  return n;
}

}  // namespace

class ReportWindowTest : public QObject {
  Q_OBJECT

 private:
  // A member of the test object, so it is made once and files written by one test are still there
  // in the later ones.
  QTemporaryDir dir_;
  // Not owned: init moves the port and the loop into rig_, and these pointers stay valid until
  // cleanup resets it.
  FakePort* port_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  State& state() { return window_->core().state; }
  QList<ReportWindow*> reportWindows() const { return window_->findChildren<ReportWindow*>(); }

  // Asks for a report of the black box in `image` as a received frame's handler would, and lets the tick come.
  ReportWindow* report(const Bytes& image) {
    // Counts the windows first, so one left open by an earlier request is not taken for the new
    // one.
    const auto before = reportWindows().size();
    state().device.MemoryImage = image;
    state().device.ReportRequested = true;
    loop_->advance(100);
    QApplication::processEvents();
    const auto windows = reportWindows();
    // Null when no new window appeared within the 100 ms of virtual time.
    return windows.size() > before ? windows.back() : nullptr;
  }
  // A five-byte image. Its report shows the profile's reportLines and the four entry fields,
  // unlike the two-page image.
  ReportWindow* profileReport() { return report({0, 0, 5, 0, 137}); }
  // Counts written frames longer than five bytes whose byte at index 4 is 43. The Esc test treats
  // these as the fault-record requests.
  int recordRequests() const {
    return static_cast<int>(std::count_if(port_->writes.begin(), port_->writes.end(),
                                          [](const Bytes& f) { return f.size() > 5 && f[4] == 43; }));
  }

 private slots:
  // Runs before every test: a new rig on a fake port and a virtual loop, English, and profiles
  // read from the temporary folder.
  void init() {
    QVERIFY(dir_.isValid());
    AppOptions options;
    options.profilesDir = dir_.path().toStdString();
    options.language = 0;
    auto port = std::make_unique<FakePort>();
    port_ = port.get();
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    rig_->start();
    port_->Open();
    State& s = state();
    // Written straight into the state after start. Every report below carries these two lines and
    // this identity, which the titles and file names show as code 532, series 123456.
    s.profile.reportLines = {{"Operation report", "", "", "05"}, {"Starts", "", "a4", "15"}};
    s.device.IdentityBytes = {2, 20, 1, 226, 64};
  }
  void cleanup() {
    // Cleared first because window_ points into rig_, which the reset destroys.
    window_ = nullptr;
    rig_.reset();
  }

  void theReportShowsItsPagesOnGrayInTheMiddle() {
    ReportWindow* w = profileReport();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Report \u2014 code 532, series 123456"));
    w->showNormal();
    w->resize(1000, 700);
    QApplication::processEvents();
    // The display keeps its 1920 x 1080 size in a 1000 x 700 window, so the scroll box has to
    // scroll.
    QCOMPARE(w->display()->size(), QSize(1920, 1080));
    // The scroll box sits under a 40-pixel tool strip and fills the rest of the height: 700 - 40 =
    // 660.
    QCOMPARE(w->scrollBox()->geometry(), QRect(0, 40, 1000, 660));
    QScrollBar* bar = w->scrollBox()->horizontalScrollBar();
    // Centred horizontally: (1920 - 1000 + 20) / 2 = 470.
    QCOMPARE(bar->value(), (1920 - 1000 + 20) / 2);
    const QImage shown = w->display()->grab().toImage();
    QCOMPARE(shown.pixelColor(10, 10), QColor(0xAA, 0xAA, 0xAA));
    QCOMPARE(shown.pixelColor(0, 10), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(628, 500), QColor(Qt::black));  // the page's left border
    QCOMPARE(shown.pixelColor(629, 500), QColor(Qt::white));
    QCOMPARE(shown.pixelColor(627, 500), QColor(0xAA, 0xAA, 0xAA));
    QCOMPARE(shown.pixelColor(700, 1010), QColor(0xAA, 0xAA, 0xAA));  // below the page
    for (int i = 0; i < 4; ++i) {
      QLineEdit* field = w->entryField(i);
      QVERIFY(field);
      QCOMPARE(field->parentWidget(), w->display());
      // The fields stack 24 pixels apart at x 1011: y = 129, 153, 177 and 201.
      QCOMPARE(field->pos(), QPoint(1011, 129 + 24 * i));
      QCOMPARE(field->width(), 240);
      QVERIFY(field->text().isEmpty());
    }
    for (const char* button : {"ButtonReportPrint", "ButtonReportSave", "ButtonReportPdf"})
      QVERIFY(w->findChild<QToolButton*>(button));
    QCOMPARE(w->findChild<QToolButton*>("ButtonReportSave")->geometry(), QRect(56, 2, 36, 36));
  }

  void aPagedReportStacksItsPagesFortyPixelsApartAndTheWheelMovesTwelve() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    QVERIFY(!w->entryField(0));
    w->showNormal();
    w->resize(1000, 700);
    QApplication::processEvents();
    // Two pages give a display twice the page height: 2160.
    QCOMPARE(w->display()->height(), 2 * 1080);
    const QImage shown = w->display()->grab().toImage();
    QCOMPARE(shown.pixelColor(700, 1020), QColor(0xAA, 0xAA, 0xAA));  // the gap
    QCOMPARE(shown.pixelColor(700, 1040), QColor(Qt::black));         // the fault page's top border
    QCOMPARE(shown.pixelColor(700, 1041), QColor(Qt::white));

    QScrollBar* bar = w->scrollBox()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QWidget* viewport = w->scrollBox()->viewport();
    // Sends a synthetic wheel event at (200, 200) in the viewport. A delta of -120 is one notch
    // down.
    auto wheel = [&](int delta) {
      const QPointF at(200, 200);
      QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &event);
    };
    wheel(-120);
    // One notch moves 12 pixels.
    QCOMPARE(bar->value(), 12);
    wheel(-120);
    wheel(-120);
    QCOMPARE(bar->value(), 36);
    wheel(120);
    // A notch up takes back 12 pixels: 36 - 12 = 24.
    QCOMPARE(bar->value(), 24);
    wheel(-60);
    wheel(-60);
    QCOMPARE(bar->value(), 36);  // two half steps of a fine wheel make one
  }

  void eachRequestOpensItsOwnWindowAndFramesGoOnBeingInterpreted() {
    State& s = state();
    // Adds a column id 309 computed as a1, widens the grid to two columns and adds a handler for
    // command 15. liveTableReset then rebuilds the table from these.
    s.profile.columns.push_back({309, "T", "", "a1"});
    s.grids.StringGrid1.setColCount(2);
    s.profile.handlers.push_back({{15}, 1, "", -1});
    window_->core().view.liveTableReset();
    ReportWindow* first = profileReport();
    ReportWindow* second = profileReport();
    QVERIFY(first && second && first != second);
    QCOMPARE(reportWindows().size(), 2);
    const int rows = window_->liveTableModel()->rowCount();
    // Command 15 with the single data byte 21 arrives while both reports are open. The new last
    // row's column 1 must read 21, so the open windows do not hold up frame handling.
    port_->receive(buildCommandFrame(0x02, 15, {21}));
    loop_->advance(10);
    QApplication::processEvents();
    QCOMPARE(window_->liveTableModel()->rowCount(), rows + 1);
    QCOMPARE(QString::fromStdString(s.grids.StringGrid1.cell(1, s.grids.StringGrid1.rowCount() - 1)), QString("21"));
    // After the events run, the count drops to 1, so a closed report stops being a child of the
    // main window.
    first->close();
    QApplication::processEvents();
    QCOMPARE(reportWindows().size(), 1);
  }

  void theSavedPictureCarriesWhatWasTypedIntoTheFields() {
    ReportWindow* w = profileReport();
    QVERIFY(w);
    w->show();
    // The bare name gets ".jpeg" appended, which gives blank.jpeg as the reference picture before
    // anything is typed.
    QVERIFY(w->savePicturesAs(dir_.filePath("blank")));
    QTest::keyClicks(w->entryField(0), "Engineer WWW");
    QVERIFY(w->savePicturesAs(dir_.filePath("typed")));
    const QImage blank(dir_.filePath("blank.jpeg"));
    const QImage typed(dir_.filePath("typed.jpeg"));
    // 1995 x 2820 is the page at three times: 665 x 3 by 940 x 3.
    QCOMPARE(typed.size(), QSize(1995, 2820));
    // At three times the page: field i's text at (1200, 210 + 66 i).
    const QRect first(1200, 210, 300, 50), second(1200, 276, 300, 50);
    // Typing must add more than 300 dark pixels where field 0 prints. Field 1 was left empty, so
    // its area must count the same as the blank picture's.
    QVERIFY(darkPixels(typed, first) > darkPixels(blank, first) + 300);
    QCOMPARE(darkPixels(typed, second), darkPixels(blank, second));
    QVERIFY(state().shell.Memo2.back().find("Data has been saved: ") != std::string::npos);
  }

  void aPagedReportIsSavedPageByPageUnderTheChosenName() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    QVERIFY(w->savePicturesAs(dir_.filePath("air.data")));  // a leftover extension of the dialog
    // Each page is saved at its own size: the two pages give different picture sizes. The ".data"
    // part of the chosen name is dropped, not kept before the page number.
    QCOMPARE(QImage(dir_.filePath("air_1.jpeg")).size(), QSize(2291, 3240));
    QCOMPARE(QImage(dir_.filePath("air_2.jpeg")).size(), QSize(1994, 2820));
    QVERIFY(!QFile::exists(dir_.filePath("air.data_1.jpeg")));
    const std::string& log = state().shell.Memo2.back();
    // The log names the first and the last file with an ellipsis between them.
    QVERIFY2(log.find("air_1.jpeg \u2026 air_2.jpeg") != std::string::npos, log.c_str());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath("printed.pdf"));
    QVERIFY(w->printTo(printer));
    QVERIFY(w->savePdfAs(dir_.filePath("air.pdf")));
    for (const char* pdf : {"printed.pdf", "air.pdf"}) {
      QFile file(dir_.filePath(pdf));
      QVERIFY(file.open(QIODevice::ReadOnly));
      // The trailing newline keeps "/Type /Pages", the page tree entry, out of the count, so 2
      // means two pages.
      QCOMPARE(file.readAll().count("/Type /Page\n"), 2);
    }
  }

  void aFileThatCannotBeWrittenIsNamedInAMessage() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    QVERIFY(!w->savePdfAs(dir_.filePath("no-such-folder/air.pdf")));
    // Looked up after savePdfAs has returned, so the message box must still be a child of the
    // window by then.
    auto* box = w->findChild<QMessageBox*>("ReportMessage");
    QVERIFY(box);
    QVERIFY2(box->text().contains("no-such-folder/air.pdf"), qPrintable(box->text()));
  }

  void pagesGoByPageUpAndPageDownAndTheCounterFollows() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    w->showNormal();
    w->resize(1000, 700);
    QApplication::processEvents();
    auto* counter = w->findChild<QLabel*>("ReportPageCounter");
    QVERIFY(counter);
    QCOMPARE(counter->text(), QString("Page 1 of 2"));
    QScrollBar* bar = w->scrollBox()->verticalScrollBar();
    QTest::keyClick(w, Qt::Key_PageDown);
    // PageDown puts the second page's top border, at 1040, 20 pixels below the top of the view.
    QCOMPARE(bar->value(), 1040 - 20);  // the fault page's top, with a little gray above it
    QCOMPARE(counter->text(), QString("Page 2 of 2"));
    QTest::keyClick(w, Qt::Key_PageDown);
    // On the last page PageDown changes nothing.
    QCOMPARE(counter->text(), QString("Page 2 of 2"));
    QTest::keyClick(w, Qt::Key_PageUp);
    QCOMPARE(bar->value(), 40);
    QCOMPARE(counter->text(), QString("Page 1 of 2"));
  }

  void ctrlAndTheWheelZoomAboutThePointerTheWheelAloneStillMovesTwelvePixels() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    w->showNormal();
    w->resize(1000, 700);
    QApplication::processEvents();
    QWidget* viewport = w->scrollBox()->viewport();
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
      const QPointF at(300, 200);
      QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &event);
    };
    QScrollBar* h = w->scrollBox()->horizontalScrollBar();
    QScrollBar* v = w->scrollBox()->verticalScrollBar();
    // The page point under the pointer in unzoomed units: (scroll position + pointer offset) /
    // zoom.
    const QPointF under((h->value() + 300) / w->zoom(), (v->value() + 200) / w->zoom());
    wheel(120, Qt::ControlModifier);
    QCOMPARE(w->zoom(), 1.25);
    // 1920 x 1.25 = 2400.
    QCOMPARE(w->display()->width(), 2400);
    const QPointF after((h->value() + 300) / w->zoom(), (v->value() + 200) / w->zoom());
    QVERIFY2((after - under).manhattanLength() < 2, "the point under the pointer stays under it");
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    // Each Ctrl notch multiplies or divides by 1.25: 1.25 → 1.0 → 0.8.
    QCOMPARE(w->zoom(), 0.8);
    const int before = v->value();
    wheel(-120, Qt::NoModifier);
    // Even at 0.8, a wheel notch without Ctrl still scrolls 12 screen pixels.
    QCOMPARE(v->value(), before + 12);
    // Fit to width: the page and 20 pixels of gray on each side fill the view.
    w->findChild<QToolButton*>("ButtonFitWidth")->click();
    // The 665-pixel page plus 20 pixels of gray on each side, scaled by the fitted zoom, matches
    // the viewport width.
    QCOMPARE(qRound((665 + 40) * w->zoom()), w->scrollBox()->viewport()->width());
    // The view starts 20 pixels left of the page's border at 628, scaled: (628 - 20) x zoom.
    QCOMPARE(h->value(), qRound((628 - 20) * w->zoom()));
  }

  void escStopsTheReadingAndThenClosesTheReport() {
    // Nothing answers the fault-record requests: the reading would go on for 11 requests.
    State& s = state();
    ReportWindow* reading = nullptr;
    int requestsAtStop = -1;
    // Runs at 700 ms of virtual time while the reading is under way. It finds the window that is
    // still reading, notes how many record requests have gone out, and presses Esc in that window.
    loop_->schedule(700, [&] {
      for (ReportWindow* w : reportWindows())
        if (w->reading()) reading = w;
      // When no window is reading, this returns quietly, and the check after the advance fails
      // instead.
      if (!reading) return;
      QVERIFY(reading->isVisible());
      QVERIFY(reading->findChild<QToolButton*>("ButtonReportStop")->isVisible());
      QVERIFY2(reading->progressText().contains("fault record 1"), qPrintable(reading->progressText()));
      requestsAtStop = recordRequests();
      reading->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(reading));
      QTest::keyClick(reading, Qt::Key_Escape);
    });
    s.device.MemoryImage = statisticsImage();
    s.device.ReportRequested = true;
    loop_->advance(100);
    QApplication::processEvents();
    QVERIFY2(reading, "a window opens when the reading begins");
    // No request follows the Esc, and no second window opens for the stopped reading.
    QCOMPARE(recordRequests(), requestsAtStop);
    QCOMPARE(reportWindows().size(), 1);
    QVERIFY(!reading->reading());
    // The stopped reading still leaves a two-page report in the window.
    QCOMPARE(reading->report().pages.size(), size_t(2));
    QVERIFY(s.shell.Memo2.back().find("The black-box reading was stopped") != std::string::npos);
    QPointer<ReportWindow> shown = reading;
    QTest::keyClick(reading, Qt::Key_Escape);
    // The QPointer goes null if the window was deleted, so both a deleted window and a hidden one
    // count as closed.
    QVERIFY(!shown || !shown->isVisible());
  }

  void theEntryFieldsShowPlaceholdersThatAreNotPrinted() {
    ReportWindow* w = profileReport();
    QVERIFY(w);
    const QStringList expected{"Service", "Customer", "Vehicle", "Notes"};
    for (int i = 0; i < 4; ++i) QCOMPARE(w->entryField(i)->placeholderText(), expected[i]);
    // Placeholders are not text: all four entries read back empty.
    QCOMPARE(w->entryTexts(), (EntryTexts{"", "", "", ""}));
  }

  void filesAreOfferedUnderTheUnitsCodeSerialAndTheDate() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(QString::fromStdString(w->report().fileStem), "532-123456-" + today);
    // The same date as varmex-tool report prints, whatever the system's format.
    const auto& ops = w->report().canvases[0].ops;
    // The report's first canvas prints the ISO date followed by four spaces, so the date does not
    // follow the system's format.
    QVERIFY(std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
      return QString::fromStdString(op.text).startsWith(today + "    ");
    }));
    QString offered;
    // Queued before the click: the zero timer fires inside the save dialog's own event loop, reads
    // the offered name and rejects the dialog, so click() returns.
    QTimer::singleShot(0, [&] {
      if (auto* dialog = w->findChild<QFileDialog*>()) {
        offered = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
        dialog->reject();
      }
    });
    w->findChild<QToolButton*>("ButtonReportSave")->click();
    QCOMPARE(offered, "532-123456-" + today);
    // With identity bytes of zeros, no code or serial goes into the name, which falls back to
    // "report-" and the date.
    state().device.IdentityBytes = {0, 0, 0, 0, 0};
    ReportWindow* unknown = report(statisticsImage());
    QVERIFY(unknown);
    QCOMPARE(QString::fromStdString(unknown->report().fileStem), "report-" + today);
  }

  void aJpegSuffixInAnyCaseIsTakenOffAndReplacingIsAskedOnce() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    // ".jpg" is dropped before the page number, so the files are x_1.jpeg and x_2.jpeg, not
    // x.jpg_1.jpeg.
    QVERIFY(w->savePicturesAs(dir_.filePath("x.jpg")));
    QVERIFY(QFile::exists(dir_.filePath("x_1.jpeg")) && QFile::exists(dir_.filePath("x_2.jpeg")));
    QVERIFY(!QFile::exists(dir_.filePath("x.jpg_1.jpeg")));
    QVERIFY(w->savePicturesAs(dir_.filePath("Y.JPEG")));
    QVERIFY(QFile::exists(dir_.filePath("Y_1.jpeg")));
    // Both pages are there now: one question for both, and No writes nothing.
    for (const auto& [answer, written] : {std::pair{QMessageBox::No, false}, std::pair{QMessageBox::Yes, true}}) {
      // Shrunk to one byte, so a size above 1 afterwards shows the file was written again.
      QFile::resize(dir_.filePath("x_1.jpeg"), 1);
      int questions = 0;
      QString asked;
      // The init-capture copies the structured binding, which a plain capture cannot name before
      // C++20.
      QTimer::singleShot(0, [&, answer = answer] {
        for (auto* box : w->findChildren<QMessageBox*>("ReplaceFiles")) {
          ++questions;
          asked = box->text();
          box->button(answer)->click();
        }
      });
      // Both x_1.jpeg and x_2.jpeg exist, so exactly one question names both files. No returns
      // false and leaves the files as they are; Yes returns true and writes them.
      QCOMPARE(w->savePicturesAs(dir_.filePath("x.jpeg")), written);
      QCOMPARE(questions, 1);
      QVERIFY2(asked.contains("x_1.jpeg") && asked.contains("x_2.jpeg"), qPrintable(asked));
      QCOMPARE(QFileInfo(dir_.filePath("x_1.jpeg")).size() > 1, written);
    }
  }

  void ctrlPWithNoReportOpenSaysSoInTheStatusBar() {
    QVERIFY(reportWindows().isEmpty());
    window_->findChild<QAction*>("PrintReport")->trigger();
    // With no report window open, the print action only leaves a message in the status bar.
    QCOMPARE(window_->statusBar()->currentMessage(), QString("No report is open to print."));
  }

  void aLongerRussianHeadingIsBrokenBeforeTheEntryFields() {
    // Before, the second heading line ran on under the fields' texts, on screen and on paper.
    State& s = state();
    // 1 selects Russian.
    s.shell.LangIndex = 1;
    s.profile.reportLines = {{"Отчёт о работе отопителя", "", "", "05"},
                             {"Количество запусков за весь срок службы", "", "a4", "15"},
                             {"общее время работы отопителя", "1", "a4*3600", "15"},
                             {"Неисправности", "", "", "005"}};
    ReportWindow* w = profileReport();
    QVERIFY(w);
    const int fieldsLeft = w->entryField(0)->x();
    for (const DrawOp& op : w->report().canvases[0].ops) {
      // Skips text that does not reach the band of the fields, y 129 to 225. A line at y1 = 113
      // ends at 129 (16 pixels tall) and is skipped.
      if (op.kind != DrawOp::Kind::Text || op.y1 + 16 <= 129 || op.y1 >= 129 + 4 * 24) continue;
      const int right = op.x1 + reportTextWidth(QString::fromStdString(op.text), op.size, op.bold);
      // Every line in that band must end left of the fields at x 1011.
      QVERIFY2(right < fieldsLeft, qPrintable(QString("%1 ends at %2").arg(QString::fromStdString(op.text)).arg(right)));
    }
    w->entryField(0)->insert("Сервис Север");
    w->entryField(1)->insert("ООО Тепло");
    w->entryField(2)->insert("КамАЗ 5490");
    w->showNormal();
    w->resize(1280, 800);
    QApplication::processEvents();
    // Pictures are saved only when VARMEX_SCREENSHOTS names a folder. Without it, the layout
    // checks above still run.
    const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
    if (!folder.isEmpty()) {
      QVERIFY(w->grab().save(QDir(folder).filePath("report-window-memory-ru.png")));
      QVERIFY(w->savePicturesAs(QDir(folder).filePath("report-memory-ru.jpeg")));
    }
  }
};

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
