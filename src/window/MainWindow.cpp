/*
 * Builds the main window: a ribbon, four panels placed by panelPlacement, a notice banner, a
 * hidden detached chart window, status-bar widgets and, where the desktop has one, a tray icon.
 * The window registers itself with the view list first and then its parts, so core notifications
 * reach all of them; the destructor takes them all off again. Status-bar texts are pulled from the
 * core state whenever a notification arrives. Closing asks SessionQuestions first, then stops any
 * running wait and saves the chart window place and chart settings. Report windows are created
 * here, including one that shows a report while it is still being read.
 */
#include "window/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <initializer_list>
#include <iostream>

#include "control/ChartCommands.h"
#include "control/Recordings.h"
#include "control/RunHandler.h"
#include "i18n/AppTexts.h"
#include "link/StatusLine.h"
#include "render/ReportPainter.h"
#include "search/SearchProgress.h"
#include "shell/PanelLayout.h"
#include "window/ChartPanel.h"
#include "window/ChartWindowPlace.h"
#include "window/FormChart.h"
#include "window/InfoPanel.h"
#include "window/LiveTablePanel.h"
#include "window/NoticeBanner.h"
#include "window/RecordingFiles.h"
#include "window/ReportWindow.h"
#include "window/RibbonBar.h"
#include "window/RibbonGroup.h"
#include "window/SessionQuestions.h"
#include "window/SettingsPanel.h"
#include "window/UnsavedSessionNotice.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

// layoutPanels gives the ribbon this fixed height across the whole width of the central widget.
constexpr int kRibbonHeight = 143;

// Every kind other than Warning and Error shows as Information.
QSystemTrayIcon::MessageIcon trayIconOf(NoticeKind kind) {
  switch (kind) {
    case NoticeKind::Warning:
      return QSystemTrayIcon::Warning;
    case NoticeKind::Error:
      return QSystemTrayIcon::Critical;
    default:
      return QSystemTrayIcon::Information;
  }
}

QMessageBox::Icon boxIconOf(NoticeKind kind) {
  switch (kind) {
    case NoticeKind::Warning:
      return QMessageBox::Warning;
    case NoticeKind::Error:
      return QMessageBox::Critical;
    default:
      return QMessageBox::Information;
  }
}

// A status-bar text that must be seen (a warning, a lost link) stands out in its colours, the same on a light
// or a dark desktop.
void setTone(QLabel* label, StatusTone tone) {
  // Plain, or any other tone, clears the style sheet so the label returns to the desktop's own
  // look.
  switch (tone) {
    case StatusTone::Alert:
      label->setStyleSheet("QLabel { background: #c62828; color: white; padding: 1px 6px; font-weight: bold; }");
      break;
    case StatusTone::Warning:
      label->setStyleSheet("QLabel { background: #ffd54f; color: black; padding: 1px 6px; }");
      break;
    default:
      label->setStyleSheet(QString());
      break;
  }
  // The tone is also stored as a dynamic property, so it can be read back without parsing the
  // style sheet.
  label->setProperty("tone", static_cast<int>(tone));
}

}  // namespace

