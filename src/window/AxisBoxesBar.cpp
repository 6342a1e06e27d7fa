/*
 * Builds a chart's axis bar: six spin boxes in two rows (left axis, then bottom axis), the four
 * range buttons handed in by the caller, and a Follow check box. What the user does leaves only as
 * signals. The owner feeds positions, refusals and the follow state back through the show methods,
 * which block the widgets' signals so a value sent in is not echoed back as an edit. A per-box
 * typing flag lets showPositions skip a box the user is still typing into. A box's tooltip is its
 * refusal when there is one, otherwise its hint.
 */
#include "window/AxisBoxesBar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "i18n/AppTexts.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

// Text colour of a box whose value the chart refused; showRefusals goes back to the default
// palette's text colour once the refusal is empty.
const QColor kRefusedText(192, 0, 0);

// Indexed by box number: setHints gives box i the hint kHints[i], so this order follows the boxes'
// numbering, not their places on screen.
constexpr AppText kHints[6] = {AppText::LeftAxisMaximumHint, AppText::LeftAxisStepHint,
                               AppText::LeftAxisMinimumHint, AppText::BottomAxisMinimumHint,
                               AppText::BottomAxisStepHint,  AppText::BottomAxisMaximumHint};

QLabel* label(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setContentsMargins(4, 0, 2, 0);
  return l;
}

}  // namespace

AxisBoxesBar::AxisBoxesBar(const AxisRules& rules, const std::array<QAbstractButton*, 4>& buttons, QWidget* parent)
    : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Box i takes its limits from rules.ranges[i], so the rules' ranges are in box order too.
  for (int i = 0; i < 6; ++i) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString("Edit%1").arg(i + 1));
    box->setRange(rules.ranges[static_cast<size_t>(i)].min, rules.ranges[static_cast<size_t>(i)].max);
    box->setKeyboardTracking(false);  // 150 is not 1, then 15, then 150
    box->setMinimumWidth(64);
    const auto at = static_cast<size_t>(i);
    connect(box, &QSpinBox::valueChanged, this, [this, i](int value) { emit positionEdited(i, value); });
    // textEdited fires only for the user's own keystrokes, not for setValue, so the flag marks
    // real typing; editingFinished clears it on Enter or on leaving the box.
    if (auto* edit = box->findChild<QLineEdit*>())
      connect(edit, &QLineEdit::textEdited, this, [this, at] { typing_[at] = true; });
    connect(box, &QSpinBox::editingFinished, this, [this, at] { typing_[at] = false; });
    boxes_[at] = box;
  }
  follow_ = new QCheckBox(this);
  follow_->setObjectName("FollowButton");
  connect(follow_, &QCheckBox::toggled, this, [this](bool on) { emit followToggled(on); });
  // Same order as `buttons`, so button i reports moves[i].
  const RangeMove moves[4] = {RangeMove::Up, RangeMove::Down, RangeMove::Left, RangeMove::Right};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->setParent(this);
    connect(buttons[i], &QAbstractButton::clicked, this, [this, move = moves[i]] { emit moveClicked(move); });
  }
  // Two rows: the left axis from its minimum to its maximum by its step with the up and down buttons, then the
  // bottom axis likewise with the left and right buttons.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  const struct {
    const char* name;
    int min, max, step;
  } axes[2] = {{"Y", Box::LeftMin, Box::LeftMax, Box::LeftStep},
               {"X", Box::BottomMin, Box::BottomMax, Box::BottomStep}};
  for (int row = 0; row < 2; ++row) {
    grid->addWidget(label(this, axes[row].name), row, 0);
    grid->addWidget(boxes_[static_cast<size_t>(axes[row].min)], row, 1);
    grid->addWidget(label(this, QString::fromUtf8("\u2026")), row, 2);
    grid->addWidget(boxes_[static_cast<size_t>(axes[row].max)], row, 3);
    grid->addWidget(label(this, QString::fromUtf8("\u0394")), row, 4);
    grid->addWidget(boxes_[static_cast<size_t>(axes[row].step)], row, 5);
    grid->addWidget(buttons[2 * row], row, 6);
    grid->addWidget(buttons[2 * row + 1], row, 7);
  }
  // Follow spans both rows in column 8; the stretch on the empty column 9 keeps the boxes packed
  // to the left.
  grid->addWidget(follow_, 0, 8, 2, 1);
  grid->setColumnStretch(9, 1);
  QWidget* const order[] = {boxes_[Box::LeftMin],   boxes_[Box::LeftMax],    boxes_[Box::LeftStep], buttons[0],
                            buttons[1],              boxes_[Box::BottomMin],  boxes_[Box::BottomMax],
                            boxes_[Box::BottomStep], buttons[2],              buttons[3],
                            follow_};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void AxisBoxesBar::showPositions(const std::array<int, 6>& positions) {
  for (size_t i = 0; i < 6; ++i) {
    // Example: the user has typed 15 on the way to 150 in a focused box when a new position
    // arrives; that box keeps 15 and the other five update.
    if (typing_[i] && boxes_[i]->hasFocus()) continue;
    // A box not being typed into, or typed into but no longer focused, takes the position and
    // drops its typing flag.
    typing_[i] = false;
    const QSignalBlocker block(boxes_[i]);
    boxes_[i]->setValue(positions[i]);
  }
}

void AxisBoxesBar::showRefusals(const std::array<std::string, 6>& refusals) {
  for (size_t i = 0; i < 6; ++i) {
    // Unchanged reasons are skipped, so palette and tooltip are touched only for boxes whose
    // refusal changed.
    if (refusals[i] == refusals_[i]) continue;
    refusals_[i] = refusals[i];
    QPalette palette = boxes_[i]->palette();
    palette.setColor(QPalette::Text, refusals[i].empty() ? QPalette().color(QPalette::Text) : kRefusedText);
    boxes_[i]->setPalette(palette);
    showTip(i);
  }
}

void AxisBoxesBar::showFollow(bool on) {
  const QSignalBlocker block(follow_);
  follow_->setChecked(on);
}

void AxisBoxesBar::setHints(int language) {
  for (size_t i = 0; i < 6; ++i) {
    hints_[i] = appText(language, kHints[i]);
    showTip(i);
  }
  follow_->setText(qstr(appText(language, AppText::ChartFollow)));
  follow_->setToolTip(qstr(appText(language, AppText::ChartFollowHint)));
}

void AxisBoxesBar::showTip(size_t box) {
  boxes_[box]->setToolTip(qstr(refusals_[box].empty() ? hints_[box] : refusals_[box]));
}

}  // namespace varmex
