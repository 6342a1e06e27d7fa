#pragma once
#include <QFrame>

#include "core/Core.h"

class QScrollArea;
class QTabWidget;
class QTableView;

namespace varmex {

class GridModel;

// Panel 2: the settings page (ScrollBox1) and the memory grid (StringGrid2) on two tabs.
class SettingsPanel : public QFrame, public View {
  Q_OBJECT
 public:
  SettingsPanel(Core& core, QWidget* parent);

  void memoryGridChanged() override;
  void captionsChanged() override;

 private:
  Core& core_;
  QTabWidget* tabs_;
  QScrollArea* scrollBox_;
  GridModel* memoryModel_;
  QTableView* memoryView_;
};

}  // namespace varmex
