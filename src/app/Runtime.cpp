#include "app/Runtime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/Demo.h"
#include "charts/ChartSettingsFile.h"
#include "control/ChartCommands.h"
#include "control/Commands.h"
#include "control/RunHandler.h"
#include "core/Log.h"
#include "core/QtEventLoop.h"
#include "core/UserFolders.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/ComPort.h"
#include "link/LinkControl.h"

namespace varmex {

std::string profilesFolder(const AppOptions& options) {
  if (!options.profilesDir.empty()) return options.profilesDir;
  return shippedProfilesFolder(QCoreApplication::applicationDirPath().toStdString());
}

std::string shippedProfilesFolder(const std::string& executableFolder) {
  const QDir beside(QString::fromStdString(executableFolder));
  if (QFileInfo(beside.filePath("Profiles")).isDir()) return beside.filePath("Profiles").toStdString();
  return QDir::cleanPath(beside.filePath(VARMEX_DATA_FROM_BINARIES "/Profiles")).toStdString();
}

std::string userProfilesFolder(const AppOptions& options) {
  if (!options.profilesDir.empty()) return {};
  const QString folder = QDir(QString::fromStdString(userFolder(UserFolder::Data))).filePath("Profiles");
  QDir().mkpath(folder);
  return folder.toStdString();
}

Runtime::Runtime(AppOptions options, std::unique_ptr<Port> port, std::unique_ptr<EventLoop> loop)
    : options_(std::move(options)), loop_(std::move(loop)), port_(std::move(port)), injectedPort_(port_ != nullptr) {
  if (!loop_) loop_ = std::make_unique<QtEventLoop>();
  if (!port_ && options_.demo && (options_.demoInProcess || !demo::pseudoTerminalsAvailable())) makeDemoInProcess();
  if (!port_) port_ = std::make_unique<ComPort>();
  program_ = std::make_unique<Program>(*port_, *loop_, views_, profilesFolder(options_));
  program_->core.userProfilesDir = userProfilesFolder(options_);
  placeChartSettings();
  if (!options_.recoveryFolder.empty())
    program_->sessions.keepSessionsIn(options_.recoveryFolder,
                                      QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz").toStdString());
}

void Runtime::placeChartSettings() {
  // Beside the executable when that folder can be written (a portable copy), otherwise in the user's
  // configuration folder. Both places are read, the one written first: an installed program still finds a
  // file placed beside it.
  std::vector<std::string> folders;
  if (!options_.configDir.empty()) {
    folders.push_back(options_.configDir);
  } else {
    folders.push_back(writableFolder(UserFolder::Config));
    for (const std::string& other :
         {QCoreApplication::applicationDirPath().toStdString(), userFolder(UserFolder::Config)})
      if (std::find(folders.begin(), folders.end(), other) == folders.end()) folders.push_back(other);
  }
  ChartState& chart = program_->core.state.chart;
  chart.settingsSources.clear();
  for (const std::string& folder : folders)
    chart.settingsSources.push_back(
        QDir(QString::fromStdString(folder)).filePath(kChartSettingsFileName).toStdString());
  chart.settingsFile = chart.settingsSources.front();
}

Runtime::~Runtime() {
  // The program's timers stop before the port and the demo heater behind it close.
  program_.reset();
}

void Runtime::start() {
  Core& core = program_->core;
  State& s = core.state;
  if (!injectedPort_) s.link.portList = ComPort::availablePorts();
  const bool russian =
      options_.language >= 0 ? options_.language == 1 : QLocale::system().language() == QLocale::Russian;
  // Numbers follow the user's locale on screen and in formula literals; '.' is accepted in any locale.
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 128) s.shell.decimalSeparator = static_cast<char>(point[0].unicode());
  program_->MathParser.setDecimalSeparator(static_cast<char32_t>(s.shell.decimalSeparator));
  runHandler(core, [&] { FormCreate(core, russian); });
  if (options_.language >= 0 && options_.language != s.shell.LangIndex)
    runHandler(core, [&] { switchLanguage(core, options_.language); });
  runHandler(core, [&] { program_->sessions.offerUnsavedSession(); });

  if (!options_.port.empty()) {
    port_->setPortName(options_.port);
    runHandler(core, [&] { connect_btnOpenCloseClick(core); });
  }
  // A close during the profile's version probe ends the start-up there.
  if (!options_.profile.empty()) selectProfile(options_.profile);
  if (options_.demo && !core.loop.quitting()) startDemo();
  if (options_.search && !core.loop.quitting()) selectProfile(translate(s, Row::AutoSearch));
}

std::string Runtime::finish(bool keepUnsaved) { return program_->sessions.endSession(keepUnsaved); }

void Runtime::selectProfile(const std::string& name) {
  Core& core = program_->core;
  runHandler(core, [&] { comboboxProfilesSelect(core, name); });
  core.view.profileListChanged();
}

void Runtime::makeDemoInProcess() {
  try {
    demo_ = std::make_unique<demo::DemoHeater>(options_.personality, demo::DemoLine::InProcess, *loop_);
    port_ = demo_->takePort();
  } catch (const std::exception& e) {
    demoError_ = e.what();  // told when the demo starts, where the window shows it
  }
}

void Runtime::startDemo() {
  Core& core = program_->core;
  try {
    if (!demoError_.empty()) throw std::runtime_error(demoError_);
    if (!demo_)
      demo_ = std::make_unique<demo::DemoHeater>(options_.personality, demo::DemoLine::PseudoTerminal, *loop_);
    port_->setPortName(demo_->devicePath());
    if (!port_->Connected()) connect_btnOpenCloseClick(core);
    core.state.shell.demoHeater = demo_->personality();
    core.view.demoBannerChanged();
    // With --search the search finds the simulated unit instead.
    if (!options_.search) {
      selectProfile(demo_->profileName());
      plotDemoColumns();
    }
  } catch (const std::exception& e) {
    trayNotice(core, NoticeKind::Error, translate(core.state, Row::Error), e.what(), true);
  }
}

// A newcomer sees a moving chart at once: the flame temperature and the voltage are drawn from the start, as if
// their columns had been double-clicked.
void Runtime::plotDemoColumns() {
  constexpr int kFlameTemperatureRow = 87;
  constexpr int kVoltageRow = 92;
  Core& core = program_->core;
  const auto& columns = core.state.profile.columns;
  for (int row : {kFlameTemperatureRow, kVoltageRow})
    for (size_t c = 0; c < columns.size(); ++c)
      if (columns[c].id == row && !columns[c].plotted) {
        const int tableColumn = static_cast<int>(c) + 1;
        runHandler(core, [&] { toggleColumnChartLine(core, tableColumn); });
        break;
      }
}

}  // namespace varmex
