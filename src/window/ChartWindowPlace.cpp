/*
 * Keeps the chart window's geometry as one text line: "geometry=" followed by Qt's saveGeometry
 * bytes in Base64. Restore tries the candidate files in order and stops at the first one it can
 * apply.
 */
#include "window/ChartWindowPlace.h"

#include <QByteArray>
#include <QFile>
#include <QWidget>

#include "core/AtomicFile.h"
#include "core/FilePaths.h"

namespace varmex {

namespace {
constexpr char kKey[] = "geometry=";
}  // namespace

std::vector<std::string> chartWindowPlaces(const std::vector<std::string>& chartSettingsFiles) {
  std::vector<std::string> places;
  for (const std::string& file : chartSettingsFiles)
    places.push_back(pathIn(textOf(pathOf(file).parent_path()), kChartWindowPlaceFile));
  return places;
}

void restoreChartWindowPlace(QWidget& window, const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    QFile file(QString::fromStdString(place));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = file.readLine().trimmed();
    if (!line.startsWith(kKey)) continue;
    // sizeof kKey counts the terminating zero, so minus one skips exactly the key; geometry that
    // Qt rejects moves on to the next file.
    if (window.restoreGeometry(QByteArray::fromBase64(line.mid(static_cast<qsizetype>(sizeof kKey) - 1)))) return;
  }
}

bool saveChartWindowPlace(const QWidget& window, const std::string& place, std::string& error) {
  const QByteArray text = kKey + window.saveGeometry().toBase64() + '\n';
  return writeFileAtomically(place, text.toStdString(), error);
}

}  // namespace varmex
