/*
 * Paints the cells of a chart's list of lines on a fixed background. The FormChartList kind draws
 * a coloured strip with the name. The parameter list draws column 0 as a bold value, gray when
 * stale, and other columns as the name inside rounded frames in the line's colour. colorOf_ is
 * asked by row for each painted cell.
 */
#include "window/SeriesListDelegate.h"

#include <QPainter>

#include "charts/CellLook.h"

namespace varmex {

namespace {

QColor qcolor(SeriesColor color) {
  const Rgb c = rgbOf(color);
  return QColor(c.r, c.g, c.b);
}

QRect qrect(const CellRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

}  // namespace

SeriesListDelegate::SeriesListDelegate(Kind kind, std::function<SeriesColor(int)> colorOf, Rgb background,
                                       QObject* parent)
    : QStyledItemDelegate(parent),
      kind_(kind),
      colorOf_(std::move(colorOf)),
      background_(background.r, background.g, background.b) {}

void SeriesListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect cell = option.rect;
  const QString text = index.data(Qt::DisplayRole).toString();
  painter->save();
  // The cell is filled before the text check, so an empty cell is only painted with the
  // background.
  painter->fillRect(cell, background_);
  // The background is always light: the text is dark whatever the desktop's palette.
  painter->setPen(Qt::black);
  const int ascent = option.fontMetrics.ascent();
  if (text.isEmpty()) {
    painter->restore();
    return;
  }
  const CellRect r{cell.left(), cell.top(), cell.right(), cell.bottom()};
  const QColor line = qcolor(colorOf_(index.row()));
  if (kind_ == Kind::FormChartList) {
    painter->fillRect(qrect(formChartListStrip(r, kRowHeight)), line);
    // The text is placed 6 px in, and its baseline sits 4 px plus the font ascent below the cell
    // top.
    painter->drawText(cell.topLeft() + QPoint(6, 4 + ascent), text);
  } else if (index.column() == 0) {
    // Column 0 uses a fixed bold font, with its baseline 15 px plus that font's ascent below the
    // top. The gray pen applies only here and only while stale_.
    QFont bold("Segoe UI", 10);
    bold.setBold(true);
    painter->setFont(bold);
    if (stale_) painter->setPen(Qt::gray);
    painter->drawText(cell.topLeft() + QPoint(4, 15 + QFontMetrics(bold).ascent()), text);
  } else {
    painter->drawText(cell.topLeft() + QPoint(6, 4 + ascent), text);
    painter->setPen(QPen(line, 1));
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing);
    for (const CellRect& frame : listNameFrames(r, kRowHeight))
      painter->drawRoundedRect(QRectF(qrect(frame)).adjusted(0.5, 0.5, -0.5, -0.5), kListFrameRadius, kListFrameRadius);
  }
  // Restoring undoes the font, pen, brush and render hint set above for the next cell.
  painter->restore();
}

}  // namespace varmex