TSDIAppForm::TSDIAppForm(Program& program, ViewList& views, QWidget* parent)
    : QMainWindow(parent), program_(program), views_(views) {
  Core& core = program_.core;
  setObjectName("SDIAppForm");
  setWindowTitle(kProgramCaption);
  setWindowIcon(icons_.named("app"));
  setMinimumSize(700, 650);
  setWindowState(windowState() | Qt::WindowMaximized);

  auto* area = new QWidget(this);
  area->setObjectName("ClientArea");
  setCentralWidget(area);
  ribbon_ = new RibbonBar(core, icons_, area);
  // The index order 0 to 3 is the order that layoutPanels uses for both the placement rectangles
  // and panelVisible.
  panels_[0] = chartPanel_ = new ChartPanel(core, area);
  panels_[1] = settingsPanel_ = new SettingsPanel(core, area);
  panels_[2] = livePanel_ = new LiveTablePanel(core, area);
  panels_[3] = infoPanel_ = new InfoPanel(core, area);
  banner_ = new NoticeBanner(area);
  // The detached chart window: made now, hidden, where it was last time.
  formChart_ = new TformChart(core, this);
  restoreChartWindowPlace(*formChart_, chartWindowPlaces(core.state.chart.settingsSources));
  // These two connections keep the ribbon's chart-window toggle and the window's real visibility
  // in step, whichever side changes.
  connect(ribbon_, &RibbonBar::chartWindowToggled, formChart_, &QWidget::setVisible);
  connect(formChart_, &TformChart::visibilityChanged, ribbon_, &RibbonBar::setChartWindowShown);
  connect(ribbon_, &RibbonBar::exitRequested, this, &QWidget::close);
  connect(ribbon_, &RibbonBar::saveRequested, this, [this] { file_btnSaveClick(); });
  connect(ribbon_, &RibbonBar::loadRequested, this, [this] { file_btnLoadClick(); });
  recordings_ = new RecordingFiles(core, this);
  questions_ = new SessionQuestions(core, *recordings_, this);
  connect(ribbon_, &RibbonBar::clearRequested, questions_, &SessionQuestions::clear);
  sessionNotice_ = new UnsavedSessionNotice(core, area);
  // Opens the session offered by the notice. The callback tells the session keeper once the load
  // has gone through, and the origin marks the load as an unsaved session.
  connect(sessionNotice_, &UnsavedSessionNotice::openRequested, this, [this] {
    SessionKeeper& sessions = program_.sessions;
    recordings_->loadFrom(
        qstr(program_.core.state.recording.offeredSession), [&sessions] { sessions.unsavedSessionOpened(); },
        RecordingOrigin::UnsavedSession);
  });
  // Discarding runs through runHandler like the program's other handlers.
  connect(sessionNotice_, &UnsavedSessionNotice::discardRequested, this,
          [this] { runHandler(program_.core, [this] { program_.sessions.discardUnsavedSession(); }); });
  // The application menu is hidden: the window carries the shortcuts.
  const std::pair<const char*, QKeySequence> shortcuts[] = {
      {"Action1", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Action5", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Action6", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"connection_btnOpenClose", QKeySequence(Qt::Key_F5)},
  };
  // Each action is looked up among the window's children by object name. WindowShortcut with
  // addAction lets the keys work anywhere in this window while the menu that holds the action is
  // hidden.
  for (const auto& [name, keys] : shortcuts) {
    QAction* a = action(name);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  // Ctrl+P prints the report window opened last, from the main window as from the report itself.
  auto* print = new QAction(this);
  print->setObjectName("PrintReport");
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(print, &QAction::triggered, this, &TSDIAppForm::printLastReport);
  addAction(print);

  // The link label is always in the alert tone and stays hidden until linkStateChanged has trouble
  // text for it.
  linkLabel_ = new QLabel(this);
  linkLabel_->setObjectName("LinkState");
  setTone(linkLabel_, StatusTone::Alert);
  linkLabel_->hide();
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName("StatusBar");
  portLabel_ = new QLabel(this);
  portLabel_->setObjectName("PortState");
  demoLabel_ = new QLabel(this);
  demoLabel_->setObjectName("DemoBanner");
  searchBar_ = new QProgressBar(this);
  searchBar_->setObjectName("SearchProgress");
  searchBar_->setMaximumWidth(200);
  searchBar_->setTextVisible(false);
  searchBar_->hide();
  // showMessage covers the ordinary widgets (link and status) for its timeout; the permanent
  // widgets on the right stay visible.
  statusBar()->addWidget(linkLabel_);
  statusBar()->addWidget(statusLabel_, 1);
  statusBar()->addPermanentWidget(searchBar_);
  statusBar()->addPermanentWidget(portLabel_);
  statusBar()->addPermanentWidget(demoLabel_);

  // Without a tray, tray_ stays null and trayNotice posts to the banner instead.
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setVisible(true);
  }

  // The frame first: it answers the questions (the time of a log line).
  views_.add(*this);
  for (View* v : std::initializer_list<View*>{ribbon_, chartPanel_, settingsPanel_, livePanel_, infoPanel_, formChart_,
                                              sessionNotice_})
    views_.add(*v);
  // The ribbon and port label are filled from the current state once, because views only hear
  // about later changes.
  ribbon_->indicatorsChanged();
  ribbon_->portButtonChanged();
  portButtonChanged();
  ribbon_->controlValuesChanged();
}

