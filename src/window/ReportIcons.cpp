/*
 * Draws the report window's button icons in code. Each public function hands a drawing lambda to
 * drawn(), which runs it on a transparent, antialiased 64×64 pixmap and wraps the result in a
 * QIcon. All coordinates below are in that 64-pixel square. pen() gives round caps and joins.
 * sheet() draws a page with a folded corner, used by the fit-width, picture and PDF icons.
 * magnifier() serves both zoom icons, with the plus bar drawn only for zoom in.
 */
#include "window/ReportIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace varmex {

namespace {

const QColor kInk(0x37, 0x47, 0x4f);
const QColor kPaper(0xfa, 0xfa, 0xfa);

QIcon drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw(p);
  // Ends the painter before the pixmap is copied into the icon, so every stroke is in the copy;
  // the painter would otherwise end only when it goes out of scope after the return value is
  // built.
  p.end();
  return QIcon(pixmap);
}

// Width 3 unless given; round caps keep short strokes, such as the magnifier's bars, from looking
// square-ended.
QPen pen(const QColor& c, double w = 3) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet with a folded corner.
void sheet(QPainter& p, const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  // The top edge stops 10 pixels short of the right edge and cuts diagonally down 10 pixels, which
  // makes the folded corner.
  path.lineTo(r.right() - 10, r.top());
  path.lineTo(r.right(), r.top() + 10);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(pen(kInk, 2.5));
  p.setBrush(kPaper);
  p.drawPath(path);
}

// A magnifier with a plus or a minus.
QIcon magnifier(bool plus) {
  return drawn([plus](QPainter& p) {
    p.setPen(pen(kInk, 5));
    // The handle is drawn before the lens, so the lens's filled circle covers any part of the
    // handle inside its rim.
    p.drawLine(QPointF(40, 40), QPointF(56, 56));
    p.setPen(pen(kInk, 3.5));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(27, 27), 18, 18);
    p.setPen(pen(kInk, 4));
    // The minus bar spans 18 to 36 across the lens centre at 27; the plus adds the same span
    // vertically.
    p.drawLine(QPointF(18, 27), QPointF(36, 27));
    if (plus) p.drawLine(QPointF(27, 18), QPointF(27, 36));
  });
}

}  // namespace

QIcon zoomInGlyph() { return magnifier(true); }
QIcon zoomOutGlyph() { return magnifier(false); }

QIcon fitWidthGlyph() {
  return drawn([](QPainter& p) {
    sheet(p, QRectF(16, 6, 32, 52));
    p.setPen(pen(QColor(0x15, 0x65, 0xc0), 4));
    p.drawLine(QPointF(4, 32), QPointF(60, 32));
    for (double x : {4.0, 60.0}) {
      // The arrowheads point outward: at x=4 the barbs go to x=12, and at x=60 they go back to
      // x=52.
      const double in = x < 32 ? 8 : -8;
      p.drawLine(QPointF(x, 32), QPointF(x + in, 24));
      p.drawLine(QPointF(x, 32), QPointF(x + in, 40));
    }
  });
}

QIcon stopGlyph() {
  return drawn([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawRoundedRect(QRectF(10, 10, 44, 44), 8, 8);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(22, 22, 20, 20));
  });
}

QIcon printGlyph() {
  return drawn([](QPainter& p) {
    p.setPen(pen(kInk, 2.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(18, 6, 28, 18));  // paper going in
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRoundedRect(QRectF(6, 22, 52, 24), 5, 5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(16, 38, 32, 20));  // the printed page
    p.setPen(pen(kInk, 2));
    // Two strokes at y 45 and 51 stand for printed lines on the page, inside its 38 to 58 span.
    for (int y : {45, 51}) p.drawLine(QPointF(21, y), QPointF(43, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QPointF(50, 29), 3, 3);
  });
}

QIcon pictureGlyph() {
  return drawn([](QPainter& p) {
    sheet(p, QRectF(8, 4, 40, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x42, 0xa5, 0xf5));
    p.drawRect(QRectF(14, 22, 28, 20));
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    QPainterPath hills;
    hills.moveTo(14, 42);
    hills.lineTo(24, 30);
    hills.lineTo(31, 37);
    hills.lineTo(36, 32);
    hills.lineTo(42, 42);
    hills.closeSubpath();
    p.drawPath(hills);
    p.setBrush(QColor(0xff, 0xca, 0x28));
    p.drawEllipse(QPointF(36, 27), 3, 3);
    // The arrow down into the disk.
    p.setPen(pen(QColor(0x15, 0x65, 0xc0), 4));
    // A vertical shaft from y 34 to 58, with two barbs meeting at its foot.
    p.drawLine(QPointF(52, 34), QPointF(52, 58));
    p.drawLine(QPointF(45, 51), QPointF(52, 58));
    p.drawLine(QPointF(59, 51), QPointF(52, 58));
  });
}

QIcon pdfGlyph() {
  return drawn([](QPainter& p) {
    sheet(p, QRectF(10, 4, 44, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawRoundedRect(QRectF(4, 30, 44, 20), 3, 3);
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    QPainterPath word;
    // addText puts the baseline at y 0, so the glyphs sit mostly above the origin. Measuring the
    // box afterwards is what allows centring.
    word.addText(0, 0, font, "PDF");
    const QRectF box = word.boundingRect();
    // Moves the word's centre to (26, 40), the centre of the band drawn above (4 + 44/2, 30 +
    // 20/2).
    p.fillPath(word.translated(26 - box.center().x(), 40 - box.center().y()), Qt::white);
  });
}

}  // namespace varmex
