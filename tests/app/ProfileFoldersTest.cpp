#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/Runtime.h"

using namespace varmex;

// Where the program finds its profiles: a build tree or a portable copy keeps them beside the executable, an
// installed program in its data folder; the user's own live in the user's data folder.
class ProfileFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);  // the user's folders go to a test location, not the real home
    QCoreApplication::setApplicationName("VarmexTest");
  }

  void theShippedProfilesAreBesideTheExecutableWhenThatFolderExists() {
    QTemporaryDir root;
    const QDir bin(root.filePath("bin"));
    QVERIFY(QDir().mkpath(bin.path()));
    const std::string installed = QDir::cleanPath(root.filePath("share/varmextest/Profiles")).toStdString();
    QCOMPARE(shippedProfilesFolder(bin.path().toStdString()), installed);

    QVERIFY(bin.mkdir("Profiles"));
    QCOMPARE(shippedProfilesFolder(bin.path().toStdString()), bin.filePath("Profiles").toStdString());
  }

  void theUsersFolderIsMadeWhenMissingUnlessTheOptionsNameTheFolder() {
    const QString expected =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("Profiles");
    QDir(expected).removeRecursively();
    QCOMPARE(QString::fromStdString(userProfilesFolder(AppOptions{})), expected);
    QVERIFY(expected.endsWith("/VarmexTest/Profiles"));
    QVERIFY(QFileInfo(expected).isDir());

    AppOptions named;
    named.profilesDir = "/somewhere";
    QCOMPARE(userProfilesFolder(named), std::string());
    QCOMPARE(profilesFolder(named), std::string("/somewhere"));
  }
};

QTEST_GUILESS_MAIN(ProfileFoldersTest)
#include "ProfileFoldersTest.moc"
