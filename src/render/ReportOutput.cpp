/*
 * Turns a report's output pages into pictures, JPEG files, printed pages or one PDF, all painted
 * through paintCanvas and drawCellText. pagePicture paints one page at its picture size, and
 * saveReportPictures encodes each such picture and writes it atomically. printReport paints every
 * page onto a paged device, and saveReportPdf runs it against an in-memory PDF writer, writing the
 * file only when painting succeeded. Each loop asks the optional progress callback before each
 * page and stops when it returns false.
 */
#include "render/ReportOutput.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "core/AtomicFile.h"
#include "render/ReportPainter.h"

namespace varmex {

namespace {

// Dots per inch of the PDF writer; this sets the viewport size printReport stretches each page
// over, e.g. about 9921 pixels across A4's 8.27 inches.
constexpr int kPdfResolution = 1200;

int nearestInt(double v) { return static_cast<int>(std::nearbyint(v)); }

// Texts shorter than the field list are allowed: missing ones read as empty and are skipped.
std::string textOf(const EntryTexts& texts, size_t i) { return i < texts.size() ? texts[i] : std::string(); }

// The entry fields' texts on a page painted `scale` times its pixel size, in `font`.
void paintEntryTexts(QPainter& p, const ReportDocument& report, const EntryTexts& texts, double scale,
                     const QFont& font) {
  for (size_t i = 0; i < report.entryFields.size(); ++i) {
    const QString text = QString::fromStdString(textOf(texts, i));
    if (text.isEmpty()) continue;
    const EntryField& f = report.entryFields[i];
    // Field positions are scaled, then rounded to whole pixels, e.g. scale 3 and textX 40.4 give x
    // 121.
    drawCellText(p, QPointF(nearestInt(scale * f.textX), nearestInt(scale * f.textY)), text, font);
  }
}

// An empty callback means go on.
bool told(const PageProgress& progress, int page, int pages) { return !progress || progress(page, pages); }

}  // namespace

QImage pagePicture(const ReportDocument& report, size_t page, const EntryTexts& texts) {
  // at() throws std::out_of_range for a page or canvas index outside the document.
  const OutputPage& out = report.pages.at(page);
  QImage picture(out.pictureWidth, out.pictureHeight, QImage::Format_RGB32);
  // A new Format_RGB32 image is not initialised, so the white fill is the page's background.
  picture.fill(Qt::white);
  QPainter p(&picture);
  paintCanvas(p, report.canvases.at(static_cast<size_t>(out.canvas)), out.source,
              QRectF(0, 0, out.pictureWidth, out.pictureHeight));
  if (!report.entryFields.empty()) {
    // In picture pixels: three times the page, the font three times the fields' size.
    const double scale = report.pictureScale;
    // The size is scaled in points before conversion, e.g. scale 3 and size 10 give 30 points,
    // (30*96+36)/72 = 40 pixels.
    paintEntryTexts(p, report, texts, scale, reportFont(nearestInt(scale * report.entryFontSize), false));
  }
  return picture;
}

QByteArray jpegBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kJpegQuality);
  // An empty array is the failure signal the caller reports.
  if (!writer.write(picture)) return {};
  return bytes;
}

bool saveReportPictures(const ReportDocument& report, const std::vector<std::string>& names, const EntryTexts& texts,
                        std::string& error, const PageProgress& progress) {
  // Extra names or extra pages are ignored.
  const int pages = static_cast<int>(std::min(names.size(), report.pages.size()));
  for (int i = 0; i < pages; ++i) {
    // On a stop `error` is left unchanged and files already written stay.
    if (!told(progress, i, pages)) return false;
    const QByteArray jpeg = jpegBytes(pagePicture(report, static_cast<size_t>(i), texts));
    if (jpeg.isEmpty()) {
      error = "Cannot write " + names[static_cast<size_t>(i)] + ": the JPEG encoder is missing";
      return false;
    }
    if (!writeFileAtomically(names[static_cast<size_t>(i)], jpeg.toStdString(), error)) return false;
  }
  return true;
}

bool printReport(QPagedPaintDevice& device, const ReportDocument& report, const EntryTexts& texts,
                 const PageProgress& progress) {
  QPainter p;
  if (!p.begin(&device)) return false;
  // The painter's origin is the printable area's corner; each page fills that area whatever its proportions.
  const QRect area = p.viewport();
  const int pages = static_cast<int>(report.pages.size());
  for (int i = 0; i < pages; ++i) {
    if (!told(progress, i, pages)) {
      p.end();
      return false;
    }
    // The first page is opened by begin(), so newPage() only goes between pages.
    if (i > 0) device.newPage();
    const OutputPage& out = report.pages[static_cast<size_t>(i)];
    paintCanvas(p, report.canvases.at(static_cast<size_t>(out.canvas)), out.source, QRectF(area));
    if (!report.entryFields.empty()) {
      // At printer resolution: the texts at the page's places scaled by the page width, in 14 points.
      QFont font = reportFont(report.printedEntryFontSize, false);
      font.setPointSize(report.printedEntryFontSize);
      // Field places are in source pixels; the factor maps them to device pixels, e.g. area width
      // 9921 over source width 800 is about 12.4.
      paintEntryTexts(p, report, texts, static_cast<double>(area.width()) / out.source.width, font);
    }
  }
  return p.end();
}

bool saveReportPdf(const ReportDocument& report, const std::string& path, const EntryTexts& texts, std::string& error,
                   const PageProgress& progress) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    // Zero margins make the painter's viewport the whole A4 page.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setCreator("VarmexTest");
    pdf.setTitle(QString::fromStdString(report.title));
    if (!printReport(pdf, report, texts, progress)) {
      // A message already set in `error` is kept.
      if (error.empty()) error = "Cannot write " + path + ": the PDF could not be drawn";
      return false;
    }
  }
  return writeFileAtomically(path, bytes.toStdString(), error);
}

}  // namespace varmex
