#pragma once
// What the window's end-to-end tests share: varmex-sim on a pseudo-terminal in a temporary folder, and the real
// window with the sample profiles, opening that link as its port.
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "SimProcess.h"
#include "app/WindowRig.h"
#include "i18n/Language.h"

namespace varmex::test {

class E2eWindowTest : public QObject {
 protected:
  QTemporaryDir dir_;
  SimProcess sim_;
  std::unique_ptr<WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  QString link() const { return dir_.filePath("heater"); }
  State& state() { return window_->core().state; }
  QStringList memoLines() const { return window_->infoPanel()->toPlainText().split('\n'); }
  int linesWith(const QString& text) const { return static_cast<int>(memoLines().filter(text).size()); }
  QString tr(int row) { return QString::fromStdString(translate(state(), row)); }

  // The sample profiles and English, unless the options say otherwise.
  static AppOptions windowOptions() {
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = 0;
    return options;
  }
  void startWindow(const AppOptions& options) {
    rig_ = std::make_unique<WindowRig>(options);
    window_ = &rig_->window;
    rig_->start();
  }
  // The window opens the simulator's link as its port and chooses the profile.
  void openWindow(const char* profile) {
    AppOptions options = windowOptions();
    options.port = link().toStdString();
    options.profile = profile;
    startWindow(options);
  }
  // The button built from the profile in ribbon group `group` (0 Diagnostics, 1 Control, 2 Malfunctions).
  QToolButton* profileButton(int group, const QString& caption) {
    for (QWidget* w : window_->profileItems(group))
      if (auto* b = qobject_cast<QToolButton*>(w); b && b->text() == caption) return b;
    return nullptr;
  }

  // For each test's init() and cleanup().
  bool folderReady() const { return dir_.isValid(); }
  void closeAll() {
    window_ = nullptr;
    rig_.reset();
    sim_.stop();
  }
};

}  // namespace varmex::test
