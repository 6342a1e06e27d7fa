// What an engineer meets at the window: a unit that falls silent, a fault, the keyboard, the ribbon's width, the
// texts in every language. The window runs on a virtual clock with a simulated unit (or a fake port) behind it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/WindowRig.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "sim/SimulatorPort.h"
#include "window/NoticeBanner.h"
#include "window/RibbonBar.h"

using namespace varmex;

class UsabilityWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sim::Simulator> simulator_;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  Core& core() { return window_->core(); }
  State& state() { return core().state; }
  QStringList memoLines() { return window_->infoPanel()->toPlainText().split('\n'); }

  // The window at 1280 x 800 in `language`, its port open on a simulated `unit` and the unit's profile chosen.
  void openOnSimulator(const char* unit, int language = 0, double faultChance = 0) {
    const sim::Personality& personality = *sim::findPersonality(unit);
    simulator_ = std::make_unique<sim::Simulator>(personality, 7);
    simulator_->setFaultChance(faultChance);
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    auto port = std::make_unique<sim::SimulatorPort>(*simulator_, *loop);
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = language;
    options.port = "sim";
    options.profile = personality.profileName;
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1280, 800);
    rig_->start();
  }

  // The button of a profile group whose caption is translation row `row`.
  QToolButton* profileButton(int group, int row) {
    for (QWidget* w : window_->profileItems(group))
      if (auto* b = qobject_cast<QToolButton*>(w); b && b->text() == QString::fromStdString(translate(state(), row)))
        return b;
    return nullptr;
  }

  // With VARMEX_SCREENSHOTS set to a folder, the window is saved there under `name` (for the documentation).
  void keepPicture(const QString& name) {
    window_->noticeBanner()->hide();  // its notices would stay on the virtual clock
    QCoreApplication::processEvents();
    const QPixmap picture = window_->grab();
    QVERIFY(!picture.isNull());
    const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
    if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(name)));
  }

 private slots:
  void cleanup() {
    window_ = nullptr;
    rig_.reset();
    simulator_.reset();
  }

  // A unit whose ignition fails twice raises a fault: the Malfunctions group shows its code.
  void aFaultedUnitShowsItsFault_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("en") << 0 << "faulted-unit-en.png";
    QTest::newRow("ru") << 1 << "faulted-unit-ru.png";
  }
  void aFaultedUnitShowsItsFault() {
    QFETCH(int, language);
    QFETCH(QString, picture);
    openOnSimulator("air", language, 1.0);
    loop_->advance(3000);
    QToolButton* start = profileButton(1, 98);
    QVERIFY(start);
    start->click();
    loop_->advance(50000);
    QVERIFY(!state().surface.malfunctionsCaption.empty());
    keepPicture(picture);
  }
};

QTEST_MAIN(UsabilityWindowTest)
#include "UsabilityWindowTest.moc"
