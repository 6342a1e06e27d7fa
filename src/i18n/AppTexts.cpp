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
    {AppText::SaveNotAvailable, "Saving recordings is not available yet.", "Сохранение записей пока недоступно.",
     "Das Speichern von Aufzeichnungen ist noch nicht verfügbar.", "記録の保存はまだできません。"},
    {AppText::LoadNotAvailable, "Loading recordings is not available yet.", "Загрузка записей пока недоступна.",
     "Das Laden von Aufzeichnungen ist noch nicht verfügbar.", "記録の読み込みはまだできません。"},
    {AppText::FaultRecordNoAnswer,
     "The unit did not answer the request for fault record %1; the report shows the records read before it.",
     "Блок не ответил на запрос записи неисправности %1; отчёт показывает записи, прочитанные до неё.",
     "Das Steuergerät hat die Anfrage nach Störungseintrag %1 nicht beantwortet; der Bericht zeigt die zuvor "
     "gelesenen Einträge.",
     "ユニットが故障記録%1の要求に応答しませんでした。レポートにはそれまでに読み込んだ記録が表示されます。"},
    {AppText::EntryNoAnswer,
     "The unit did not answer the read of black-box address %1; the fault log ends there.",
     "Блок не ответил на чтение адреса %1 черного ящика; журнал неисправностей заканчивается на нём.",
     "Das Steuergerät hat das Lesen der Blackbox-Adresse %1 nicht beantwortet; das Störungsprotokoll endet dort.",
     "ユニットがブラックボックスのアドレス%1の読み込みに応答しませんでした。故障ログはそこで終わります。"},
    {AppText::ReportPrint, "Print", "Печать", "Drucken", "印刷"},
    {AppText::ReportSaveJpeg, "Save as JPEG", "Сохранить как JPEG", "Als JPEG speichern", "JPEGで保存"},
    {AppText::ReportSavePdf, "Save as PDF", "Сохранить как PDF", "Als PDF speichern", "PDFで保存"},
    {AppText::ReportNotPrinted, "The report could not be printed on %1.", "Не удалось напечатать отчёт на %1.",
     "Der Bericht konnte nicht auf %1 gedruckt werden.", "%1でレポートを印刷できませんでした。"},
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
