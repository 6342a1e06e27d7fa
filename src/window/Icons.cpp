/*
 * Gives the ribbon its icons without image files. A table maps image numbers to glyph names.
 * named() paints the glyph for a name on a transparent 64 x 64 pixmap, scaled by two so every
 * glyph is drawn in 32 x 32 coordinates, and caches the icon by name. image() only looks up the
 * name and defers to named(). Glyphs are assembled from a few shape helpers in a fixed palette and
 * picked by name in draw.
 */
#include "window/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "core/State.h"

namespace varmex {

namespace {

struct ImageGlyph {
  int image;
  const char* name;
};

// Image numbers of the ribbon (indicators, port button, profile buttons, menu marks) and their glyphs.
constexpr ImageGlyph kImages[] = {
    {Image::PortClosed, "link-closed"},
    {Image::PortIdle, "link-idle"},
    {Image::BytesReceived, "link-rx"},
    {Image::FrameWritten, "link-tx"},
    {Image::PortButtonOpen, "port-open"},
    {Image::PortButtonClosed, "port-closed"},
    {Image::Marked, "mark"},
    {141, "start"},
    {131, "stop"},
    {113, "water-pump"},
    {100, "chart-start"},
    {126, "chart-stop"},
    {73, "report"},
    {117, "fuel-pump"},
    {44, "fuel-pump-stop"},
    {147, "settings"},
    {37, "faults"},
    {115, "unlock"},
    {112, "fan"},
    {1, "fan-off"},
    {136, "calibration"},
    {71, "voltage"},
    {66, "version"},
};

// The palette the glyphs draw with, together with white.
const QColor kInk(0x37, 0x47, 0x4f);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kRed(0xc6, 0x28, 0x28);
const QColor kBlue(0x15, 0x65, 0xc0);
const QColor kAmber(0xef, 0x6c, 0x00);
const QColor kGray(0x9e, 0x9e, 0x9e);

// Round caps and joins soften line ends and corners; the width is 2.5 unless one is given.
QPen pen(const QColor& c, double w = 2.5) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A play mark pointing right: top-left corner, middle of the right edge, bottom-left corner.
void triangle(QPainter& p, const QColor& c, const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right(), r.center().y());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.fillPath(path, c);
}

// Starts at the top centre, curves out to the right and down to the bottom centre, then mirrors on
// the left back to the top, giving a pointed top and a round bottom.
void drop(QPainter& p, const QColor& c, const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.center().x(), r.top());
  path.cubicTo(r.right(), r.center().y(), r.right(), r.bottom(), r.center().x(), r.bottom());
  path.cubicTo(r.left(), r.bottom(), r.left(), r.center().y(), r.center().x(), r.top());
  p.fillPath(path, c);
}

void cross(QPainter& p, const QColor& c, const QRectF& r) {
  p.setPen(pen(c, 3));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

// Three blades, each a 6 x 10 ellipse from 11 to 1 units above the centre, turned by 0, 120 and
// 240 degrees; save and restore undo each turn so the rotations do not add up.
void fan(QPainter& p, const QColor& c) {
  p.setPen(pen(c, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  p.setBrush(c);
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(16, 16);
    p.rotate(120.0 * i);
    p.drawEllipse(QRectF(-3, -11, 6, 10));
    p.restore();
  }
  p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
}

void chartAxes(QPainter& p) {
  p.setPen(pen(kInk, 2));
  p.drawLine(QPointF(5, 4), QPointF(5, 27));
  p.drawLine(QPointF(5, 27), QPointF(28, 27));
}

void dot(QPainter& p, const QColor& fill, const QColor& ring) {
  p.setPen(pen(ring, 2));
  p.setBrush(fill);
  p.drawEllipse(QPointF(16, 16), 10, 10);
}

// For a down arrow the shaft runs from y 6 to 24, and both head strokes start 7 units higher, at
// (9, 17) and (23, 17), meeting at the tip (16, 24); the up arrow mirrors this.
void arrow(QPainter& p, const QColor& c, bool down) {
  p.setPen(pen(c, 3));
  const double y0 = down ? 6 : 26, y1 = down ? 24 : 8;
  p.drawLine(QPointF(16, y0), QPointF(16, y1));
  p.drawLine(QPointF(9, y1 + (down ? -7 : 7)), QPointF(16, y1));
  p.drawLine(QPointF(23, y1 + (down ? -7 : 7)), QPointF(16, y1));
}

// Connected: the prongs reach x 19, where the socket starts, so the two halves touch.
// Disconnected: the prongs stop at 17 and the socket moves to 22, leaving a 5-unit gap.
void plug(QPainter& p, bool connected) {
  const QColor c = connected ? kGreen : kInk;
  p.setPen(pen(c, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 11, 11, 10), 2, 2);
  p.drawLine(QPointF(15, 13.5), QPointF(connected ? 19 : 17, 13.5));
  p.drawLine(QPointF(15, 18.5), QPointF(connected ? 19 : 17, 18.5));
  p.drawLine(QPointF(4, 16), QPointF(1, 16));
  const double x = connected ? 19 : 22;
  p.drawRoundedRect(QRectF(x, 9, 9, 14), 2, 2);
  p.drawLine(QPointF(x + 9, 16), QPointF(31, 16));
}

void document(QPainter& p) {
  p.setPen(pen(kInk, 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 3, 18, 26));
  p.setPen(pen(kBlue, 2));
  for (double y : {10.0, 15.0, 20.0}) p.drawLine(QPointF(11, y), QPointF(21, y));
}

// Teeth are drawn before the body: each 5 x 6 tooth spans 14 to 8 units from the centre, and the
// body of radius 10 covers their inner 2 units, so they look joined.
void gear(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(16, 16);
    p.rotate(45.0 * i);
    p.drawRect(QRectF(-2.5, -14, 5, 6));
    p.restore();
  }
  p.drawEllipse(QPointF(16, 16), 10, 10);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 4, 4);
}

