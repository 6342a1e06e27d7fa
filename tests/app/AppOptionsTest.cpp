/*
 * Tests parseAppOptions and appUsage by feeding them command lines built from string lists.
 * Table-driven slots check the options each good line yields and the exact one-line message for
 * each bad one. Other slots check file names given as bare arguments, the --search switch and
 * help. Each case starts from a fresh AppOptions, so no case depends on another.
 */
#include <QTest>
#include <vector>

#include "app/AppOptions.h"
#include "sim/Personality.h"

using namespace varmex;

namespace {

// The lists carry no program name: the first element is parsed as an argument, as the stray word
// case shows.
bool parse(const QStringList& args, AppOptions& options, std::string& message, bool& help) {
  // The UTF-8 bytes are kept in storage while argv points into them. argv is built in a second
  // loop, once storage has stopped growing.
  std::vector<QByteArray> storage;
  for (const QString& arg : args) storage.push_back(arg.toUtf8());
  std::vector<const char*> argv;
  for (const QByteArray& arg : storage) argv.push_back(arg.constData());
  return parseAppOptions(static_cast<int>(argv.size()), argv.data(), options, message, help);
}

}  // namespace

class AppOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  // A language of -1 means no --lang was given; the names map to columns en 0, ru 1, de 2 and ja
  // 6.
  void goodCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("profilesDir");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("personality");
    QTest::addColumn<QString>("screenshot");

    QTest::newRow("nothing") << QStringList{} << ""
                             << "" << -1 << "" << false << ""
                             << "";
    QTest::newRow("port and profile") << QStringList{"--port", "/dev/pts/3", "--profile", "Air 2D"} << "/dev/pts/3"
                                      << "" << -1 << "Air 2D" << false << ""
                                      << "";
    // The --name=value form gives the same results as a value in the next argument.
    QTest::newRow("inline values") << QStringList{"--port=COM3", "--profiles-dir=/opt/p", "--lang=de"} << "COM3"
                                   << "/opt/p" << 2 << "" << false << ""
                                   << "";
    QTest::newRow("english") << QStringList{"--lang", "en"} << ""
                             << "" << 0 << "" << false << ""
                             << "";
    QTest::newRow("russian") << QStringList{"--lang", "ru"} << ""
                             << "" << 1 << "" << false << ""
                             << "";
    QTest::newRow("japanese is column 6") << QStringList{"--lang", "ja"} << ""
                                          << "" << 6 << "" << false << ""
                                          << "";
    QTest::newRow("demo with personality") << QStringList{"--personality", "liquid", "--demo"} << ""
                                           << "" << -1 << "" << true << "liquid"
                                           << "";
    QTest::newRow("screenshot") << QStringList{"--demo", "--screenshot", "docs/shot.png"} << ""
                                << "" << -1 << "" << true << ""
                                << "docs/shot.png";
    // A repeated option is not an error: its last value replaces the earlier one.
    QTest::newRow("last one wins") << QStringList{"--lang", "ru", "--lang", "ja"} << ""
                                   << "" << 6 << "" << false << ""
                                   << "";
  }

  void goodCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, port);
    QFETCH(QString, profilesDir);
    QFETCH(int, language);
    QFETCH(QString, profile);
    QFETCH(bool, demo);
    QFETCH(QString, personality);
    QFETCH(QString, screenshot);

    // The preset port, message and help flag check that a successful parse resets them. The
    // "nothing" row expects an empty port, so options are not merged with old values.
    AppOptions options;
    options.port = "stale";
    std::string message = "stale";
    bool help = true;
    QVERIFY(parse(args, options, message, help));
    QVERIFY(message.empty());
    QVERIFY(!help);
    QCOMPARE(QString::fromStdString(options.port), port);
    QCOMPARE(QString::fromStdString(options.profilesDir), profilesDir);
    QCOMPARE(options.language, language);
    QCOMPARE(QString::fromStdString(options.profile), profile);
    QCOMPARE(options.demo, demo);
    QCOMPARE(QString::fromStdString(options.personality), personality);
    QCOMPARE(QString::fromStdString(options.screenshot), screenshot);
  }

  // Each failure yields exactly the message listed. Language columns are not accepted as numbers,
  // and an argument starting with -- is never taken as a value.
  void badCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{"--verbose"} << "unknown option --verbose (see --help)";
    QTest::newRow("single dash") << QStringList{"-p", "COM3"} << "unknown option -p (see --help)";
    QTest::newRow("stray word") << QStringList{"COM3"} << "unexpected argument COM3 (see --help)";
    QTest::newRow("value missing at end") << QStringList{"--port"} << "--port needs a value";
    QTest::newRow("value is the next option") << QStringList{"--profile", "--demo"} << "--profile needs a value";
    QTest::newRow("empty inline value") << QStringList{"--profiles-dir="} << "--profiles-dir needs a value";
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << "--lang must be one of en, ru, de, ja, not fr";
    QTest::newRow("language by column") << QStringList{"--lang", "6"} << "--lang must be one of en, ru, de, ja, not 6";
    QTest::newRow("demo takes no value") << QStringList{"--demo=yes"} << "--demo takes no value";
    // --personality is only valid together with --demo; the list of accepted names comes from
    // sim::personalityNames.
    QTest::newRow("personality alone") << QStringList{"--personality", "liquid"} << "--personality needs --demo";
    QTest::newRow("unknown personality") << QStringList{"--demo", "--personality", "nope"}
                                         << "--personality must be one of " +
                                                QString::fromStdString(sim::personalityNames()) + ", not nope";
    QTest::newRow("demo has its own port") << QStringList{"--demo", "--port", "COM3"}
                                           << "--port cannot be used with --demo (the demo heater has its own port)";
    QTest::newRow("search chooses the profile")
        << QStringList{"--port", "COM3", "--search", "--profile", "Air"}
        << "--search cannot be used with --profile (the search chooses the profile)";
    QTest::newRow("search takes no value") << QStringList{"--search=yes"} << "--search takes no value";
  }

  // What the desktop passes when a profile or a recording is opened with the program.
  void filesNamedOnTheCommandLine() {
    // Example: a .pfl file, with any letter case, is split into its folder and its name without
    // the extension. A bare name gets "." as its folder. A .data file becomes recordingFile and
    // may come with --port. A second file, or any other extension, counts as a stray argument.
    struct Case {
      QStringList args;
      const char* profilesDir;
      const char* profile;
      const char* recording;
      const char* message;
    } cases[] = {
        {{"C:/Users/Иван/Профили/Calda 2.pfl"}, "C:/Users/Иван/Профили", "Calda 2", "", ""},
        {{"Air.PFL", "--lang", "ru"}, ".", "Air", "", ""},
        {{"--port", "COM3", "/home/ivan/Запись 1.data"}, "", "", "/home/ivan/Запись 1.data", ""},
        {{"run.DATA"}, "", "", "run.DATA", ""},
        {{"a.pfl", "--profile", "B"}, "", "", "",
         "a profile file (a.pfl) cannot be used with --profile, --profiles-dir or --search"},
        {{"a.data", "b.data"}, "", "", "", "unexpected argument b.data (see --help)"},
        {{"notes.txt"}, "", "", "", "unexpected argument notes.txt (see --help)"},
    };
    for (const Case& c : cases) {
      AppOptions options;
      std::string message;
      bool help = false;
      // A parse should succeed exactly when the case expects no message.
      QCOMPARE(parse(c.args, options, message, help), std::string(c.message).empty());
      QCOMPARE(QString::fromStdString(message), QString::fromUtf8(c.message));
      // The options are only compared after a successful parse.
      if (!message.empty()) continue;
      QCOMPARE(QString::fromStdString(options.profilesDir), QString::fromUtf8(c.profilesDir));
      QCOMPARE(QString::fromStdString(options.profile), QString::fromUtf8(c.profile));
      QCOMPARE(QString::fromStdString(options.recordingFile), QString::fromUtf8(c.recording));
    }
  }

  // --search is accepted alone, with a port or with the demo, and always leaves the profile empty;
  // without the switch, search stays false.
  void searchStartsWithAPortOrTheDemo() {
    for (const QStringList& args :
         {QStringList{"--search"}, QStringList{"--port", "COM3", "--search"}, QStringList{"--search", "--demo"}}) {
      AppOptions options;
      std::string message;
      bool help = false;
      QVERIFY2(parse(args, options, message, help), qPrintable(args.join(' ')));
      QVERIFY(options.search);
      QVERIFY(options.profile.empty());
    }
    AppOptions options;
    std::string message;
    bool help = false;
    QVERIFY(parse({"--port", "COM3"}, options, message, help));
    QVERIFY(!options.search);
  }

  void badCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    AppOptions options;
    std::string got;
    // help starts true, so a failing parse must be shown to clear it.
    bool help = true;
    QVERIFY(!parse(args, options, got, help));
    QCOMPARE(QString::fromStdString(got), message);
    QVERIFY(!help);
    // The message is printed as a single line, so it must contain no newline.
    QVERIFY(got.find('\n') == std::string::npos);  // one line on standard error
  }

  // Help makes the parse return false with an empty message, even after valid options; a caller
  // tells help from an error by the help flag.
  void helpWinsOverEverythingElse() {
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--port", "COM3", "--help"}}) {
      AppOptions options;
      std::string message = "stale";
      bool help = false;
      QVERIFY(!parse(args, options, message, help));
      QVERIFY(help);
      QVERIFY(message.empty());
    }
    // The usage text must name every option, so a new option left out of it fails here.
    const std::string usage = appUsage();
    for (const char* option :
         {"--port", "--profiles-dir", "--lang", "--profile", "--search", "--demo", "--personality", "--help"})
      QVERIFY2(usage.find(option) != std::string::npos, option);
  }
};

// The parser needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AppOptionsTest)
#include "AppOptionsTest.moc"
