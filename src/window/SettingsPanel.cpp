#include "window/SettingsPanel.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "models/GridModel.h"
#include "window/SettingsPageWidget.h"
#include "window/WidgetHelpers.h"

namespace varmex {

SettingsPanel::SettingsPanel(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("Panel2");
  setFrameShape(QFrame::StyledPanel);
  const State& s = core.state;
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SettingsTabs");
  tabs_->setDocumentMode(true);
  scrollBox_ = new QScrollArea;
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setWidgetResizable(true);
  paintBackground(scrollBox_, s.shell.GridBackColor);
  tabs_->addTab(scrollBox_, QString());
  memoryModel_ = new GridModel(s.grids.StringGrid2, true, true, this);
  memoryView_ = makeGridView(nullptr, memoryModel_, "StringGrid2", s.shell.GridBackColor);
  memoryView_->horizontalHeader()->setDefaultSectionSize(30);
  tabs_->addTab(memoryView_, QString());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(tabs_);
}

void SettingsPanel::memoryGridChanged() { memoryModel_->reset(); }

void SettingsPanel::settingsPageRebuilt() {
  // The old page may hold the focus or be delivering an event: it goes once control is back in the loop.
  if (QWidget* old = scrollBox_->takeWidget()) {
    old->hide();
    old->deleteLater();
  }
  page_ = nullptr;
  if (!core_.state.settings.built) return;
  page_ = new SettingsPageWidget(core_, nullptr);
  paintBackground(page_, core_.state.shell.GridBackColor);
  // The controls sit at fixed positions: the page keeps its size and the box scrolls over it.
  page_->resize(page_->minimumSize());
  scrollBox_->setWidgetResizable(false);
  scrollBox_->setWidget(page_);
}

void SettingsPanel::settingsBoxChanged(int box) {
  if (page_) page_->showBox(box);
}

void SettingsPanel::captionsChanged() {
  const int language = core_.state.shell.LangIndex;
  tabs_->setTabText(0, qstr(translateIn(language, Row::Settings)));
  tabs_->setTabText(1, qstr(appText(language, AppText::MemoryTab)));
}

}  // namespace varmex
