#pragma once
#include <functional>

#include "core/Core.h"
#include "window/LiveHeaderView.h"

namespace varmex {

// The live table's column headers (row 0 of StringGrid1): each drawn with its name on one or two lines, then with
// a strip along its bottom in the colour of the chart line that draws the column. A double-click reports the column
// with the keys held.
class LiveTableHeader : public LiveHeaderView {
  Q_OBJECT
 public:
  LiveTableHeader(const varmex::State& state, QWidget* parent);

 signals:
  void doubleClicked(int column, Qt::KeyboardModifiers modifiers);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const varmex::State& state_;
};

}  // namespace varmex
