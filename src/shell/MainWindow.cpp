/*
 * Implements the main window's start-up and its View side. The constructor creates the port, the
 * event loop and the Core that uses them, then builds the ribbon, panels, banner and status bar.
 * start() fills the state from the locale and the options through the core's handlers. Most
 * handlers run inside run(), which turns what they throw into an error box, and the View overrides
 * here refresh widgets from core_->state. Notices go to the tray icon when one is visible, and to
 * the banner otherwise.
 */
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>
#include <QToolButton>
#include <stdexcept>

#include "app/Demo.h"
#include "i18n/Language.h"
#include "link/ComPort.h"
#include "link/LinkControl.h"
#include "profiles/ProfileLoader.h"
#include "shell/GridModel.h"
#include "shell/NoticeBanner.h"
#include "shell/Shell.h"

namespace varmex {

namespace {

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// "Profiles" beside the executable unless the options name a folder.
std::string profilesFolder(const AppOptions& options) {
  if (!options.profilesDir.empty()) return options.profilesDir;
  return (QCoreApplication::applicationDirPath() + "/Profiles").toStdString();
}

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

}  // namespace

TSDIAppForm::TSDIAppForm(const AppOptions& options, std::unique_ptr<Port> port, QWidget* parent)
    : TSDIAppForm(options, std::move(port), nullptr, parent) {}

TSDIAppForm::TSDIAppForm(const AppOptions& options, std::unique_ptr<Port> port, std::unique_ptr<EventLoop> loop,
                         QWidget* parent)
    : QMainWindow(parent),
      options_(options),
      port_(std::move(port)),
      injectedPort_(port_ != nullptr),
      loop_(std::move(loop)) {
  if (!port_) port_ = std::make_unique<ComPort>();
  if (!loop_) loop_ = std::make_unique<QtEventLoop>();
  // port_ and loop_ are declared before core_ and filled just above, so both exist when the Core
  // is given them.
  core_ = std::make_unique<Core>(*port_, *loop_, *this, profilesFolder(options_));

  setObjectName("SDIAppForm");
  setWindowTitle(kProgramCaption);
  setWindowIcon(icons_.named("app"));
  setMinimumSize(700, 650);
  setWindowState(windowState() | Qt::WindowMaximized);

  auto* area = new QWidget(this);
  area->setObjectName("ClientArea");
  setCentralWidget(area);
  buildRibbon();
  buildPanels(area);
  banner_ = new NoticeBanner(area);

  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName("StatusBar");
  demoLabel_ = new QLabel(this);
  demoLabel_->setObjectName("DemoBanner");
  statusBar()->addWidget(statusLabel_, 1);
  statusBar()->addPermanentWidget(demoLabel_);
}

TSDIAppForm::~TSDIAppForm() {
  // Widgets go while the core still exists, so nothing they emit on the way reaches a dead core; then the
  // core's timers stop before the port and the demo heater behind it close.
  if (tray_) tray_->hide();
  // takeCentralWidget hands the client area over, so deleting it destroys the panels and banner
  // here rather than in QMainWindow's destructor.
  delete takeCentralWidget();
  core_.reset();
}

void TSDIAppForm::start() {
  State& s = core_->state;
  if (!injectedPort_) s.portList = ComPort::availablePorts();
  const bool russian =
      options_.language >= 0 ? options_.language == 1 : QLocale::system().language() == QLocale::Russian;
  // Numbers follow the user's locale on screen and in formula literals; '.' is accepted in any locale.
  const QString point = QLocale::system().decimalPoint();
  // Only a single ASCII decimal point is taken; otherwise the separator already in the state
  // stays.
  if (point.size() == 1 && point[0].unicode() < 128) s.decimalSeparator = static_cast<char>(point[0].unicode());
  core_->MathParser.setDecimalSeparator(static_cast<char32_t>(s.decimalSeparator));
  run([&] { FormCreate(*core_, russian); });
  // The language FormCreate chose can differ from the option, so the option is applied after it.
  if (options_.language >= 0 && options_.language != s.LangIndex)
    run([&] { switchLanguage(*core_, options_.language); });

  // Without a system tray, tray_ stays null and trayNotice posts to the banner.
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setVisible(true);
  }
  // The widgets are refreshed only after FormCreate has filled the state.
  indicatorsChanged();
  portButtonChanged();
  controlValuesChanged();

  if (!options_.port.empty()) {
    port_->setPortName(options_.port);
    run([&] { connect_btnOpenCloseClick(*core_); });
  }
  if (!options_.profile.empty()) selectProfile(options_.profile);
  if (options_.demo) {
    // These calls run outside run(), so a failure here reaches the catch below and is shown as a
    // notice and logged in the information panel.
    try {
      demo_ = std::make_unique<demo::DemoHeater>(options_.personality);
      port_->setPortName(demo_->devicePath());
      // Connects only when the port is not already open, as it may be after the port option above.
      if (!port_->Connected()) connect_btnOpenCloseClick(*core_);
      s.demoBanner = "Simulated heater: " + demo_->personality();
      applyDemoBanner();
      selectProfile(demo_->profileName());
    } catch (const std::exception& e) {
      trayNotice(NoticeKind::Error, translate(s, 38), e.what());
      addInfo(*core_, e.what());
    }
  }
}

