#pragma once
#include <QWidget>
#include <array>
#include <string>

#include "charts/ChartAxes.h"

class QAbstractButton;
class QSpinBox;

namespace varmex {

// A chart's six axis boxes (Edit1..Edit6, each an edit with its up-down), its range buttons and its Follow
// toggle. It shows the positions it is given and reports what the user types or clicks; the rules are the chart
// model's. A typed value counts once the user presses Enter or leaves the box (the up-down's arrows count at
// once); a value the chart refused shows in red, with the reason as its tooltip. Tab goes through the boxes
// and buttons as they stand on the screen: the left axis's row, then the bottom axis's.
class AxisBoxesBar : public QWidget {
  Q_OBJECT
 public:
  // `buttons` are the four range buttons (up, down, left, right), made by the chart window and placed here.
  AxisBoxesBar(const AxisRules& rules, const std::array<QAbstractButton*, 4>& buttons, QWidget* parent);

  // The positions in force. A box the user is typing into keeps what is typed.
  void showPositions(const std::array<int, 6>& positions);
  // Why each box is not in force; empty for a box that is.
  void showRefusals(const std::array<std::string, 6>& refusals);
  void showFollow(bool on);
  // The hints of the boxes and the Follow toggle's caption, in the interface language.
  void setHints(int language);
  QSpinBox* box(int i) const { return boxes_[static_cast<size_t>(i)]; }
  QAbstractButton* followButton() const { return follow_; }

 signals:
  void positionEdited(int box, int position);
  void moveClicked(RangeMove direction);
  void followToggled(bool on);

 private:
  void showTip(size_t box);

  std::array<QSpinBox*, 6> boxes_{};
  std::array<bool, 6> typing_{};  // the user has typed into the box and not yet pressed Enter or left it
  std::array<std::string, 6> hints_, refusals_;
  QAbstractButton* follow_ = nullptr;
};

}  // namespace varmex
