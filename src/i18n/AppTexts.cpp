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
