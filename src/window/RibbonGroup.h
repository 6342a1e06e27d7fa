#pragma once
#include <QFrame>
#include <vector>

class QAction;
class QGridLayout;
class QLabel;
class QToolButton;

namespace varmex {

// One group of the ribbon: its items side by side, its caption underneath. A narrow ribbon makes groups smaller
// as ribbon programs do: first their large buttons become small ones stacked three high, then the group folds
// into one button named after it, which drops its items down beneath it.
class RibbonGroup : public QFrame {
  Q_OBJECT
 public:
  enum class Size { Large, Small, Folded };

  RibbonGroup(const QString& objectName, QWidget* parent = nullptr);

  QString caption() const;
  void setCaption(const QString& text);
  void addItem(QWidget* item);
  QWidget* addSeparator();
  // Removes and deletes every item.
  void clearItems();

  Size size() const { return size_; }
  bool folded() const { return size_ == Size::Folded; }
  void setSize(Size size);
  // The width the group takes at its present size.
  int neededWidth() const;
  // The button standing in for the folded group, and the drop-down it opens.
  QToolButton* foldButton() const { return fold_; }
  QWidget* dropDown() const { return popup_; }
  void setFoldIcon(const QIcon& icon);
  // The controls Tab visits in this group, left to right (the fold button alone while folded).
  QList<QWidget*> tabStops() const;

 private:
  void closeDropDownOnClick(QWidget* item);
  void showDropDown();
  void placeItems();

  QWidget* body_;
  QGridLayout* items_;
  std::vector<QWidget*> entries_;
  QLabel* caption_;
  QToolButton* fold_;
  QFrame* popup_;
  Size size_ = Size::Large;
};

// A large ribbon button: icon above text.
QToolButton* largeButton(QWidget* parent);
// A small ribbon button: icon beside text.
QToolButton* smallButton(QWidget* parent);

}  // namespace varmex
