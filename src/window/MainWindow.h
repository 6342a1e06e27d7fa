#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QTime>
#include <array>
#include <vector>

#include "control/Program.h"
#include "core/ViewList.h"
#include "window/Icons.h"

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QSystemTrayIcon;
class QTableView;

namespace varmex {

class ReportWindow;

class ChartPanel;
class GridModel;
class InfoPanel;
class LiveTablePanel;
class NoticeBanner;
class RecordingFiles;
class RibbonBar;
class SessionQuestions;
class SettingsPanel;
class TformChart;
class UnsavedSessionNotice;

// The main window: a frame holding the ribbon and the four work panels (chart, settings, live table,
// information), with the status bar, the tray notices and the message boxes. Each panel presents its share
// of the program's View; the frame adds itself and the panels to `views` and lays the panels out.
class TSDIAppForm : public QMainWindow, public View {
  Q_OBJECT
 public:
  TSDIAppForm(Program& program, ViewList& views, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  Core& core() { return program_.core; }
  RibbonBar* ribbon() const { return ribbon_; }
  QTableView* liveTableView() const;
  GridModel* liveTableModel() const;
  QPlainTextEdit* infoPanel() const;
  NoticeBanner* noticeBanner() const { return banner_; }
  RecordingFiles* recordings() const { return recordings_; }
  UnsavedSessionNotice* unsavedSessionNotice() const { return sessionNotice_; }
  SessionQuestions* sessionQuestions() const { return questions_; }
  // Closes the window without asking about unsaved rows (a signal: nobody may be there to answer); they stay
  // in this run's session file, offered at the next start.
  void closeWithoutAsking();
  QFrame* panel(int i) const { return panels_[i]; }
  ChartPanel* chartPanel() const { return chartPanel_; }
  TformChart* formChart() const { return formChart_; }
  // The control or action with this object name.
  QAction* action(const QString& name) const;
  // The visible caption of a named control, action or ribbon group; empty when there is none.
  QString caption(const QString& objectName) const;
  // The image number a named action or button shows; -1 for none.
  int imageOf(const QString& objectName) const;
  // The items of profile group 0..2 (Diagnostics, Control, Malfunctions) by item index.
  const std::vector<QWidget*>& profileItems(int group) const;

  // A log line's time stamp: the user's long time format without the time zone.
  static QString logTime(QTime time);

  // View: the frame's share.
  std::string timeText() override;
  void trayNotice(NoticeKind kind, const std::string& title, const std::string& text) override;
  void messageBox(NoticeKind kind, const std::string& text) override;
  void panelsChanged() override;
  void statusTextChanged() override;
  void statusBarMessage(const std::string& text) override;
  void linkStateChanged() override;
  void portButtonChanged() override;
  void demoBannerChanged() override;
  void captionsChanged() override;
  void searchChanged() override;
  ReportDate reportDate() override;
  int reportTextWidth(const std::string& text, int size, bool bold) override;
  // A report that reads the black box opens its window when the reading begins; the window shows how far it
  // has got, offers to stop it and shows the report when it is there. A window the user closed meanwhile
  // stays closed.
  void reportReadingChanged() override;
  // Each report opens a window of its own; the main window goes on meanwhile.
  void reportReady(const std::shared_ptr<const ReportDocument>& report) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Closing the main window ends the program, even while a handler is waiting below this call; the chart
  // settings and the chart window's place are written. With unsaved rows it asks first.
  void closeEvent(QCloseEvent* event) override;

 private:
  void layoutPanels();
  void showStatusMessage();
  void file_btnSaveClick();
  void file_btnLoadClick();
  void saveOnExit();
  // Ctrl+P: prints the report window opened last, or says that no report is open.
  void printLastReport();

  Program& program_;
  ViewList& views_;
  IconSet icons_;
  RibbonBar* ribbon_ = nullptr;
  ChartPanel* chartPanel_ = nullptr;
  SettingsPanel* settingsPanel_ = nullptr;
  LiveTablePanel* livePanel_ = nullptr;
  InfoPanel* infoPanel_ = nullptr;
  TformChart* formChart_ = nullptr;
  std::array<QFrame*, 4> panels_{};
  NoticeBanner* banner_ = nullptr;
  QSystemTrayIcon* tray_ = nullptr;
  QLabel* linkLabel_ = nullptr;    // a lost port or a silent unit, in red, for as long as it lasts
  QLabel* statusLabel_ = nullptr;  // the unit's stage, or a warning about the profile
  QLabel* portLabel_ = nullptr;    // the port's name and rate
  QLabel* demoLabel_ = nullptr;
  QProgressBar* searchBar_ = nullptr;  // how far a running product search has got
  RecordingFiles* recordings_ = nullptr;
  UnsavedSessionNotice* sessionNotice_ = nullptr;
  QPointer<ReportWindow> readingWindow_;  // the window of the report being read
  bool readingWindowShown_ = false;       // it was opened for the report being built (and may be closed)
  SessionQuestions* questions_ = nullptr;
};

}  // namespace varmex
