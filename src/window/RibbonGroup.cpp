#include "window/RibbonGroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace varmex {

RibbonGroup::RibbonGroup(const QString& objectName, QWidget* parent) : QFrame(parent) {
  setObjectName(objectName);
  setFrameShape(QFrame::StyledPanel);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 2, 4, 2);
  outer->setSpacing(1);
  items_ = new QHBoxLayout;
  items_->setSpacing(2);
  outer->addLayout(items_, 1);
  caption_ = new QLabel(this);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setObjectName(objectName + "Caption");
  QFont small = caption_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  caption_->setFont(small);
  caption_->setForegroundRole(QPalette::PlaceholderText);
  outer->addWidget(caption_);
}

QString RibbonGroup::caption() const { return caption_->text(); }
void RibbonGroup::setCaption(const QString& text) { caption_->setText(text); }

void RibbonGroup::addItem(QWidget* item) { items_->addWidget(item); }

QWidget* RibbonGroup::addSeparator() {
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  items_->addWidget(line);
  line->show();
  return line;
}

void RibbonGroup::clearItems() {
  while (QLayoutItem* item = items_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();  // an item may be the sender of the click that leads here
    }
    delete item;
  }
}

QToolButton* largeButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIconSize(QSize(32, 32));
  button->setAutoRaise(true);
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  return button;
}

QToolButton* smallButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  return button;
}

}  // namespace varmex