TSDIAppForm::~TSDIAppForm() {
  // Nothing the program does from here on reaches a widget being taken down.
  for (View* v : std::initializer_list<View*>{this, ribbon_, chartPanel_, settingsPanel_, livePanel_, infoPanel_,
                                              formChart_, sessionNotice_})
    views_.remove(*v);
  // The tray icon is hidden explicitly as the window is taken down.
  if (tray_) tray_->hide();
}

QTableView* TSDIAppForm::liveTableView() const { return livePanel_->view(); }
GridModel* TSDIAppForm::liveTableModel() const { return livePanel_->model(); }
QPlainTextEdit* TSDIAppForm::infoPanel() const { return infoPanel_->memo(); }
const std::vector<QWidget*>& TSDIAppForm::profileItems(int group) const { return ribbon_->profileItems(group); }

QAction* TSDIAppForm::action(const QString& name) const { return findChild<QAction*>(name); }

// The casts are tried in this order: a ribbon group answers with its own caption before any more
// general type is tried. An unknown name gives an empty string.
QString TSDIAppForm::caption(const QString& objectName) const {
  QObject* o = findChild<QObject*>(objectName);
  if (auto* g = qobject_cast<RibbonGroup*>(o)) return g->caption();
  if (auto* a = qobject_cast<QAction*>(o)) return a->text();
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
  return {};
}

// Image::None is returned when no child has that name or when the child has no "image" property.
int TSDIAppForm::imageOf(const QString& objectName) const {
  const QObject* o = findChild<QObject*>(objectName);
  const QVariant v = o ? o->property("image") : QVariant();
  return v.isValid() ? v.toInt() : Image::None;
}

// ---- time, notices, status ----

QString TSDIAppForm::logTime(QTime time) {
  // Removing 't', the time-zone field, and trimming turns a format such as "HH:mm:ss t" into
  // "HH:mm:ss".
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return QLocale::system().toString(time, format.trimmed());
}

std::string TSDIAppForm::timeText() { return logTime(QTime::currentTime()).toStdString(); }

// A visible tray icon takes the notice; otherwise the banner inside the window shows it.
void TSDIAppForm::trayNotice(NoticeKind kind, const std::string& title, const std::string& text) {
  if (tray_ && tray_->isVisible()) {
    tray_->showMessage(qstr(title), qstr(text), trayIconOf(kind));
    return;
  }
  banner_->post(kind, qstr(title), qstr(text));
}

