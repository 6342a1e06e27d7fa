#include "window/AxisBoxesBar.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "i18n/AppTexts.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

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
  for (int i = 0; i < 6; ++i) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString("Edit%1").arg(i + 1));
    box->setRange(rules.ranges[static_cast<size_t>(i)].min, rules.ranges[static_cast<size_t>(i)].max);
    box->setMinimumWidth(64);
    connect(box, &QSpinBox::valueChanged, this, [this, i](int value) { emit positionEdited(i, value); });
    boxes_[static_cast<size_t>(i)] = box;
  }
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
  grid->setColumnStretch(8, 1);
}

void AxisBoxesBar::showPositions(const std::array<int, 6>& positions) {
  for (size_t i = 0; i < 6; ++i) {
    const QSignalBlocker block(boxes_[i]);
    boxes_[i]->setValue(positions[i]);
  }
}

void AxisBoxesBar::setHints(int language) {
  for (size_t i = 0; i < 6; ++i) boxes_[i]->setToolTip(qstr(appText(language, kHints[i])));
}

}  // namespace varmex