void lock(QPainter& p) {
  p.setPen(pen(kInk, 3));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, so 180 * 16 is the upper half of the rect; the
  // shackle's right leg at x 26 stands outside the body, which spans x 5 to 23.
  p.drawArc(QRectF(12, 3, 14, 16), 0, 180 * 16);
  p.drawLine(QPointF(26, 11), QPointF(26, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(kAmber);
  p.drawRoundedRect(QRectF(5, 14, 18, 15), 2, 2);
}

void thermometer(QPainter& p) {
  p.setPen(pen(kInk, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(12, 2, 8, 20), 4, 4);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(16, 24), 6, 6);
  p.setPen(pen(kRed, 3));
  p.drawLine(QPointF(16, 10), QPointF(16, 22));
  p.setPen(pen(kInk, 1.5));
  for (double y : {6.0, 10.0, 14.0}) p.drawLine(QPointF(22, y), QPointF(26, y));
}

void warning(QPainter& p) {
  QPainterPath path;
  path.moveTo(16, 3);
  path.lineTo(30, 28);
  path.lineTo(2, 28);
  path.closeSubpath();
  p.fillPath(path, kAmber);
  p.setPen(pen(Qt::white, 3));
  p.drawLine(QPointF(16, 11), QPointF(16, 19));
  p.drawPoint(QPointF(16, 24));
}

void bolt(QPainter& p) {
  QPainterPath path;
  path.moveTo(19, 2);
  path.lineTo(7, 18);
  path.lineTo(15, 18);
  path.lineTo(12, 30);
  path.lineTo(25, 13);
  path.lineTo(17, 13);
  path.closeSubpath();
  p.fillPath(path, kAmber);
  p.setPen(pen(kInk, 1.2));
  p.drawPath(path);
}

void info(QPainter& p) {
  dot(p, kBlue, kBlue);
  p.setPen(pen(Qt::white, 3));
  p.drawLine(QPointF(16, 14), QPointF(16, 22));
  p.drawPoint(QPointF(16, 10));
}

void table(QPainter& p) {
  p.setPen(pen(kInk, 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 6, 24, 20));
  p.fillRect(QRectF(5, 7, 23, 5), kBlue);
  for (double y : {12.0, 17.0, 22.0}) p.drawLine(QPointF(4, y), QPointF(28, y));
  p.drawLine(QPointF(14, 6), QPointF(14, 26));
}

void pump(QPainter& p, const QColor& c) {
  p.setPen(pen(kInk, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(13, 18), 9, 9);
  p.drawLine(QPointF(22, 18), QPointF(30, 18));
  drop(p, c, QRectF(9, 11, 8, 13));
}

// Names are compared one by one; a name with no branch draws nothing and leaves the pixmap
// transparent. Some names, such as "setup" and "information", share a glyph, and several names
// here appear in no row of kImages and are reached only through named().
void draw(QPainter& p, const QString& n) {
  if (n == "start") return triangle(p, kGreen, QRectF(8, 5, 18, 22));
  if (n == "stop") return p.fillRect(QRectF(7, 7, 18, 18), kRed);
  if (n == "water-pump") return pump(p, kBlue);
  // The comma operator draws the axes, then the triangle; both calls return void, so returning the
  // expression is allowed.
  if (n == "chart-start") return chartAxes(p), triangle(p, kGreen, QRectF(12, 7, 14, 16));
  if (n == "chart-stop") return chartAxes(p), p.fillRect(QRectF(12, 8, 13, 13), kRed);
  if (n == "report") return document(p);
  if (n == "fuel-pump") return drop(p, kAmber, QRectF(7, 3, 18, 26));
  // The cross sits over the lower-right part of the drop.
  if (n == "fuel-pump-stop") return drop(p, kAmber, QRectF(7, 3, 18, 26)), cross(p, kRed, QRectF(16, 16, 12, 12));
  if (n == "settings" || n == "setup") return gear(p);
  if (n == "faults") return warning(p);
  if (n == "unlock") return lock(p);
  if (n == "fan") return fan(p, kBlue);
  if (n == "fan-off") return fan(p, kGray), cross(p, kRed, QRectF(6, 6, 20, 20));
  if (n == "calibration") return thermometer(p);
  if (n == "voltage") return bolt(p);
  if (n == "version" || n == "information") return info(p);
  if (n == "port-open") return plug(p, true);
  if (n == "port-closed") return plug(p, false);
  if (n == "link-closed") return dot(p, kGray, kInk);
  if (n == "link-idle") return dot(p, kGreen, kInk);
  if (n == "link-rx") return arrow(p, kBlue, true);
  if (n == "link-tx") return arrow(p, kAmber, false);
  if (n == "mark") {
    p.setPen(pen(kGreen, 4));
    p.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 24), QPointF(26, 8)}));
    return;
  }
  if (n == "chart") {
    chartAxes(p);
    p.setPen(pen(kBlue, 2.5));
    p.drawPolyline(QPolygonF({QPointF(7, 22), QPointF(13, 14), QPointF(19, 18), QPointF(27, 6)}));
    return;
  }
  if (n == "chart-window") {  // the chart in a window of its own
    p.setPen(pen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setBrush(kInk);
    p.drawRect(QRectF(3, 5, 26, 4));
    p.setPen(pen(kBlue, 2.5));
    p.drawPolyline(QPolygonF({QPointF(7, 23), QPointF(12, 16), QPointF(17, 19), QPointF(25, 12)}));
    return;
  }
  if (n == "table") return table(p);
  if (n == "clear") {
    p.setPen(pen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 4, 18, 24));
    return cross(p, kRed, QRectF(15, 15, 13, 13));
  }
  if (n == "adapter") {  // a loop back over the plug: the adapter answers itself
    plug(p, true);
    p.setPen(pen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    // The upper half of a 20 x 16 oval over the plug.
    p.drawArc(QRectF(6, 2, 20, 16), 0, 180 * 16);
    return;
  }
  if (n == "read") return arrow(p, kBlue, true);
  if (n == "write") return arrow(p, kAmber, false);
  if (n == "menu") {
    p.setPen(pen(kInk, 3));
    for (double y : {9.0, 16.0, 23.0}) p.drawLine(QPointF(7, y), QPointF(25, y));
    return;
  }
  if (n == "app") {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    return drop(p, kAmber, QRectF(10, 6, 12, 20));
  }
}

}  // namespace

// The first table row with that number wins; a number with no row gives an empty name.
QString IconSet::nameOf(int number) {
  for (const ImageGlyph& g : kImages)
    if (g.image == number) return QString::fromLatin1(g.name);
  return {};
}

QIcon IconSet::image(int number) {
  const QString name = nameOf(number);
  // An empty name yields a null QIcon without painting or caching anything.
  return name.isEmpty() ? QIcon() : named(name);
}

QIcon IconSet::named(const QString& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return *it;
  // Painted at 64 x 64 pixels: scale 2 maps glyph coordinate 16 to pixel 32, the centre.
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);  // glyphs are drawn on a 32 x 32 grid
    draw(p, name);
  }
  QIcon icon(pixmap);
  // Cached even when draw painted nothing, so an unknown name is painted only once.
  cache_.insert(name, icon);
  return icon;
}

}  // namespace varmex
