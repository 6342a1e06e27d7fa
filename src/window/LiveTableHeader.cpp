/*
 * Draws each live-table header section through LiveHeaderView, then lays a coloured strip over it
 * when liveHeaderLook asks for one for that column. A double-click on a section becomes the
 * doubleClicked signal instead of the header's default handling.
 */
#include "window/LiveTableHeader.h"

#include <QMouseEvent>
#include <QPainter>

#include "charts/CellLook.h"

namespace varmex {

LiveTableHeader::LiveTableHeader(const varmex::State& state, QWidget* parent) : LiveHeaderView(parent), state_(state) {
  setSectionsClickable(true);
  setHighlightSections(false);
}

void LiveTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // The base painting is bracketed by save and restore so the strip below is drawn with a fresh
  // painter state.
  painter->save();
  LiveHeaderView::paintSection(painter, rect, logicalIndex);
  painter->restore();
  const LiveHeaderLook look = liveHeaderLook(state_, logicalIndex);
  // A column that no chart line draws gets no strip.
  if (!look.strip) return;
  // The rectangle is passed with inclusive right and bottom edges. The strip comes back in the
  // same form and is rebuilt as an inclusive two-point QRect.
  const CellRect strip = headerStrip({rect.left(), rect.top(), rect.right(), rect.bottom()});
  const Rgb c = rgbOf(*look.strip);
  painter->fillRect(QRect(QPoint(strip.left, strip.top), QPoint(strip.right, strip.bottom)), QColor(c.r, c.g, c.b));
}

void LiveTableHeader::mouseDoubleClickEvent(QMouseEvent* event) {
  const int column = logicalIndexAt(event->position().toPoint());
  // A column below zero means the click was not on any section, so QHeaderView handles it as
  // usual.
  if (column >= 0) {
    emit doubleClicked(column, event->modifiers());
    event->accept();
    return;
  }
  QHeaderView::mouseDoubleClickEvent(event);
}

}  // namespace varmex
