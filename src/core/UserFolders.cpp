/*
 * Picks folders for the program's files through Qt: writableFolder prefers the executable's own
 * folder when a probe file can be created there, otherwise the user's standard location for the
 * kind, which userFolder creates first.
 */
#include "core/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace varmex {

namespace {

QStandardPaths::StandardLocation locationOf(UserFolder kind) {
  switch (kind) {
    case UserFolder::Config:
      return QStandardPaths::AppConfigLocation;
    case UserFolder::Data:
      return QStandardPaths::AppDataLocation;
    // Every kind other than Config and Data maps to the documents folder.
    default:
      return QStandardPaths::DocumentsLocation;
  }
}

}  // namespace

bool isWritableFolder(const std::string& folder) {
  // Trying is the only sure test: permissions, read-only mounts and ACLs all have their say.
  QTemporaryFile probe(QDir(QString::fromStdString(folder)).filePath(".write-test-XXXXXX"));
  // QTemporaryFile removes the probe when it goes out of scope, so the test leaves nothing behind.
  return probe.open();
}

std::string userFolder(UserFolder kind) {
  const QString path = QStandardPaths::writableLocation(locationOf(kind));
  QDir().mkpath(path);
  return path.toStdString();
}

std::string writableFolder(UserFolder kind) {
  const std::string beside = QCoreApplication::applicationDirPath().toStdString();
  if (!beside.empty() && isWritableFolder(beside)) return beside;
  return userFolder(kind);
}

}  // namespace varmex
