#pragma once
#include <QFrame>

class QAction;
class QBoxLayout;
class QLabel;
class QToolButton;

namespace varmex {

// One group of the ribbon: its items side by side, its caption underneath.
class RibbonGroup : public QFrame {
  Q_OBJECT
 public:
  RibbonGroup(const QString& objectName, QWidget* parent = nullptr);

  QString caption() const;
  void setCaption(const QString& text);
  // Where the items go.
  QBoxLayout* items() const { return items_; }
  void addItem(QWidget* item);
  QWidget* addSeparator();
  // Removes and deletes every item.
  void clearItems();

 private:
  QBoxLayout* items_;
  QLabel* caption_;
};

// A large ribbon button: icon above text.
QToolButton* largeButton(QWidget* parent);
// A small ribbon button: icon beside text.
QToolButton* smallButton(QWidget* parent);

}  // namespace varmex
