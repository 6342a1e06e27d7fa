#include "i18n/AppTexts.h"

#include <array>

namespace varmex {

namespace {

struct Row {
  AppText id;
  const char* en;
  const char* ru;
  const char* de;
  const char* ja;
};

// clang-format off
constexpr Row kRows[] = {
    {AppText::MemoryTab, "Memory", "Память", "Speicher", "メモリ"},
    {AppText::SimulatedHeater, "Simulated heater: ", "Имитация нагревателя: ", "Simulierte Heizung: ",
     "シミュレーションのヒーター: "},
    {AppText::RecordingCannotRead, "the file cannot be read", "файл не удаётся прочитать",
     "die Datei kann nicht gelesen werden", "ファイルを読み込めません"},
    {AppText::RecordingTooLarge, "the file is too large for recorded data", "файл слишком велик для записи данных",
     "die Datei ist zu groß für aufgezeichnete Daten", "記録データとしては大きすぎるファイルです"},
    {AppText::RecordingNotText, "the file is not text, so it holds no recorded data",
     "файл не текстовый, в нём нет записанных данных", "die Datei ist kein Text und enthält keine aufgezeichneten Daten",
     "テキストファイルではないため、記録データではありません"},
    {AppText::RecordingTruncated, "the file is cut short (its line has no end)", "файл обрезан (у строки нет конца)",
     "die Datei ist abgeschnitten (ihre Zeile hat kein Ende)", "ファイルが途中で切れています（行の終わりがありません）"},
    {AppText::RecordingTooFewFields, "no recorded data (fewer than three fields)",
     "это не записанные данные (меньше трёх полей)", "keine aufgezeichneten Daten (weniger als drei Felder)",
     "記録データではありません（フィールドが3つ未満です）"},
    {AppText::RecordingCancelled, "loading was stopped", "загрузка остановлена", "das Laden wurde abgebrochen",
     "読み込みを中止しました"},
    {AppText::RecordingNotSaved, "The data has not been saved. ", "Данные не сохранены. ",
     "Die Daten wurden nicht gespeichert. ", "データは保存されていません。"},
    {AppText::RecordingNotLoaded, "The data has not been loaded. ", "Данные не загружены. ",
     "Die Daten wurden nicht geladen. ", "データは読み込まれていません。"},
    {AppText::RecordingSaving, "Saving the data…", "Сохранение данных…", "Daten werden gespeichert…",
     "データを保存しています…"},
    {AppText::RecordingLoading, "Loading the data…", "Загрузка данных…", "Daten werden geladen…",
     "データを読み込んでいます…"},
    {AppText::RecordingStop, "Stop", "Остановить", "Abbrechen", "中止"},
    {AppText::UnsavedSessionFound, "The last session did not end normally. Its data was kept: ",
     "Прошлый сеанс завершился некорректно. Его данные сохранены: ",
     "Die letzte Sitzung wurde nicht normal beendet. Ihre Daten wurden aufbewahrt: ",
     "前回のセッションは正常に終了しませんでした。データは保存されています: "},
    {AppText::OpenUnsavedSession, "Open the unsaved session", "Открыть несохранённый сеанс",
     "Nicht gespeicherte Sitzung öffnen", "保存されていないセッションを開く"},
    {AppText::DiscardUnsavedSession, "Discard", "Удалить", "Verwerfen", "破棄"},
    {AppText::UnsavedSessionNotKept, "The session cannot be kept in case the program ends abnormally: ",
     "Сеанс не удаётся сохранять на случай аварийного завершения: ",
     "Die Sitzung kann nicht für den Fall eines Absturzes aufbewahrt werden: ",
     "異常終了に備えたセッションの保存ができません: "},
    {AppText::UnsavedSessionDiscarded, "Unsaved session deleted: ", "Несохранённый сеанс удалён: ",
     "Nicht gespeicherte Sitzung gelöscht: ", "保存されていないセッションを削除しました: "},
};
// clang-format on

constexpr bool complete() {
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].id != static_cast<AppText>(i)) return false;
  return std::size(kRows) == static_cast<size_t>(AppText::Count);
}
static_assert(complete(), "every AppText needs its row, in the order of the enum");

}  // namespace

std::string appText(int language, AppText text) {
  const auto i = static_cast<size_t>(text);
  if (i >= std::size(kRows)) return {};
  const Row& row = kRows[i];
  switch (language) {
    case 1:
      return row.ru;
    case 2:
      return row.de;
    case 6:
      return row.ja;
    default:
      return row.en;
  }
}

}  // namespace varmex
