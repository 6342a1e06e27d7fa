#pragma once
#include <QWidget>
#include <array>

#include "charts/ChartAxes.h"

class QAbstractButton;
class QSpinBox;

namespace varmex {

// A chart's six axis boxes (Edit1..Edit6, each an edit with its up-down) and its range buttons. It shows the
// positions it is given and reports what the user types or clicks; the rules are the chart model's.
class AxisBoxesBar : public QWidget {
  Q_OBJECT
 public:
  // `buttons` are the four range buttons (up, down, left, right), made by the chart window and placed here.
  AxisBoxesBar(const AxisRules& rules, const std::array<QAbstractButton*, 4>& buttons, QWidget* parent);

  void showPositions(const std::array<int, 6>& positions);
  // The hints of the boxes, in the interface language.
  void setHints(int language);
  QSpinBox* box(int i) const { return boxes_[static_cast<size_t>(i)]; }

 signals:
  void positionEdited(int box, int position);
  void moveClicked(RangeMove direction);

 private:
  std::array<QSpinBox*, 6> boxes_{};
};

}  // namespace varmex
