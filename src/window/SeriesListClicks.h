#pragma once
#include <QColor>
#include <QObject>
#include <functional>
#include <optional>

#include "core/State.h"

class QTableView;
class QWidget;

namespace varmex {

// The mouse on a chart's list of lines: a click (with or without Ctrl) and a double-click on a row. Rows are
// list rows; clicks beside the rows are not the list's.
class SeriesListClicks : public QObject {
  Q_OBJECT
 public:
  SeriesListClicks(QTableView* list, std::function<void(int row, bool ctrl)> clicked,
                   std::function<void(int row)> doubleClicked);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* list_;
  QWidget* viewport_;
  std::function<void(int, bool)> clicked_;
  std::function<void(int)> doubleClicked_;
};

// Asks for a colour starting from `now`; none when the user cancels.
using ColorPicker = std::function<std::optional<QColor>(const QColor& initial)>;
ColorPicker colorDialog(QWidget* parent);
std::optional<SeriesColor> pickSeriesColor(const ColorPicker& picker, SeriesColor now);

}  // namespace varmex
