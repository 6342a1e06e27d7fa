// The report window: pages on gray, centred, the wheel, several windows at once, and what its buttons write.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app/WindowRig.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "link/FrameCodec.h"
#include "models/GridModel.h"
#include "window/ReportWindow.h"

using namespace varmex;

namespace {

Bytes statisticsImage() {
  Bytes image{0, 0, 170, 42};
  for (uint32_t word : {1u, 137u})
    for (int shift = 24; shift >= 0; shift -= 8) image.push_back(static_cast<uint8_t>(word >> shift));
  return image;
}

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
  QTemporaryDir dir_;
  FakePort* port_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  State& state() { return window_->core().state; }
  QList<ReportWindow*> reportWindows() const { return window_->findChildren<ReportWindow*>(); }

  // Asks for a report of the black box in `image` as a received frame's handler would, and lets the tick come.
  ReportWindow* report(const Bytes& image) {
    const auto before = reportWindows().size();
    state().device.MemoryImage = image;
    state().device.ReportRequested = true;
    loop_->advance(100);
    QApplication::processEvents();
    const auto windows = reportWindows();
    return windows.size() > before ? windows.back() : nullptr;
  }
  ReportWindow* profileReport() { return report({0, 0, 5, 0, 137}); }

 private slots:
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
    s.profile.reportLines = {{"Operation report", "", "", "05"}, {"Starts", "", "a4", "15"}};
    s.device.IdentityBytes = {2, 20, 1, 226, 64};
  }
  void cleanup() {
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
    QCOMPARE(w->display()->size(), QSize(1920, 1080));
    QCOMPARE(w->scrollBox()->geometry(), QRect(0, 40, 1000, 660));
    QScrollBar* bar = w->scrollBox()->horizontalScrollBar();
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
    QCOMPARE(w->display()->height(), 2 * 1080);
    const QImage shown = w->display()->grab().toImage();
    QCOMPARE(shown.pixelColor(700, 1020), QColor(0xAA, 0xAA, 0xAA));  // the gap
    QCOMPARE(shown.pixelColor(700, 1040), QColor(Qt::black));         // the fault page's top border
    QCOMPARE(shown.pixelColor(700, 1041), QColor(Qt::white));

    QScrollBar* bar = w->scrollBox()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QWidget* viewport = w->scrollBox()->viewport();
    auto wheel = [&](int delta) {
      const QPointF at(200, 200);
      QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &event);
    };
    wheel(-120);
    QCOMPARE(bar->value(), 12);
    wheel(-120);
    wheel(-120);
    QCOMPARE(bar->value(), 36);
    wheel(120);
    QCOMPARE(bar->value(), 24);
    wheel(-60);
    wheel(-60);
    QCOMPARE(bar->value(), 36);  // two half steps of a fine wheel make one
  }

  void eachRequestOpensItsOwnWindowAndFramesGoOnBeingInterpreted() {
    State& s = state();
    s.profile.columns.push_back({309, "T", "", "a1"});
    s.grids.StringGrid1.setColCount(2);
    s.profile.handlers.push_back({{15}, 1, "", -1});
    window_->core().view.liveTableReset();
    ReportWindow* first = profileReport();
    ReportWindow* second = profileReport();
    QVERIFY(first && second && first != second);
    QCOMPARE(reportWindows().size(), 2);
    const int rows = window_->liveTableModel()->rowCount();
    port_->receive(buildCommandFrame(0x02, 15, {21}));
    loop_->advance(10);
    QApplication::processEvents();
    QCOMPARE(window_->liveTableModel()->rowCount(), rows + 1);
    QCOMPARE(QString::fromStdString(s.grids.StringGrid1.cell(1, s.grids.StringGrid1.rowCount() - 1)), QString("21"));
    first->close();
    QApplication::processEvents();
    QCOMPARE(reportWindows().size(), 1);
  }

  void theSavedPictureCarriesWhatWasTypedIntoTheFields() {
    ReportWindow* w = profileReport();
    QVERIFY(w);
    w->show();
    QVERIFY(w->savePicturesAs(dir_.filePath("blank")));
    QTest::keyClicks(w->entryField(0), "Engineer WWW");
    QVERIFY(w->savePicturesAs(dir_.filePath("typed")));
    const QImage blank(dir_.filePath("blank.jpeg"));
    const QImage typed(dir_.filePath("typed.jpeg"));
    QCOMPARE(typed.size(), QSize(1995, 2820));
    // At three times the page: field i's text at (1200, 210 + 66 i).
    const QRect first(1200, 210, 300, 50), second(1200, 276, 300, 50);
    QVERIFY(darkPixels(typed, first) > darkPixels(blank, first) + 300);
    QCOMPARE(darkPixels(typed, second), darkPixels(blank, second));
    QVERIFY(state().shell.Memo2.back().find("Data has been saved: ") != std::string::npos);
  }

  void aPagedReportIsSavedPageByPageUnderTheChosenName() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    QVERIFY(w->savePicturesAs(dir_.filePath("air.data")));  // a leftover extension of the dialog
    QCOMPARE(QImage(dir_.filePath("air_1.jpeg")).size(), QSize(2291, 3240));
    QCOMPARE(QImage(dir_.filePath("air_2.jpeg")).size(), QSize(1994, 2820));
    QVERIFY(!QFile::exists(dir_.filePath("air.data_1.jpeg")));
    const std::string& log = state().shell.Memo2.back();
    QVERIFY2(log.find("air_1.jpeg \u2026 air_2.jpeg") != std::string::npos, log.c_str());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath("printed.pdf"));
    QVERIFY(w->printTo(printer));
    QVERIFY(w->savePdfAs(dir_.filePath("air.pdf")));
    for (const char* pdf : {"printed.pdf", "air.pdf"}) {
      QFile file(dir_.filePath(pdf));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll().count("/Type /Page\n"), 2);
    }
  }

  void aFileThatCannotBeWrittenIsNamedInAMessage() {
    ReportWindow* w = report(statisticsImage());
    QVERIFY(w);
    QVERIFY(!w->savePdfAs(dir_.filePath("no-such-folder/air.pdf")));
    auto* box = w->findChild<QMessageBox*>("ReportMessage");
    QVERIFY(box);
    QVERIFY2(box->text().contains("no-such-folder/air.pdf"), qPrintable(box->text()));
  }
};

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
