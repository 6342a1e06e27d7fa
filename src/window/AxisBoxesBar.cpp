#include "window/AxisBoxesBar.h"

#include <QAbstractButton>
#include <QHBoxLayout>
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
  // The left axis from its minimum to its maximum by its step, then the bottom axis likewise.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(label(this, "Y"));
  row->addWidget(boxes_[Box::LeftMin]);
  row->addWidget(label(this, QString::fromUtf8("\u2026")));
  row->addWidget(boxes_[Box::LeftMax]);
  row->addWidget(label(this, QString::fromUtf8("\u0394")));
  row->addWidget(boxes_[Box::LeftStep]);
  row->addWidget(buttons[0]);
  row->addWidget(buttons[1]);
  row->addSpacing(12);
  row->addWidget(label(this, "X"));
  row->addWidget(boxes_[Box::BottomMin]);
  row->addWidget(label(this, QString::fromUtf8("\u2026")));
  row->addWidget(boxes_[Box::BottomMax]);
  row->addWidget(label(this, QString::fromUtf8("\u0394")));
  row->addWidget(boxes_[Box::BottomStep]);
  row->addWidget(buttons[2]);
  row->addWidget(buttons[3]);
  row->addStretch(1);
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
