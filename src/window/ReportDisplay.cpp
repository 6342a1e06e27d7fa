/*
 * A widget that paints a report's display pages at a zoom and lays a line edit over each of the
 * report's entry fields. Construction makes the fields and one empty image slot per display page,
 * then applies zoom 1. setZoom throws away the cached page images, resizes the widget to the
 * scaled display size, moves and resizes the fields, and asks for a repaint. paintEvent fills the
 * background, draws a border, and asks page(i) for each page that meets the exposed area. page(i)
 * paints the page's canvas into an image at the page's on-screen size the first time it is needed.
 */
#include "window/ReportDisplay.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "render/ReportPainter.h"

namespace varmex {

namespace {
const QColor kDisplayColour(0xAA, 0xAA, 0xAA);

// Rounds to the nearest pixel, halves away from zero: 101 at zoom 1.25 is 126.25, so 126, and 2 at
// zoom 1.25 is 2.5, so 3.
int scaled(int v, double zoom) { return static_cast<int>(std::lround(v * zoom)); }
}  // namespace

ReportDisplay::ReportDisplay(const ReportDocument& report, QWidget* parent)
    : QWidget(parent), report_(report), pages_(report.display.size()) {
  setObjectName("DisplayImage");
  for (size_t i = 0; i < report_.entryFields.size(); ++i) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString("EntryField%1").arg(i + 1));
    fields_.push_back(field);
  }
  // Called after the fields exist, so placeFields has every field to position, and the widget gets
  // its fixed size here.
  setZoom(1);
}

void ReportDisplay::setZoom(double zoom) {
  zoom_ = zoom;
  // Without this, page() would keep handing back images painted at the previous size.
  for (QImage& page : pages_) page = QImage();  // painted again at the new size
  setFixedSize(scaled(report_.displayWidth, zoom_), scaled(report_.displayHeight, zoom_));
  placeFields();
  update();
}

void ReportDisplay::placeFields() {
  const QFont font = reportFont(report_.entryFontSize, false);
  QFont zoomed = font;
  // Kept at 1 or more, so a small font at a small zoom still has a valid size: 12 pixels at zoom
  // 0.25 gives 3.
  zoomed.setPixelSize(std::max(1, scaled(font.pixelSize(), zoom_)));
  for (size_t i = 0; i < fields_.size(); ++i) {
    const PixelRect& box = report_.entryFields[i].box;
    QLineEdit* field = fields_[i];
    field->setFont(zoomed);
    // Never shorter than the line edit's size hint, so typed text is not clipped when the zoom is
    // small.
    const int height = std::max(scaled(box.height, zoom_), field->sizeHint().height());
    field->setGeometry(scaled(box.left, zoom_), scaled(box.top, zoom_), scaled(box.width, zoom_), height);
  }
}

// Page i's place in widget pixels; its size comes from the source rectangle, so at zoom 1 the
// image matches the canvas area one to one.
QRect ReportDisplay::pageRect(size_t i) const {
  const DisplayPage& d = report_.display[i];
  return QRect(scaled(d.left, zoom_), scaled(d.top, zoom_), scaled(d.source.width, zoom_),
               scaled(d.source.height, zoom_));
}

std::vector<int> ReportDisplay::pageTops() const {
  std::vector<int> tops;
  for (size_t i = 0; i < report_.display.size(); ++i) tops.push_back(pageRect(i).top());
  return tops;
}

void ReportDisplay::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), kDisplayColour);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  for (size_t i = 0; i < report_.display.size(); ++i) {
    const QRect target = pageRect(i);
    // Only pages that meet the exposed rectangle are drawn, so pages far off screen are never
    // painted into images.
    if (target.intersects(event->rect())) p.drawImage(target.topLeft(), page(i));
  }
}

const QImage& ReportDisplay::page(size_t i) {
  if (pages_[i].isNull()) {
    const DisplayPage& d = report_.display[i];
    const QRect target = pageRect(i);
    pages_[i] = QImage(target.size(), QImage::Format_RGB32);
    pages_[i].fill(Qt::white);
    QPainter p(&pages_[i]);
    // at() throws std::out_of_range if the page's canvas index is past the end; a negative index
    // cast to size_t lands there too. The source area is scaled to fill the whole image.
    paintCanvas(p, report_.canvases.at(static_cast<size_t>(d.canvas)), d.source,
                QRectF(0, 0, target.width(), target.height()));
  }
  return pages_[i];
}

}  // namespace varmex
