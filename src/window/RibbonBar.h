#pragma once
#include <QPointer>
#include <QTabWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/Core.h"
#include "profiles/Buttons.h"
#include "shell/ProgramCaption.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace varmex {

class IconSet;
class RibbonGroup;

// The ribbon: the application menu, the fixed groups (connection, view, hysteresis, voltage limits,
// pressure, adapter check) and the three groups built from the profile. It presents the ribbon's share of the
// View and turns clicks into calls of the program's handlers.
class RibbonBar : public QTabWidget, public View {
  Q_OBJECT
 public:
  RibbonBar(Core& core, IconSet& icons, QWidget* parent);

  // The items of profile group 0..2 (Diagnostics, Control, Malfunctions) by item index; null where the item
  // has no widget (a hidden placeholder).
  const std::vector<QWidget*>& profileItems(int group) const { return profileItems_[group]; }
  // Sets the image number a named action or button shows (kept in its "image" property for tests).
  void setImage(QObject* target, int image);
  // The "Chart window" toggle follows the detached chart window.
  void setChartWindowShown(bool shown);

  void indicatorsChanged() override;
  void portButtonChanged() override;
  void panelsChanged() override;
  void captionsChanged() override;
  void profileListChanged() override;
  void controlValuesChanged() override;
  void profileGroupsChanged() override;
  void menuMarksChanged() override;
  void faultCaptionChanged() override;
  void linkStateChanged() override;
  void searchChanged() override;

  // Folds groups, the least used first, until the ribbon fits its width; unfolds them when there is room.
  void fitGroups();
  // The same, once control is back in the event loop.
  void scheduleFit();
  RibbonGroup* group(int index) const { return groups_[index]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 signals:
  void exitRequested();
  void saveRequested();
  void loadRequested();
  void clearRequested();  // the window asks first when rows would be lost
  void chartWindowToggled(bool show);

 private:
  void run(const std::function<void()>& handler);
  QAction* makeAction(const QString& name, const QString& iconName, const std::function<void()>& handler);
  QAction* namedAction(const char* name) const;

  void buildApplicationMenu(QToolButton* menuButton);
  RibbonGroup* buildConnectionGroup();
  RibbonGroup* buildViewGroup();
  RibbonGroup* buildLimitGroup(int number, int firstSpin, FixedButton read, FixedButton write, const char* readName,
                               const char* writeName);
  QToolButton* fixedButton(QWidget* parent, const char* name, FixedButton button, const QString& iconName);
  RibbonGroup* buildPressureGroup();
  RibbonGroup* buildAdapterGroup();
  void setCaptionOf(const QString& objectName, const QString& text);
  int neededWidth() const;
  void orderTabStops();

  // The groups built from the profile (RibbonProfileGroups.cpp).
  QWidget* buildProfileItem(RibbonGroup* group, const RibbonItem& item);
  QMenu* buildMenu(QWidget* owner, const std::vector<MenuItem>& items, const std::function<void(int tag)>& chosen);
  void applyMarks(QMenu* menu, const std::vector<MenuItem>& items);

  Core& core_;
  IconSet& icons_;
  std::array<RibbonGroup*, 10> groups_{};
  QToolButton* portButton_ = nullptr;
  QComboBox* comboProfiles_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  bool fitPending_ = false;
  std::array<QSpinBox*, 6> spins_{};
  QCheckBox* checkBox1_ = nullptr;
  std::array<std::vector<QWidget*>, 3> profileItems_;
  QPointer<QMenu> voltageMenu_;
  QPointer<QMenu> fuelMenu_;
  QPointer<QToolButton> fuelButton_;
};

}  // namespace varmex
