#include "window/RibbonGroup.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace varmex {

namespace {

// Captions a little smaller than the window's text: four languages have to fit one ribbon.
constexpr double kCaptionScale = 0.85;
constexpr int kLargeIcon = 28;
constexpr int kSmallIcon = 16;
constexpr int kSmallRows = 3;

void scaleFont(QWidget* w, double scale) {
  QFont f = w->font();
  f.setPointSizeF(f.pointSizeF() * scale);
  w->setFont(f);
}

// Hidden on purpose (a button the profile does not show), not merely because nothing is shown yet.
bool hiddenOnPurpose(const QWidget* w) {
  return w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A long caption of a folded group goes on two lines, split at the space nearest its middle.
QString twoLines(const QString& text) {
  if (text.size() < 12) return text;
  int best = -1;
  for (int i = 0; i < text.size(); ++i)
    if (text[i] == ' ' && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2))) best = i;
  if (best < 0) return text;
  QString out = text;
  out[best] = '\n';
  return out;
}

}  // namespace

RibbonGroup::RibbonGroup(const QString& objectName, QWidget* parent) : QFrame(parent) {
  setObjectName(objectName);
  setFrameShape(QFrame::StyledPanel);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(3, 2, 3, 2);
  outer->setSpacing(1);
  body_ = new QWidget(this);
  body_->setObjectName(objectName + "Items");
  items_ = new QGridLayout(body_);
  items_->setContentsMargins(0, 0, 0, 0);
  items_->setHorizontalSpacing(2);
  items_->setVerticalSpacing(0);
  outer->addWidget(body_, 1);

  fold_ = largeButton(this);
  fold_->setObjectName(objectName + "Fold");
  fold_->hide();
  connect(fold_, &QToolButton::clicked, this, [this] { showDropDown(); });
  outer->addWidget(fold_, 1);

  caption_ = new QLabel(this);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setObjectName(objectName + "Caption");
  scaleFont(caption_, 0.9);
  caption_->setForegroundRole(QPalette::PlaceholderText);
  outer->addWidget(caption_);

  popup_ = new QFrame(this, Qt::Popup);
  popup_->setObjectName(objectName + "DropDown");
  popup_->setFrameShape(QFrame::StyledPanel);
  auto* popupLayout = new QVBoxLayout(popup_);
  popupLayout->setContentsMargins(4, 4, 4, 4);
}

QString RibbonGroup::caption() const { return caption_->text(); }

void RibbonGroup::setCaption(const QString& text) {
  caption_->setText(text);
  fold_->setText(twoLines(text) + QStringLiteral(" \u25BE"));
  fold_->setToolTip(text);
}

void RibbonGroup::setFoldIcon(const QIcon& icon) { fold_->setIcon(icon); }

void RibbonGroup::addItem(QWidget* item) {
  entries_.push_back(item);
  item->setProperty("ribbonLarge",
                    qobject_cast<QToolButton*>(item) &&
                        qobject_cast<QToolButton*>(item)->toolButtonStyle() == Qt::ToolButtonTextUnderIcon);
  items_->addWidget(item, 0, static_cast<int>(entries_.size()) - 1, kSmallRows, 1);
  closeDropDownOnClick(item);
}

// A command chosen in the drop-down closes it, as a menu does; boxes to type in keep it open.
void RibbonGroup::closeDropDownOnClick(QWidget* item) {
  QList<QAbstractButton*> buttons = item->findChildren<QAbstractButton*>();
  if (auto* b = qobject_cast<QAbstractButton*>(item)) buttons.append(b);
  for (QAbstractButton* b : buttons) connect(b, &QAbstractButton::clicked, popup_, &QWidget::hide);
}

QWidget* RibbonGroup::addSeparator() {
  auto* line = new QFrame(body_);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  addItem(line);
  line->show();
  return line;
}

void RibbonGroup::clearItems() {
  for (QWidget* w : entries_) {
    items_->removeWidget(w);
    w->hide();
    w->deleteLater();  // an item may be the sender of the click that leads here
  }
  entries_.clear();
}

// Large: one column per item. Small: the large buttons become small ones, three to a column; other items (a
// separator, a box with its label) keep a column of their own.
void RibbonGroup::placeItems() {
  for (QWidget* w : entries_) items_->removeWidget(w);
  const bool small = size_ != Size::Large;
  int column = 0, row = 0;
  for (QWidget* w : entries_) {
    auto* button = qobject_cast<QToolButton*>(w);
    const bool large = button && w->property("ribbonLarge").toBool();
    if (large) {
      button->setToolButtonStyle(small ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
      button->setIconSize(small ? QSize(kSmallIcon, kSmallIcon) : QSize(kLargeIcon, kLargeIcon));
      button->setSizePolicy(QSizePolicy::Preferred, small ? QSizePolicy::Preferred : QSizePolicy::Expanding);
    }
    if (small && large) {
      if (hiddenOnPurpose(w)) {
        items_->addWidget(w, 0, column);
        continue;
      }
      items_->addWidget(w, row, column, Qt::AlignLeft);
      if (++row == kSmallRows) {
        row = 0;
        ++column;
      }
      continue;
    }
    if (row > 0) {
      row = 0;
      ++column;
    }
    items_->addWidget(w, 0, column++, kSmallRows, 1);
  }
  items_->invalidate();
}

void RibbonGroup::setSize(Size size) {
  if (size == size_) return;
  const bool wasFolded = folded();
  size_ = size;
  placeItems();
  if (folded() == wasFolded) return;
  auto* outer = static_cast<QBoxLayout*>(layout());
  if (folded()) {
    outer->removeWidget(body_);
    body_->setParent(popup_);
    popup_->layout()->addWidget(body_);
    body_->show();
  } else {
    popup_->hide();
    popup_->layout()->removeWidget(body_);
    body_->setParent(this);
    outer->insertWidget(0, body_, 1);
    body_->show();
  }
  fold_->setVisible(folded());
  caption_->setVisible(!folded());
}

QList<QWidget*> RibbonGroup::tabStops() const {
  if (folded()) return {fold_};
  QList<QWidget*> stops;
  for (QWidget* w : entries_) {
    if (hiddenOnPurpose(w)) continue;
    if (w->focusPolicy() & Qt::TabFocus) stops << w;
    for (QWidget* child : w->findChildren<QWidget*>())
      if ((child->focusPolicy() & Qt::TabFocus) && !hiddenOnPurpose(child)) stops << child;
  }
  return stops;
}

int RibbonGroup::neededWidth() const {
  const QMargins m = layout()->contentsMargins();
  const int extra = m.left() + m.right() + 2 * frameWidth();
  if (folded()) return fold_->sizeHint().width() + extra;
  items_->invalidate();
  return std::max(items_->sizeHint().width(), caption_->sizeHint().width()) + extra;
}

void RibbonGroup::showDropDown() {
  popup_->adjustSize();
  QPoint at = fold_->mapToGlobal(QPoint(0, fold_->height()));
  // Kept on the screen: a group folded at the right edge drops down to the left.
  if (const QScreen* screen = fold_->screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - popup_->width())));
  }
  popup_->move(at);
  popup_->show();
}

QToolButton* largeButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIconSize(QSize(kLargeIcon, kLargeIcon));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);  // reachable from the keyboard; a click leaves the focus where it was
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  scaleFont(button, kCaptionScale);
  return button;
}

QToolButton* smallButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setIconSize(QSize(kSmallIcon, kSmallIcon));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  scaleFont(button, kCaptionScale);
  return button;
}

}  // namespace varmex
