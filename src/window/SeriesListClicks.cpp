/*
 * Turns mouse releases and double-clicks with the left button on a table's rows into row
 * callbacks, and wraps the standard colour dialog as a picker that converts between series colours
 * and QColor. The filter sits on the viewport, which is where the table's mouse events arrive, and
 * the object is parented to the list so it goes away with it.
 */
#include "window/SeriesListClicks.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QTableView>

#include "charts/CellLook.h"

namespace varmex {

SeriesListClicks::SeriesListClicks(QTableView* list, std::function<void(int, bool)> clicked,
                                   std::function<void(int)> doubleClicked)
    : QObject(list),
      list_(list),
      viewport_(list->viewport()),
      clicked_(std::move(clicked)),
      doubleClicked_(std::move(doubleClicked)) {
  viewport_->installEventFilter(this);
}

bool SeriesListClicks::eventFilter(QObject* watched, QEvent* event) {
  // A release, not a press, counts as a click.
  const bool click = event->type() == QEvent::MouseButtonRelease;
  const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
  // The list is not asked about other events: they come while it is being taken down too.
  if (!(click || doubleClick) || watched != viewport_) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const int row = list_->rowAt(mouse->position().toPoint().y());
  // rowAt gives -1 below the last row, so such clicks, and any button other than the left one,
  // pass through to the table.
  if (mouse->button() != Qt::LeftButton || row < 0) return false;
  if (click)
    clicked_(row, mouse->modifiers().testFlag(Qt::ControlModifier));
  else
    doubleClicked_(row);
  // The event is consumed, so the table does not also act on it.
  return true;
}

ColorPicker colorDialog(QWidget* parent) {
  return [parent](const QColor& initial) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(initial, parent);
    // An invalid colour means the dialog was cancelled.
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  };
}

std::optional<SeriesColor> pickSeriesColor(const ColorPicker& picker, SeriesColor now) {
  const Rgb c = rgbOf(now);
  const auto chosen = picker(QColor(c.r, c.g, c.b));
  // A cancelled picker yields nullopt, and the series keeps its colour.
  if (!chosen) return std::nullopt;
  return seriesColorOf({static_cast<uint8_t>(chosen->red()), static_cast<uint8_t>(chosen->green()),
                        static_cast<uint8_t>(chosen->blue())});
}

}  // namespace varmex
