#include "render/ReportPainter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace varmex {

namespace {

// Where the Tahoma-metric faces of Debian's fonts-wine package lie (outside fontconfig's folders), and a
// "fonts" folder beside the executable for installations that bring their own.
QStringList tahomaFiles() {
  const QString beside = QCoreApplication::applicationDirPath() + "/fonts/";
  return {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf", beside + "tahoma.ttf",
          beside + "tahomabd.ttf"};
}

QString findFamily() {
  const QString tahoma = "Tahoma";
  if (QFontDatabase::families().contains(tahoma)) return tahoma;
  for (const QString& file : tahomaFiles())
    if (QFileInfo::exists(file)) QFontDatabase::addApplicationFont(file);
  return QFontDatabase::families().contains(tahoma) ? tahoma : QString("DejaVu Sans");
}

// Ink of `text` drawn large in `font`, in dark pixels.
int inkOf(QFont font, const QString& text) {
  font.setPixelSize(200);
  QImage image(400, 260, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(10, 220), text);
  p.end();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) ink += line[x] < 128;
  }
  return ink;
}

// A bold face may carry the bold widths with regular strokes (Wine's Tahoma does); its texts then get their
// strokes thickened, keeping the widths the layout counts on.
bool boldNeedsThickening() {
  static const bool thin = [] {
    QFont font(reportFontFamily());
    const int regular = inkOf(font, "Hm");
    font.setBold(true);
    return inkOf(font, "Hm") < regular * 5 / 4;
  }();
  return thin;
}

// Points at 96 dpi to pixels, rounded as the layout's platform rounds them (MulDiv).
int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

QColor rgbColor(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A rectangle from (x1, y1) to (x2, y2), the right and bottom edges outside it.
QRectF span(const DrawOp& op) { return QRectF(op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1); }

void paintBox(QPainter& p, const DrawOp& op) {
  const QRectF r = span(op);
  if (r.width() <= 0 || r.height() <= 0) return;
  p.fillRect(r, Qt::white);
  // The border is the rectangle's own outer pixels, so it scales with the page as a stretched copy would.
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), Qt::black);
  p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), Qt::black);
  p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), Qt::black);
  p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), Qt::black);
}

void paintOp(QPainter& p, const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Fill:
      if (op.x2 > op.x1 && op.y2 > op.y1) p.fillRect(span(op), rgbColor(op.color));
      break;
    case DrawOp::Kind::Box:
      paintBox(p, op);
      break;
    case DrawOp::Kind::Image:
      if (op.text == "logo") paintLogo(p, QPointF(op.x1, op.y1));
      break;
    case DrawOp::Kind::Text:
      drawCellText(p, QPointF(op.x1, op.y1), QString::fromStdString(op.text), reportFont(op.size, op.bold));
      break;
  }
}

}  // namespace

QString reportFontFamily() {
  static const QString family = findFamily();
  return family;
}

QFont reportFont(int points, bool bold) {
  QFont font(reportFontFamily());
  font.setPixelSize(std::max(1, pointsToPixels(points)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);  // the same advance at every scale
  return font;
}

int reportTextWidth(const QString& text, int points, bool bold) {
  return static_cast<int>(std::ceil(QFontMetricsF(reportFont(points, bold)).horizontalAdvance(text)));
}

void drawCellText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font, painter.device());
  const QPointF baseline(topLeft.x(), topLeft.y() + metrics.ascent());
  if (font.bold() && boldNeedsThickening()) {
    // The thickening is an outline drawn around the letters; the letters themselves stay text, so a PDF's
    // titles and headings can be selected and found.
    QPainterPath path;
    path.addText(baseline, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(path, QPen(Qt::black, metrics.height() * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
  }
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(baseline, text);
}

void paintCanvas(QPainter& painter, const ReportCanvas& canvas, const PixelRect& source, const QRectF& target) {
  if (source.width <= 0 || source.height <= 0) return;
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(target.width() / source.width, target.height() / source.height);
  painter.translate(-source.left, -source.top);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF visible(source.left, source.top, source.width, source.height);
  for (const DrawOp& op : canvas.ops) {
    // Boxes and fills wholly outside the rectangle are skipped; texts may reach in from outside.
    if ((op.kind == DrawOp::Kind::Box || op.kind == DrawOp::Kind::Fill) && !span(op).intersects(visible)) continue;
    paintOp(painter, op);
  }
  painter.restore();
}

void paintLogo(QPainter& p, QPointF topLeft) {
  p.save();
  p.translate(topLeft);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF frame(0, 0, 108, 102);
  QLinearGradient sky(0, 0, 0, 102);
  sky.setColorAt(0, QColor(0x1f, 0x3b, 0x5a));
  sky.setColorAt(1, QColor(0x0e, 0x22, 0x38));
  QPainterPath plate;
  plate.addRoundedRect(frame.adjusted(1, 1, -1, -1), 14, 14);
  p.fillPath(plate, sky);

  // A flame over a burner.
  QPainterPath outer;
  outer.moveTo(54, 10);
  outer.cubicTo(74, 30, 80, 44, 72, 58);
  outer.cubicTo(66, 68, 42, 68, 36, 58);
  outer.cubicTo(30, 46, 38, 36, 44, 30);
  outer.cubicTo(44, 38, 48, 42, 52, 40);
  outer.cubicTo(48, 30, 50, 20, 54, 10);
  QLinearGradient fire(0, 10, 0, 66);
  fire.setColorAt(0, QColor(0xff, 0xb3, 0x00));
  fire.setColorAt(1, QColor(0xe6, 0x4a, 0x19));
  p.fillPath(outer, fire);
  QPainterPath inner;
  inner.moveTo(55, 34);
  inner.cubicTo(64, 44, 66, 52, 61, 58);
  inner.cubicTo(57, 62, 49, 62, 46, 57);
  inner.cubicTo(44, 51, 50, 46, 55, 34);
  p.fillPath(inner, QColor(0xff, 0xe0, 0x82));
  p.fillRect(QRectF(30, 66, 48, 4), QColor(0xb0, 0xbe, 0xc5));

  // Heat rising on both sides.
  p.setPen(QPen(QColor(0x90, 0xca, 0xf9), 2.5, Qt::SolidLine, Qt::RoundCap));
  for (double x : {16.0, 92.0}) {
    QPainterPath wave;
    wave.moveTo(x, 60);
    wave.cubicTo(x - 6, 50, x + 6, 42, x, 32);
    p.drawPath(wave);
  }

  // The name as outlines: the same on every device and at every scale.
  QFont name("DejaVu Sans");
  name.setPixelSize(13);
  name.setBold(true);
  QPainterPath word;
  word.addText(0, 0, name, "VARMEX");
  const QRectF box = word.boundingRect();
  p.fillPath(word.translated(54 - box.center().x(), 85 - box.center().y()), Qt::white);
  p.restore();
}

}  // namespace varmex