// A choice made for the user: the profile list shows it as if picked there.
void TSDIAppForm::selectProfile(const std::string& name) {
  run([&] { comboboxProfilesSelect(*core_, name); });
  // The list is refreshed even when the handler threw, because run() returns normally.
  profileListChanged();
}

void TSDIAppForm::run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    // Only std::exception is caught here.
    showError(QString::fromUtf8(e.what()));
  }
}

void TSDIAppForm::showError(const QString& text) { messageBox(NoticeKind::Error, text.toStdString()); }

QAction* TSDIAppForm::makeAction(const QString& name, const QString& iconName, const std::function<void()>& handler) {
  auto* a = new QAction(this);
  a->setObjectName(name);
  if (!iconName.isEmpty()) a->setIcon(icons_.named(iconName));
  // The lambda keeps its own copy of the handler. An empty handler leaves the action unconnected.
  if (handler) connect(a, &QAction::triggered, this, [this, handler] { run(handler); });
  return a;
}

QAction* TSDIAppForm::action(const QString& name) const { return findChild<QAction*>(name); }

int TSDIAppForm::imageOf(const QString& objectName) const {
  const QObject* o = findChild<QObject*>(objectName);
  const QVariant v = o ? o->property("image") : QVariant();
  // With no such object, or no image property, the answer is Image::None.
  return v.isValid() ? v.toInt() : Image::None;
}

void TSDIAppForm::setImage(QObject* target, int image) {
  // imageOf reads this property back.
  target->setProperty("image", image);
  if (auto* a = qobject_cast<QAction*>(target)) a->setIcon(icons_.image(image));
  if (auto* b = qobject_cast<QToolButton*>(target)) b->setIcon(icons_.image(image));
}

// ---- information panel, notices, status ----

QString TSDIAppForm::logTime(QTime time) {
  // The user's long time format without the time zone, which a log line does not need.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // Every t is removed, so a format HH:mm:ss t becomes HH:mm:ss with a trailing blank that trimmed
  // drops.
  format.remove(QLatin1Char('t'));
  return QLocale::system().toString(time, format.trimmed());
}

std::string TSDIAppForm::timeText() { return logTime(QTime::currentTime()).toStdString(); }

void TSDIAppForm::infoLineAppended(const std::string& line) {
  // An empty document already shows one empty line: the first appended line takes its place.
  if (infoLines_++ == 0)
    memo_->setPlainText(qstr(line));
  else
    memo_->appendPlainText(qstr(line));
  // Keeps the newest line in view.
  memo_->moveCursor(QTextCursor::End);
}

void TSDIAppForm::infoLastLineChanged(const std::string& line) {
  QTextCursor cursor(memo_->document()->lastBlock());
  // Selects the whole last line so insertText replaces it.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(qstr(line));
}

void TSDIAppForm::infoCleared() {
  memo_->clear();
  // The next append then starts the document again with setPlainText.
  infoLines_ = 0;
}

void TSDIAppForm::trayNotice(NoticeKind kind, const std::string& title, const std::string& text) {
  // A hidden tray icon counts as none.
  if (tray_ && tray_->isVisible()) {
    tray_->showMessage(qstr(title), qstr(text), trayIconOf(kind));
    return;
  }
  banner_->post(kind, qstr(title), qstr(text));
}

void TSDIAppForm::messageBox(NoticeKind kind, const std::string& text) {
  // Window-modal without a nested event loop: a handler of the core may be running below this call.
  auto* box = new QMessageBox(boxIconOf(kind), windowTitle(), qstr(text), QMessageBox::Ok, this);
  box->setObjectName("MessageBox");
  // The box deletes itself when closed, and open() returns at once.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void TSDIAppForm::statusTextChanged() { statusLabel_->setText(qstr(core_->state.statusText)); }

void TSDIAppForm::applyDemoBanner() {
  const std::string& banner = core_->state.demoBanner;
  // A banner Simulated heater: X gives the caption followed by - Simulated heater: X.
  setWindowTitle(banner.empty() ? QString(kProgramCaption) : QString(kProgramCaption) + " - " + qstr(banner));
  demoLabel_->setText(qstr(banner));
}

// ---- connection ----

void TSDIAppForm::indicatorsChanged() {
  setImage(action("ConnectRx"), core_->state.rxImage);
  setImage(action("ConnectTx"), core_->state.txImage);
}

void TSDIAppForm::portButtonChanged() {
  const State& s = core_->state;
  // The ribbon action and the port button show the same image.
  setImage(action("connection_btnOpenClose"), s.portButtonImage);
  setImage(portButton_, s.portButtonImage);
  portButton_->setText(qstr(translate(s, s.portButtonCaptionRow)));
}

void TSDIAppForm::profileListChanged() {
  const State& s = core_->state;
  // Blocks the combo's signals so that clearing and refilling it does not reach the core as a
  // choice by the user.
  const QSignalBlocker block(comboProfiles_);
  comboProfiles_->clear();
  for (const std::string& name : s.comboboxProfiles) comboProfiles_->addItem(qstr(name));
  const int at = comboProfiles_->findText(qstr(s.comboboxText));
  comboProfiles_->setCurrentIndex(at);
  // A text missing from the list leaves no item selected and shows as the placeholder instead.
  comboProfiles_->setPlaceholderText(at < 0 ? qstr(s.comboboxText) : QString());
}

}  // namespace varmex
