#pragma once
#include <QFrame>

#include "core/Core.h"

class QScrollArea;
class QTabWidget;
class QTableView;

namespace varmex {

class GridModel;
class SettingsPageWidget;

// Panel 2: the settings page (ScrollBox1) and the memory grid (StringGrid2) on two tabs.
class SettingsPanel : public QFrame, public View {
  Q_OBJECT
 public:
  SettingsPanel(Core& core, QWidget* parent);

  // The settings page shown in ScrollBox1; null until the first settings answer.
  SettingsPageWidget* page() const { return page_; }

  void memoryGridChanged() override;
  void captionsChanged() override;
  void settingsPageRebuilt() override;
  void settingsBoxChanged(int box) override;

 private:
  Core& core_;
  QTabWidget* tabs_;
  QScrollArea* scrollBox_;
  SettingsPageWidget* page_ = nullptr;
  GridModel* memoryModel_;
  QTableView* memoryView_;
};

}  // namespace varmex
