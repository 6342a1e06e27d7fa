// The report renderer offscreen: pixels where the layout puts them, the pictures' sizes and quality, the
// printout's pages and the entry fields' texts on paper and in the pictures.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "render/ReportOutput.h"
#include "render/ReportPainter.h"
#include "reports/ReportDraft.h"

using namespace varmex;

namespace {

// A one-page report with entry fields: a title and a table row of two boxes.
std::shared_ptr<ReportDocument> entryFieldReport() {
  ReportDraft draft;
  CanvasPen pen = draft.first();
  pen.text(page::HX, 102, 14, true, "Operation report");
  pen.box(648, 300, 956, 317);
  pen.box(956, 300, 1114, 317);
  return draft.finish("Report", true);
}

// A paged report with `faultPages` fault pages.
std::shared_ptr<ReportDocument> pagedReport(int faultPages) {
  ReportDraft draft;
  for (int p = 0; p < faultPages; ++p) {
    draft.addFaultPage();
    draft.faultPage().text(20, 80, 12, true, "Faults, page " + std::to_string(p + 1));
  }
  return draft.finish("Report", false);
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 96; }
bool light(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 200; }

int darkPixels(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += dark(image, x, y);
  return n;
}

// The first quantization table of a JPEG (its first eight values in stored order).
QList<int> firstQuantizationValues(const QByteArray& jpeg) {
  const int at = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
  QList<int> values;
  if (at < 0) return values;
  for (int i = 0; i < 8; ++i) values << static_cast<uchar>(jpeg[at + 5 + i]);
  return values;
}

int pdfPages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                          pdf.count("/Type /Page>"));
}

}  // namespace

class ReportRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void theFontIsTahomaWhenItsFacesAreThere() {
    const bool wineFaces = QFile::exists("/usr/share/wine/fonts/tahoma.ttf");
    QCOMPARE(reportFontFamily(), wineFaces ? QString("Tahoma") : QString("DejaVu Sans"));
  }

  void pixelsLieWhereTheLayoutPutsThem() {
    const auto report = entryFieldReport();
    const DisplayPage& shown = report->display.front();
    QImage page(shown.source.width, shown.source.height, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter p(&page);
    paintCanvas(p, report->canvases[0], shown.source, QRectF(0, 0, page.width(), page.height()));
    p.end();
    // The page's border: its left and right columns; its lower edge lies below the page.
    QVERIFY(dark(page, 0, 500));
    QVERIFY(dark(page, 664, 500));
    QVERIFY(light(page, 1, 500));
    QVERIFY(light(page, 663, 500));
    QVERIFY(dark(page, 300, 0));
    QVERIFY(light(page, 300, 939));
    // A table box from (648, 300) to (956, 317) of the canvas: border on its own outer pixels.
    const int left = 648 - 628, top = 300 - 60;
    QVERIFY(dark(page, left, top + 8));
    QVERIFY(dark(page, left + 100, top));
    QVERIFY(dark(page, left + 100, top + 16));
    QVERIFY(light(page, left + 100, top + 8));
    QVERIFY(light(page, left + 100, top + 17));
    // Its neighbour's border lies right beside its own: a double line.
    QVERIFY(dark(page, 955 - 628, top + 8));
    QVERIFY(dark(page, 956 - 628, top + 8));
    QVERIFY(light(page, 957 - 628, top + 8));
    // The logo at (30, 20) of the page (its dark plate), and ink where the title is.
    QVERIFY(dark(page, 30 + 10, 20 + 90));
    QVERIFY(darkPixels(page, QRect(806 - 628, 102 - 60, 150, 20)) > 100);
  }

  void picturesHaveThePagesSizesAndQuality90() {
    QTemporaryDir dir;
    const auto paged = pagedReport(3);
    const std::vector<std::string> names = {
        dir.filePath("r_1.jpeg").toStdString(), dir.filePath("r_2.jpeg").toStdString(),
        dir.filePath("r_3.jpeg").toStdString(), dir.filePath("r_4.jpeg").toStdString()};
    std::string error;
    QVERIFY2(saveReportPictures(*paged, names, {}, error), error.c_str());
    const QSize sizes[] = {{2291, 3240}, {1994, 2820}, {2291, 3240}, {2291, 3240}};
    for (size_t i = 0; i < names.size(); ++i) {
      const QImage picture(QString::fromStdString(names[i]));
      QCOMPARE(picture.size(), sizes[i]);
    }
    QFile file(QString::fromStdString(names[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The standard luminance table scaled for quality 90: 16, 11, 12, 14, ... become 3, 2, 2, 3, ...
    QCOMPARE(firstQuantizationValues(file.readAll()), (QList<int>{3, 2, 2, 3, 2, 2, 3, 3}));

    const auto single = entryFieldReport();
    QCOMPARE(pagePicture(*single, 0, {}).size(), QSize(1995, 2820));
  }

  void aPictureThatCannotBeWrittenIsNamedAndTheOthersStay() {
    QTemporaryDir dir;
    const auto paged = pagedReport(1);
    const std::string first = dir.filePath("r_1.jpeg").toStdString();
    const std::string second = dir.filePath("missing/r_2.jpeg").toStdString();
    std::string error;
    QVERIFY(!saveReportPictures(*paged, {first, second}, {}, error));
    QVERIFY2(QString::fromStdString(error).contains("r_2.jpeg"), error.c_str());
    QVERIFY(QFile::exists(QString::fromStdString(first)));
  }

  void entryTextsGoIntoThePicture() {
    const auto report = entryFieldReport();
    const QImage blank = pagePicture(*report, 0, {});
    const QImage typed = pagePicture(*report, 0, {"WWWWWWWW", "", "", "MMMMMMMM"});
    // At three times the page: x 1200, y 210 + 66 i, in 36 points.
    const QRect first(1200, 210, 300, 50), second(1200, 276, 300, 50), fourth(1200, 408, 300, 50);
    QCOMPARE(darkPixels(blank, first), 0);
    QVERIFY(darkPixels(typed, first) > 500);
    QCOMPARE(darkPixels(typed, second), 0);
    QVERIFY(darkPixels(typed, fourth) > 500);
    QCOMPARE(darkPixels(typed, QRect(1100, 210, 95, 250)), 0);  // nothing left of x 1200
  }

  void aPagedReportWithoutFaultsPrintsTwoPages() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(printReport(printer, *pagedReport(1), {}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(file.readAll()), 2);
  }

  void thePrintoutAndThePdfCarryTheEntryTexts() {
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    const auto report = entryFieldReport();
    const EntryTexts texts = {"Engineer Ivanov", "", "Customer Petrov"};
    QVERIFY(printReport(printer, *report, texts));
    const QString saved = dir.filePath("saved.pdf");
    std::string error;
    QVERIFY2(saveReportPdf(*report, saved.toStdString(), texts, error), error.c_str());
    for (const QString& pdf : {printed, saved}) {
      QProcess text;
      text.start("pdftotext", {"-layout", pdf, "-"});
      QVERIFY2(text.waitForFinished(20000), "pdftotext (poppler-utils) is needed");
      const QString words = QString::fromUtf8(text.readAllStandardOutput());
      QVERIFY2(words.contains("Engineer Ivanov"), qPrintable(words));
      QVERIFY(words.contains("Customer Petrov"));
      QVERIFY(words.indexOf("Engineer") < words.indexOf("Customer"));
    }
  }

  void boldTitlesAndHeadingsStayTextInThePdfAndKeepTheirWeight() {
    // Before, a bold face with thin strokes (Wine's Tahoma) was drawn as outlines: no text to find.
    QTemporaryDir dir;
    const QString path = dir.filePath("bold.pdf");
    std::string error;
    ReportDraft draft;
    draft.first().text(page::HX, 102, 14, true, "Operation report");
    draft.addFaultPage();
    draft.faultPage().text(20, 80, 12, true, "Faults, page 1");
    QVERIFY(saveReportPdf(*draft.finish("Report", false), path.toStdString(), {}, error));
    QProcess text;
    text.start("pdftotext", {path, "-"});
    QVERIFY2(text.waitForFinished(20000), "pdftotext (poppler-utils) is needed");
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains("Operation report"), qPrintable(words));
    QVERIFY2(words.contains("Faults, page 1"), qPrintable(words));
    QCOMPARE(words.count("Operation report"), 1);
    // The weight: bold carries clearly more ink than regular.
    auto ink = [](bool bold) {
      QImage image(400, 60, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter p(&image);
      drawCellText(p, QPointF(5, 5), "Operation report", reportFont(14, bold));
      p.end();
      return darkPixels(image, image.rect());
    };
    QVERIFY2(ink(true) > ink(false) * 5 / 4, qPrintable(QString("%1 %2").arg(ink(true)).arg(ink(false))));
  }

  void thePdfHasEveryPageOnA4() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    std::string error;
    QVERIFY(saveReportPdf(*pagedReport(3), path.toStdString(), {}, error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QCOMPARE(pdfPages(pdf), 4);
    QVERIFY(pdf.contains("/MediaBox [0 0 595.000000 842.000000]"));  // A4 in points
  }
};

QTEST_MAIN(ReportRenderTest)
#include "ReportRenderTest.moc"
