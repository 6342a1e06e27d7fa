#pragma once
#include <QMainWindow>
#include <QTime>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Core.h"
#include "profiles/Buttons.h"
#include "shell/AppOptions.h"
#include "shell/Icons.h"
#include "shell/QtEventLoop.h"

class QAction;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QSpinBox;
class QCheckBox;
class QSystemTrayIcon;
class QTabWidget;
class QTableView;
class QToolButton;
class QValueAxis;
class QFrame;

namespace varmex {

namespace demo {
class DemoHeater;
}
class GridModel;
class NoticeBanner;
class RibbonGroup;

// The caption of the ribbon's one page: the program's name and version.
inline constexpr const char* kProgramCaption = "Varmex Test 1.17.3.0";

// The main window: a thin layer that turns the core's View calls into widgets and the user's clicks into
// calls of the core's handlers. Every control carries the object name the rest of the program knows it by.
class TSDIAppForm : public QMainWindow, public View {
  Q_OBJECT
 public:
  // Without a port the window drives the machine's serial port.
  explicit TSDIAppForm(const AppOptions& options, std::unique_ptr<Port> port = nullptr, QWidget* parent = nullptr);
  // With another clock (tests run the window on a virtual one); a null loop means the Qt event loop.
  TSDIAppForm(const AppOptions& options, std::unique_ptr<Port> port, std::unique_ptr<EventLoop> loop,
              QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // Start-up: port list, language, profile list, then what the options ask for (port, profile, demo). The
  // entry point takes the screenshot.
  void start();

  Core& core() { return *core_; }
  QTableView* liveTableView() const { return liveView_; }
  GridModel* liveTableModel() const { return liveModel_; }
  QPlainTextEdit* infoPanel() const { return memo_; }
  NoticeBanner* noticeBanner() const { return banner_; }
  // The control or action with this object name.
  QAction* action(const QString& name) const;
  // The visible caption of a named control, action or ribbon group; empty when there is none.
  QString caption(const QString& objectName) const;
  // The image number a named action or button shows; -1 for none.
  int imageOf(const QString& objectName) const;
  QFrame* panel(int i) const { return panels_[i]; }
  // The items of profile group 0..2 (Diagnostics, Control, Malfunctions) by item index; null where the item
  // has no widget (a hidden placeholder).
  const std::vector<QWidget*>& profileItems(int group) const { return profileItems_[group]; }

  // View
  std::string timeText() override;
  // A log line's time stamp.
  static QString logTime(QTime time);
  void infoLineAppended(const std::string& line) override;
  void infoLastLineChanged(const std::string& line) override;
  void infoCleared() override;
  void trayNotice(NoticeKind kind, const std::string& title, const std::string& text) override;
  void messageBox(NoticeKind kind, const std::string& text) override;
  void indicatorsChanged() override;
  void portButtonChanged() override;
  void panelsChanged() override;
  void captionsChanged() override;
  void profileListChanged() override;
  void statusTextChanged() override;
  void liveTableReset() override;
  void liveTableRowAppended() override;
  void liveTableCellChanged(int col, int row) override;
  void liveTableScrollToLast() override;
  void memoryGridChanged() override;
  void parameterListChanged() override;
  void controlValuesChanged() override;
  void profileGroupsChanged() override;
  void menuMarksChanged() override;
  void faultCaptionChanged() override;
  void chartPointAdded(int series) override;
  void chartCleared() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Runs a handler of the core; what it throws is shown to the user and the program goes on.
  void run(const std::function<void()>& handler);
  void showError(const QString& text);
  void selectProfile(const std::string& name);
  QAction* makeAction(const QString& name, const QString& iconName, const std::function<void()>& handler);

  // Ribbon (MainWindowRibbon.cpp).
  void buildRibbon();
  void buildApplicationMenu(QToolButton* menuButton);
  RibbonGroup* buildConnectionGroup();
  RibbonGroup* buildViewGroup();
  RibbonGroup* buildLimitGroup(int number, int firstSpin, FixedButton read, FixedButton write, const char* readName,
                               const char* writeName);
  QToolButton* fixedButton(QWidget* parent, const char* name, FixedButton button, const QString& iconName);
  RibbonGroup* buildPressureGroup();
  RibbonGroup* buildAdapterGroup();
  void setImage(QObject* target, int image);
  void setCaptionOf(const QString& objectName, const QString& text);
  void file_btnSaveClick();
  void file_btnLoadClick();

  // Profile-built groups (MainWindowProfileGroups.cpp).
  QWidget* buildProfileItem(RibbonGroup* group, const RibbonItem& item);
  QMenu* buildMenu(QWidget* owner, const std::vector<MenuItem>& items, const std::function<void(int tag)>& chosen);
  void applyMarks(QMenu* menu, const std::vector<MenuItem>& items);

  // Panels (MainWindowPanels.cpp).
  void buildPanels(QWidget* area);
  QFrame* buildChartPanel(QWidget* area);
  QFrame* buildSettingsPanel(QWidget* area);
  QTableView* makeGridView(QWidget* parent, GridModel* model, const char* name);
  void layoutPanels();
  void fitChartAxes();
  void applyDemoBanner();

  AppOptions options_;
  std::unique_ptr<demo::DemoHeater> demo_;
  std::unique_ptr<Port> port_;
  bool injectedPort_;
  std::unique_ptr<EventLoop> loop_;
  std::unique_ptr<Core> core_;
  IconSet icons_;

  QTabWidget* ribbon_ = nullptr;
  std::array<RibbonGroup*, 10> groups_{};
  QToolButton* portButton_ = nullptr;
  QComboBox* comboProfiles_ = nullptr;
  std::array<QSpinBox*, 6> spins_{};
  QCheckBox* checkBox1_ = nullptr;
  std::array<std::vector<QWidget*>, 3> profileItems_;
  QPointer<QMenu> voltageMenu_;
  QPointer<QMenu> fuelMenu_;
  QPointer<QToolButton> fuelButton_;

  std::array<QFrame*, 4> panels_{};
  QChartView* chartView_ = nullptr;
  std::array<QLineSeries*, 10> series_{};
  QValueAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  struct Range {
    bool empty = true;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
  } range_;
  GridModel* liveModel_ = nullptr;
  GridModel* memoryModel_ = nullptr;
  GridModel* paramModel_ = nullptr;
  QTableView* liveView_ = nullptr;
  QTableView* memoryView_ = nullptr;
  QTableView* paramView_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  int infoLines_ = 0;  // lines appended since the panel was last emptied
  QTabWidget* settingsTabs_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;

  NoticeBanner* banner_ = nullptr;
  QSystemTrayIcon* tray_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* demoLabel_ = nullptr;
};

}  // namespace varmex