void TSDIAppForm::messageBox(NoticeKind kind, const std::string& text) {
  // Window-modal without a nested event loop: a handler of the program may be running below this call.
  auto* box = new QMessageBox(boxIconOf(kind), windowTitle(), qstr(text), QMessageBox::Ok, this);
  box->setObjectName("MessageBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// The text and its tone both come from statusMessage, so a warning keeps its colours whenever the
// text is refreshed.
void TSDIAppForm::showStatusMessage() {
  const StatusLine message = statusMessage(program_.core.state);
  statusLabel_->setText(qstr(message.text));
  setTone(statusLabel_, message.tone);
}

void TSDIAppForm::statusTextChanged() {
  // While a search runs the status bar tells how far it has got.
  if (!program_.core.state.search.SearchActive) showStatusMessage();
}

void TSDIAppForm::linkStateChanged() {
  const std::string trouble = linkTroubleText(program_.core.state);
  linkLabel_->setText(qstr(trouble));
  linkLabel_->setVisible(!trouble.empty());
}

// No port name gives a blank label. A positive rate means the port is open and its rate is shown;
// a rate of zero or below shows the closed state.
void TSDIAppForm::portButtonChanged() {
  const ShellState& s = program_.core.state.shell;
  const int language = s.LangIndex;
  portLabel_->setText(s.port.name.empty() ? QString()
                      : s.port.rate > 0
                          ? qstr(appText(language, AppText::PortOpenState, {s.port.name, std::to_string(s.port.rate)}))
                          : qstr(appText(language, AppText::PortClosedState, {s.port.name})));
}

void TSDIAppForm::statusBarMessage(const std::string& text) {
  constexpr int kShownMs = 8000;
  // The message covers the ordinary status text for 8 seconds, after which Qt shows that text
  // again.
  statusBar()->showMessage(qstr(text), kShownMs);
}

void TSDIAppForm::searchChanged() {
  const State& s = program_.core.state;
  // When the search ends, the bar is hidden and the ordinary status text and tone come back.
  if (!s.search.SearchActive) {
    searchBar_->hide();
    showStatusMessage();
    return;
  }
  // Between two rates the search has nothing new to say: the last text stays.
  const std::string text = searchStatusText(s);
  // An empty text leaves the previous search text on the label.
  if (!text.empty()) {
    statusLabel_->setText(qstr(text));
    setTone(statusLabel_, StatusTone::Plain);
  }
  // The bar's range follows the search's total, so a total that changes while the search runs is
  // still shown in proportion.
  const SearchProgress progress = searchProgress(s.search);
  searchBar_->setRange(0, progress.total);
  searchBar_->setValue(progress.done);
  searchBar_->show();
}

void TSDIAppForm::demoBannerChanged() {
  const ShellState& s = program_.core.state.shell;
  // With no simulated heater, the title is the bare program caption and the demo label is empty.
  const QString banner =
      s.demoHeater.empty() ? QString() : qstr(appText(s.LangIndex, AppText::SimulatedHeater) + s.demoHeater);
  setWindowTitle(banner.isEmpty() ? QString(kProgramCaption) : QString(kProgramCaption) + " - " + banner);
  demoLabel_->setText(banner);
}

void TSDIAppForm::captionsChanged() {
  // Each of these re-reads the language, so every text the window builds itself follows a language
  // change.
  demoBannerChanged();
  // The status bar's own texts follow the language.
  statusTextChanged();
  linkStateChanged();
  portButtonChanged();
}

// ---- exit ----

void TSDIAppForm::closeWithoutAsking() {
  // The session questions are told first, then the ordinary close path runs, so closeEvent still
  // stops the loop and saves.
  questions_->closeWithoutAsking();
  close();
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  // When the session questions refuse, the event is ignored and the window stays open with nothing
  // saved.
  if (!questions_->mayClose()) {
    event->ignore();
    return;
  }
  // A wait running below (a profile's version probe) ends and unwinds, and no new one starts.
  program_.core.loop.requestQuit();
  saveOnExit();
  QMainWindow::closeEvent(event);
}

void TSDIAppForm::saveOnExit() {
  Core& core = program_.core;
  const int language = core.state.shell.LangIndex;
  std::vector<std::string> failures;
  std::string error;
  // The chart window closes with the program; its place is kept once it has been shown.
  formChart_->close();
  // The place is only saved when the window was shown at some point, a settings file is named and
  // it maps to at least one place.
  const auto places = chartWindowPlaces({core.state.chart.settingsFile});
  if (formChart_->wasShown() && !places.empty() && !core.state.chart.settingsFile.empty() &&
      !saveChartWindowPlace(*formChart_, places.front(), error))
    failures.push_back(appText(language, AppText::ChartWindowNotSaved, {error}));
  // The chart settings are saved whether or not saving the place failed; each failure is collected
  // separately.
  if (!charFormDestroy(core, error)) failures.push_back(appText(language, AppText::ChartSettingsNotSaved, {error}));
  for (const std::string& failure : failures) {
    std::cerr << "varmextest: " << failure << '\n';
    // The window is going: a box that waits for the user is the last chance to say so.
    if (QGuiApplication::platformName() != "offscreen") QMessageBox::warning(this, windowTitle(), qstr(failure));
  }
}

// ---- reports ----

ReportDate TSDIAppForm::reportDate() {
  const QDateTime now = QDateTime::currentDateTime();
  // The date is in ISO form, followed by the hour and the minute as numbers.
  return {now.date().toString(Qt::ISODate).toStdString(), now.time().hour(), now.time().minute()};
}

int TSDIAppForm::reportTextWidth(const std::string& text, int size, bool bold) {
  return varmex::reportTextWidth(qstr(text), size, bold);
}

void TSDIAppForm::reportReadingChanged() {
  const ReportsState& r = program_.core.state.reports;
  // readingWindowShown_ makes sure at most one reading window is opened per build, even after that
  // window has been closed.
  if (r.reading && !readingWindowShown_) {
    readingWindowShown_ = true;
    readingWindow_ = new ReportWindow(program_.core, this);
    readingWindow_->showMaximized();
  }
  if (readingWindow_) readingWindow_->readingChanged();
  if (r.building) return;
  // The report is built: a window still waiting got no report.
  if (readingWindow_ && readingWindow_->reading()) readingWindow_->close();
  readingWindow_ = nullptr;
  readingWindowShown_ = false;
}

void TSDIAppForm::reportReady(const std::shared_ptr<const ReportDocument>& report) {
  // While a build has a reading window, the finished report goes into that window, or nowhere if
  // it has been closed. Otherwise each report opens a window of its own.
  if (readingWindowShown_) {
    if (readingWindow_) readingWindow_->showReport(report);
    return;
  }
  auto* window = new ReportWindow(report, program_.core, this);
  window->showMaximized();
}

void TSDIAppForm::printLastReport() {
  // Direct children come in creation order, so the search runs from the newest. The first visible
  // window that is not still reading prints; when none qualifies, the status bar says so.
  const QList<ReportWindow*> reports = findChildren<ReportWindow*>(Qt::FindDirectChildrenOnly);
  for (auto it = reports.rbegin(); it != reports.rend(); ++it)
    if ((*it)->isVisible() && !(*it)->reading()) return (*it)->ButtonReportPrint();
  statusBarMessage(appText(program_.core.state.shell.LangIndex, AppText::NoReportToPrint));
}

// ---- layout ----

void TSDIAppForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutPanels();
}

void TSDIAppForm::panelsChanged() { layoutPanels(); }

void TSDIAppForm::layoutPanels() {
  const ShellState& s = program_.core.state.shell;
  // The ribbon is placed at every layout, so it follows the width of the central widget.
  ribbon_->setGeometry(0, 0, centralWidget()->width(), kRibbonHeight);
  // The placement counts from the window's outer size, as the panels' positions always have.
  const QSize outer = frameGeometry().size();
  // The panels' rectangles are worked out from the visible panels and the window's frame size, as
  // the comment above says.
  const auto rects = panelPlacement(panelMask(s.panelVisible), outer.width(), outer.height());
  for (int i = 0; i < 4; ++i) {
    const PanelRect& r = rects[i];
    // Negative sizes from the placement are clamped to zero, and each panel's visibility follows
    // its flag in the state.
    panels_[i]->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
    panels_[i]->setVisible(s.panelVisible[i]);
  }
  // The banner is raised after the panels have been moved so that it stays on top of them.
  if (banner_->isVisible()) banner_->raise();
}

// ---- recordings ----

void TSDIAppForm::file_btnSaveClick() { recordings_->file_btnSaveClick(); }
// Loading, like saving, is left entirely to RecordingFiles.
void TSDIAppForm::file_btnLoadClick() { recordings_->file_btnLoadClick(); }

}  // namespace varmex
